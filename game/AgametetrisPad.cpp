// The fixed pad controls: a pad plays without any binding, beside the player's four keys.
#include <algorithm>
#include <array>
#include <span>

#include "engine/platform/VirtualKeys.h"
#include "game/Agametetris.h"

namespace {

// Pairs a pad key code with the game control it plays.
struct PadControl {
  int vk;
  int control;
};

// Several pad keys may play one control: the pad's left arrow and the thumbstick both move left,
// and B and the pad's up arrow both move fast.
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
  // A key that the player has bound to any of the four keys is theirs and is not read as a pad
  // control; otherwise the first matching entry gives the control.
  if (std::find(keys.begin(), keys.end(), key) != keys.end()) return NoPadControl;
  for (const PadControl& c : kPadControls) {
    if (c.vk == key) return c.control;
  }
  return NoPadControl;
}

void AGameTetris::PollMoveKeys() {
  // Filled on the stack: the tick runs 150 times a second.
  std::array<int, 2 + std::size(kPadControls)> polled{};
  size_t count = 0;
  polled[count++] = keys[KeyLeft];
  polled[count++] = keys[KeyRight];
  for (const PadControl& c : kPadControls) {
    if (c.control == KeyLeft || c.control == KeyRight) polled[count++] = c.vk;
  }
  PollKeys(std::span<const int>(polled.data(), count));
}

bool AGameTetris::ActionHeld(KeyAction action) const {
  if (KeyHeldDown(keys[action])) return true;
  return std::any_of(std::begin(kPadControls), std::end(kPadControls), [&](const PadControl& c) {
    // The PadControlOf check skips a pad key that the player has bound, so that key counts only
    // through its binding.
    return c.control == action && PadControlOf(c.vk) == action && KeyHeldDown(c.vk);
  });
}
