#pragma once
// How a pad moves through a screen: the D-pad or the left stick steps back (up, left) or on
// (down, right); A chooses and B backs out.

#include "engine/platform/VirtualKeys.h"

// -1 for a step back, 1 for a step on, 0 for any other key.
constexpr int PadStep(int key) {
  switch (key) {
    case plat::VK_GAMEPAD_DPAD_UP:
    case plat::VK_GAMEPAD_DPAD_LEFT:
    case plat::VK_GAMEPAD_LEFT_THUMBSTICK_UP:
    case plat::VK_GAMEPAD_LEFT_THUMBSTICK_LEFT:
      return -1;
    case plat::VK_GAMEPAD_DPAD_DOWN:
    case plat::VK_GAMEPAD_DPAD_RIGHT:
    case plat::VK_GAMEPAD_LEFT_THUMBSTICK_DOWN:
    case plat::VK_GAMEPAD_LEFT_THUMBSTICK_RIGHT:
      return 1;
    default:
      return 0;
  }
}

// -1 for a step to the left, 1 to the right, 0 for any other key: a control that takes a value
// along a line (a bar) moves it with these while up and down go on through the window.
constexpr int PadSideStep(int key) {
  switch (key) {
    case plat::VK_GAMEPAD_DPAD_LEFT:
    case plat::VK_GAMEPAD_LEFT_THUMBSTICK_LEFT:
      return -1;
    case plat::VK_GAMEPAD_DPAD_RIGHT:
    case plat::VK_GAMEPAD_LEFT_THUMBSTICK_RIGHT:
      return 1;
    default:
      return 0;
  }
}

constexpr int PadChooseKey = plat::VK_GAMEPAD_A;
constexpr int PadBackKey = plat::VK_GAMEPAD_B;
