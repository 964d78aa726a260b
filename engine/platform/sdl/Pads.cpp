// Game controllers as the gamepad keys. SDL's controller database names the buttons of every
// common pad alike, so one table serves them all. Pads come and go while the program runs and
// every pad connected acts; the keys go to the active window as the keyboard's do.
#include "engine/platform/sdl/Pads.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "engine/platform/common/PadKeys.h"
#include "engine/platform/sdl/SdlState.h"

namespace plat::sdl {

namespace {

// SDL reads pads only when it pumps events; this keeps a held stick or a press within a tick.
constexpr int kPadPollMs = 4;

// `open` maps each pad's joystick instance ID to its controller handle. `keys` turns that pad's
// buttons and axes into key presses, releases and repeats.
struct Pads {
  bool started = false;
  std::map<SDL_JoystickID, SDL_GameController*> open;
  common::PadKeys keys;
};

Pads& P() {
  static Pads pads;
  return pads;
}

int KeyOfButton(uint8_t button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return VK_GAMEPAD_A;
    case SDL_CONTROLLER_BUTTON_B:
      return VK_GAMEPAD_B;
    case SDL_CONTROLLER_BUTTON_X:
      return VK_GAMEPAD_X;
    case SDL_CONTROLLER_BUTTON_Y:
      return VK_GAMEPAD_Y;
    case SDL_CONTROLLER_BUTTON_BACK:
      return VK_GAMEPAD_VIEW;
    case SDL_CONTROLLER_BUTTON_START:
      return VK_GAMEPAD_MENU;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return VK_GAMEPAD_LEFT_THUMBSTICK_BUTTON;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return VK_GAMEPAD_RIGHT_THUMBSTICK_BUTTON;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return VK_GAMEPAD_LEFT_SHOULDER;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return VK_GAMEPAD_RIGHT_SHOULDER;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return VK_GAMEPAD_DPAD_UP;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return VK_GAMEPAD_DPAD_DOWN;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return VK_GAMEPAD_DPAD_LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return VK_GAMEPAD_DPAD_RIGHT;
    default:
      // Any button with no gamepad key gives 0.
      return 0;  // the guide button is the system's
  }
}

std::optional<common::PadAxis> AxisOf(uint8_t axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return common::PadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY:
      return common::PadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX:
      return common::PadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      return common::PadAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return common::PadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return common::PadAxis::RightTrigger;
    default:
      // Motion on any other axis gives nullopt, and PadEvent then ignores it.
      return std::nullopt;
  }
}

// Keys as the keyboard's: into the key state, and to the active window when it takes input.
void Deliver(const std::vector<common::PadKey>& keys) {
  for (const common::PadKey& key : keys) {
    // The key state is written even when no window takes the key, so state queries see pad keys
    // whichever window is active.
    S().keys[static_cast<size_t>(key.vk)] = key.down;
    HWND window = GetActiveWindow();
    if (window == nullptr || !IsWindowEnabled(window)) continue;
    // The flags follow the Win32 keystroke layout with a repeat count of 1. A release sets the
    // previous-state and transition bits, a repeat sets only the previous-state bit, and a first
    // press sets neither.
    const LPARAM flags = !key.down ? static_cast<LPARAM>(0xC0000001u) : key.repeat ? 0x40000001 : 1;
    PostMessage(window, key.down ? WM_KEYDOWN : WM_KEYUP, static_cast<WPARAM>(key.vk), flags);
  }
}

// SDL opens a pad by device index, but its events name it by instance ID, so the map is keyed by
// that ID. If an ID is already open, the new handle is closed again.
void Added(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) return;
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (!P().open.emplace(id, controller).second) SDL_GameControllerClose(controller);
}

// Removal events for an ID that is not open are ignored. Otherwise the pad's handle is closed, and
// whatever keys.Remove adds to `out` is delivered by the caller.
void Removed(SDL_JoystickID id, std::vector<common::PadKey>& out) {
  const auto found = P().open.find(id);
  if (found == P().open.end()) return;
  SDL_GameControllerClose(found->second);
  P().open.erase(found);
  P().keys.Remove(id, out);
}

}  // namespace

void StartPads() {
  if (P().started) return;
  // A failed initialisation leaves `started` false, so a later call tries again.
  P().started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

bool IsPadEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
      return true;
    default:
      return false;
  }
}

// All keys that come from one event are collected first and then delivered together. SDL_GetTicks
// supplies the time the repeats are measured from.
void PadEvent(const SDL_Event& event) {
  std::vector<common::PadKey> keys;
  const uint32_t now = SDL_GetTicks();
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      Added(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      Removed(event.cdevice.which, keys);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      P().keys.Button(event.cbutton.which, KeyOfButton(event.cbutton.button),
                      event.cbutton.state == SDL_PRESSED, now, keys);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (const auto axis = AxisOf(event.caxis.axis)) {
        // The axis value is scaled so that it runs from about -1 to 1; for example, 16384 becomes
        // roughly 0.5.
        P().keys.Axis(event.caxis.which, *axis, event.caxis.value / 32767.0, now, keys);
      }
      break;
    default:
      break;
  }
  Deliver(keys);
}

void PadRepeats() {
  std::vector<common::PadKey> keys;
  P().keys.Repeats(SDL_GetTicks(), keys);
  // The frame thread is caught up and keys are delivered only when some repeat fell due.
  if (keys.empty()) return;
  plat::CatchUpFrameThread();
  Deliver(keys);
}

int PadWaitMs(int timeoutMs) {
  // For example, with no pad open and no repeat pending this returns the full 100 ms. With a pad
  // open it returns 4 ms, and with a repeat due in 2 ms it returns 2 ms.
  int wait = P().open.empty() ? timeoutMs : std::min(timeoutMs, kPadPollMs);
  if (const auto repeat = P().keys.NextRepeatIn(SDL_GetTicks())) {
    wait = std::min(wait, static_cast<int>(*repeat));
  }
  return wait;
}

}  // namespace plat::sdl
