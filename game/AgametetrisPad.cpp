// The fixed pad controls: a pad plays without any binding, beside the player's four keys.
#include <algorithm>

#include "engine/platform/VirtualKeys.h"
#include "game/Agametetris.h"

namespace {

struct PadControl {
  int vk;
  int control;
};

constexpr PadControl kPadControls[] = {
    {plat::VK_GAMEPAD_DPAD_LEFT, AGameTetris::KeyLeft},
    {plat::VK_GAMEPAD_LEFT_THUMBSTICK_LEFT, AGameTetris::KeyLeft},
    {plat::VK_GAMEPAD_DPAD_RIGHT, AGameTetris::KeyRight},
    {plat::VK_GAMEPAD_LEFT_THUMBSTICK_RIGHT, AGameTetris::KeyRight},
    {plat::VK_GAMEPAD_A, AGameTetris::KeyRotate},
    {plat::VK_GAMEPAD_B, AGameTetris::KeyFast},
    {plat::VK_GAMEPAD_DPAD_UP, AGameTetris::KeyFast},
    {plat::VK_GAMEPAD_MENU, AGameTetris::PadPause},
    {plat::VK_GAMEPAD_VIEW, AGameTetris::PadHelp},
};

}  // namespace

int AGameTetris::PadControlOf(int key) const {
  if (std::find(keys.begin(), keys.end(), key) != keys.end()) return NoPadControl;
  for (const PadControl& c : kPadControls) {
    if (c.vk == key) return c.control;
  }
  return NoPadControl;
}

bool AGameTetris::ActionHeld(KeyAction action) const {
  if (KeyHeldDown(keys[action])) return true;
  return std::any_of(std::begin(kPadControls), std::end(kPadControls), [&](const PadControl& c) {
    return c.control == action && PadControlOf(c.vk) == action && KeyHeldDown(c.vk);
  });
}
