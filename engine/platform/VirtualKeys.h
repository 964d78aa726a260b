/*
 * Each code is a plain int constant in namespace plat. The gamepad codes fill one unbroken run,
 * 0xC3 to 0xDA, and IsPadKey tests a code against that run. Every listed code is below
 * kVirtualKeyCount, so an array indexed by code can hold an entry for each key.
 */
#pragma once
// Windows virtual-key codes. Key handlers, key bindings and the key-name table use these
// numbers on every backend; the mouse buttons have codes of their own.

#include <cstdint>

namespace plat {

// The mouse buttons take 0x01, 0x02 and 0x04, with VK_CANCEL between them at 0x03.
constexpr int VK_LBUTTON = 0x01;
constexpr int VK_RBUTTON = 0x02;
constexpr int VK_CANCEL = 0x03;
constexpr int VK_MBUTTON = 0x04;
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_CLEAR = 0x0C;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;  // Alt
constexpr int VK_PAUSE = 0x13;
constexpr int VK_CAPITAL = 0x14;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_PRIOR = 0x21;  // Page Up
constexpr int VK_NEXT = 0x22;   // Page Down
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_SELECT = 0x29;
constexpr int VK_PRINT = 0x2A;
constexpr int VK_SNAPSHOT = 0x2C;
constexpr int VK_INSERT = 0x2D;
constexpr int VK_DELETE = 0x2E;
constexpr int VK_HELP = 0x2F;
// '0'..'9' are 0x30..0x39 and 'A'..'Z' are 0x41..0x5A, as their ASCII codes.
constexpr int VK_0 = 0x30;
constexpr int VK_A = 0x41;
constexpr int VK_LWIN = 0x5B;
constexpr int VK_RWIN = 0x5C;
constexpr int VK_APPS = 0x5D;
constexpr int VK_NUMPAD0 = 0x60;
constexpr int VK_MULTIPLY = 0x6A;
constexpr int VK_ADD = 0x6B;
constexpr int VK_SEPARATOR = 0x6C;
constexpr int VK_SUBTRACT = 0x6D;
constexpr int VK_DECIMAL = 0x6E;
constexpr int VK_DIVIDE = 0x6F;
constexpr int VK_F1 = 0x70;  // F1..F24 are 0x70..0x87
constexpr int VK_NUMLOCK = 0x90;
constexpr int VK_SCROLL = 0x91;
constexpr int VK_LSHIFT = 0xA0;
constexpr int VK_RSHIFT = 0xA1;
constexpr int VK_LCONTROL = 0xA2;
constexpr int VK_RCONTROL = 0xA3;
constexpr int VK_LMENU = 0xA4;
constexpr int VK_RMENU = 0xA5;
constexpr int VK_OEM_1 = 0xBA;  // ;:
constexpr int VK_OEM_PLUS = 0xBB;
constexpr int VK_OEM_COMMA = 0xBC;
constexpr int VK_OEM_MINUS = 0xBD;
constexpr int VK_OEM_PERIOD = 0xBE;
constexpr int VK_OEM_2 = 0xBF;  // /?
constexpr int VK_OEM_3 = 0xC0;  // `~
// Gamepad buttons and stick directions, as Windows reserves them: a pad reaches the program as
// these keys (engine/platform/common/PadKeys.h).
constexpr int VK_GAMEPAD_A = 0xC3;
constexpr int VK_GAMEPAD_B = 0xC4;
constexpr int VK_GAMEPAD_X = 0xC5;
constexpr int VK_GAMEPAD_Y = 0xC6;
constexpr int VK_GAMEPAD_RIGHT_SHOULDER = 0xC7;
constexpr int VK_GAMEPAD_LEFT_SHOULDER = 0xC8;
constexpr int VK_GAMEPAD_LEFT_TRIGGER = 0xC9;
constexpr int VK_GAMEPAD_RIGHT_TRIGGER = 0xCA;
constexpr int VK_GAMEPAD_DPAD_UP = 0xCB;
constexpr int VK_GAMEPAD_DPAD_DOWN = 0xCC;
constexpr int VK_GAMEPAD_DPAD_LEFT = 0xCD;
constexpr int VK_GAMEPAD_DPAD_RIGHT = 0xCE;
constexpr int VK_GAMEPAD_MENU = 0xCF;  // Start
constexpr int VK_GAMEPAD_VIEW = 0xD0;  // Back
constexpr int VK_GAMEPAD_LEFT_THUMBSTICK_BUTTON = 0xD1;
constexpr int VK_GAMEPAD_RIGHT_THUMBSTICK_BUTTON = 0xD2;
// The stick directions run up, down, right, left, unlike the D-pad's up, down, left, right.
// PadStep and PadSideStep name each key, so this order does not change their results.
constexpr int VK_GAMEPAD_LEFT_THUMBSTICK_UP = 0xD3;
constexpr int VK_GAMEPAD_LEFT_THUMBSTICK_DOWN = 0xD4;
constexpr int VK_GAMEPAD_LEFT_THUMBSTICK_RIGHT = 0xD5;
constexpr int VK_GAMEPAD_LEFT_THUMBSTICK_LEFT = 0xD6;
constexpr int VK_GAMEPAD_RIGHT_THUMBSTICK_UP = 0xD7;
constexpr int VK_GAMEPAD_RIGHT_THUMBSTICK_DOWN = 0xD8;
constexpr int VK_GAMEPAD_RIGHT_THUMBSTICK_RIGHT = 0xD9;
constexpr int VK_GAMEPAD_RIGHT_THUMBSTICK_LEFT = 0xDA;
// 0xDB comes right after the pad range, so IsPadKey(VK_OEM_4) is false.
constexpr int VK_OEM_4 = 0xDB;  // [{
constexpr int VK_OEM_5 = 0xDC;  // \|
constexpr int VK_OEM_6 = 0xDD;  // ]}
constexpr int VK_OEM_7 = 0xDE;  // '"

// The largest code listed is 0xDE (222), and every code fits in 0..255.
constexpr int kVirtualKeyCount = 256;

// For example, IsPadKey(0xC3) and IsPadKey(0xDA) are true, while IsPadKey(VK_OEM_3 = 0xC0) and
// IsPadKey(0xDB) are false.
constexpr bool IsPadKey(int vk) {
  return vk >= VK_GAMEPAD_A && vk <= VK_GAMEPAD_RIGHT_THUMBSTICK_LEFT;
}

}  // namespace plat
