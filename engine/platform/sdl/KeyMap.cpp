/*
 * Maps SDL keycodes to the Windows virtual-key codes. Letters, digits, function keys and keypad
 * digits are mapped by range arithmetic, and every other key is looked up in one table, with 0 for
 * a key that has no code. Two small switches give the side-specific code of the six modifier keys
 * and the control character of Enter, Backspace, Tab and Escape.
 */
#include "engine/platform/sdl/KeyMap.h"

#include <utility>

#include "engine/platform/VirtualKeys.h"

namespace plat::sdl {
namespace {

// Searched in order, first match first. Several SDL keys share one code: both Shifts give
// VK_SHIFT, keypad Enter gives VK_RETURN, and Menu and Application both give VK_APPS. So a virtual
// key cannot be turned back into a single SDL key.
constexpr std::pair<SDL_Keycode, int> kNamed[] = {
    {SDLK_BACKSPACE, VK_BACK},
    {SDLK_TAB, VK_TAB},
    {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_LSHIFT, VK_SHIFT},
    {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},
    {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},
    {SDLK_PAUSE, VK_PAUSE},
    {SDLK_CAPSLOCK, VK_CAPITAL},
    {SDLK_ESCAPE, VK_ESCAPE},
    {SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, VK_PRIOR},
    {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},
    {SDLK_LEFT, VK_LEFT},
    {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},
    {SDLK_DOWN, VK_DOWN},
    {SDLK_PRINTSCREEN, VK_PRINT},
    {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},
    {SDLK_HELP, VK_HELP},
    {SDLK_LGUI, VK_LWIN},
    {SDLK_RGUI, VK_RWIN},
    {SDLK_APPLICATION, VK_APPS},
    {SDLK_KP_MULTIPLY, VK_MULTIPLY},
    {SDLK_KP_PLUS, VK_ADD},
    {SDLK_KP_MINUS, VK_SUBTRACT},
    {SDLK_KP_PERIOD, VK_DECIMAL},
    {SDLK_KP_DIVIDE, VK_DIVIDE},
    {SDLK_NUMLOCKCLEAR, VK_NUMLOCK},
    {SDLK_SCROLLLOCK, VK_SCROLL},
    {SDLK_SEMICOLON, VK_OEM_1},
    {SDLK_EQUALS, VK_OEM_PLUS},
    {SDLK_PLUS, VK_OEM_PLUS},
    {SDLK_COMMA, VK_OEM_COMMA},
    {SDLK_MINUS, VK_OEM_MINUS},
    {SDLK_PERIOD, VK_OEM_PERIOD},
    {SDLK_SLASH, VK_OEM_2},
    {SDLK_BACKQUOTE, VK_OEM_3},
    {SDLK_LEFTBRACKET, VK_OEM_4},
    {SDLK_BACKSLASH, VK_OEM_5},
    {SDLK_RIGHTBRACKET, VK_OEM_6},
    {SDLK_QUOTE, VK_OEM_7},
    {SDLK_KP_5, VK_NUMPAD0 + 5},
    {SDLK_CLEAR, VK_CLEAR},
    {SDLK_SELECT, VK_SELECT},
    {SDLK_MENU, VK_APPS},
    {SDLK_KP_COMMA, VK_SEPARATOR},
};

}  // namespace

int VirtualKeyOf(SDL_Keycode key) {
  // The ranges rely on SDL's keycodes and the virtual-key codes both running in order. For
  // example, SDLK_c gives VK_A + 2.
  if (key >= SDLK_a && key <= SDLK_z) return VK_A + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return VK_0 + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return VK_F1 + (key - SDLK_F1);
  // SDL's F13 to F24 do not follow F12, so they need their own range. VK_F1 + 12 is VK_F13, and
  // SDLK_F15 gives VK_F1 + 14.
  if (key >= SDLK_F13 && key <= SDLK_F24) return VK_F1 + 12 + (key - SDLK_F13);
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return VK_NUMPAD0 + 1 + (key - SDLK_KP_1);
  // In SDL, keypad 0 follows keypad 9 rather than coming before keypad 1, so it is checked on its
  // own.
  if (key == SDLK_KP_0) return VK_NUMPAD0;
  for (const auto& [sdlKey, vk] : kNamed) {
    if (sdlKey == key) return vk;
  }
  return 0;
}

// Any key other than the six left and right modifiers gives 0.
int SidedVirtualKeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_LSHIFT:
      return VK_LSHIFT;
    case SDLK_RSHIFT:
      return VK_RSHIFT;
    case SDLK_LCTRL:
      return VK_LCONTROL;
    case SDLK_RCTRL:
      return VK_RCONTROL;
    case SDLK_LALT:
      return VK_LMENU;
    case SDLK_RALT:
      return VK_RMENU;
    default:
      return 0;
  }
}

char ControlCharOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return '\r';
    case SDLK_BACKSPACE:
      return '\b';
    case SDLK_TAB:
      return '\t';
    case SDLK_ESCAPE:
      // This is the Escape character, code 27.
      return 27;
    default:
      return 0;
  }
}

}  // namespace plat::sdl
