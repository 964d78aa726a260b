#include "engine/platform/common/PadKeys.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/VirtualKeys.h"

namespace plat::common {

namespace {

// The keys of an axis's two sides (0 where a side has none: a trigger only goes one way).
struct AxisKeys {
  int negative, positive;
};

constexpr AxisKeys kAxisKeys[kPadAxisCount] = {
    {VK_GAMEPAD_LEFT_THUMBSTICK_LEFT, VK_GAMEPAD_LEFT_THUMBSTICK_RIGHT},
    {VK_GAMEPAD_LEFT_THUMBSTICK_UP, VK_GAMEPAD_LEFT_THUMBSTICK_DOWN},
    {VK_GAMEPAD_RIGHT_THUMBSTICK_LEFT, VK_GAMEPAD_RIGHT_THUMBSTICK_RIGHT},
    {VK_GAMEPAD_RIGHT_THUMBSTICK_UP, VK_GAMEPAD_RIGHT_THUMBSTICK_DOWN},
    {0, VK_GAMEPAD_LEFT_TRIGGER},
    {0, VK_GAMEPAD_RIGHT_TRIGGER},
};

int SideKey(PadAxis axis, int side) {
  const AxisKeys& keys = kAxisKeys[static_cast<int>(axis)];
  return side < 0 ? keys.negative : side > 0 ? keys.positive : 0;
}

bool IsDirection(int vk) {
  return (vk >= VK_GAMEPAD_DPAD_UP && vk <= VK_GAMEPAD_DPAD_RIGHT) ||
         (vk >= VK_GAMEPAD_LEFT_THUMBSTICK_UP && vk <= VK_GAMEPAD_RIGHT_THUMBSTICK_LEFT);
}

}  // namespace

int AxisSide(int previous, double position) {
  if (previous != 0 && position * previous >= kPadReleaseZone) return previous;
  if (position > kPadDeadZone) return 1;
  if (position < -kPadDeadZone) return -1;
  return 0;
}

int PadKeys::Holders(int vk) const {
  return static_cast<int>(std::count_if(pads_.begin(), pads_.end(), [vk](const auto& entry) {
    return std::find(entry.second.held.begin(), entry.second.held.end(), vk) !=
           entry.second.held.end();
  }));
}

bool PadKeys::Down(int vk) const {
  return Holders(vk) > 0;
}

// A key goes down with the first pad that holds it and up with the last that lets it go; the
// newest held direction repeats, as the newest key held on a keyboard does.
void PadKeys::Hold(Pad& pad, int vk, bool down, uint32_t now, std::vector<PadKey>& out) {
  const auto place = std::find(pad.held.begin(), pad.held.end(), vk);
  if (down == (place != pad.held.end())) return;
  const bool wasDown = Down(vk);
  if (down) {
    pad.held.push_back(vk);
  } else {
    pad.held.erase(place);
  }
  if (Down(vk) == wasDown) return;
  out.push_back({vk, down, false});
  if (down && IsDirection(vk)) {
    repeating_ = vk;
    nextRepeat_ = now + kPadRepeatDelayMs;
  } else if (!down && vk == repeating_) {
    repeating_ = 0;
  }
}

void PadKeys::Button(int pad, int vk, bool down, uint32_t now, std::vector<PadKey>& out) {
  if (!IsPadKey(vk)) return;
  Hold(pads_[pad], vk, down, now, out);
}

void PadKeys::Axis(int pad, PadAxis axis, double position, uint32_t now, std::vector<PadKey>& out) {
  if (!std::isfinite(position)) return;
  Pad& p = pads_[pad];
  int& side = p.sides[static_cast<int>(axis)];
  const int next = AxisSide(side, std::clamp(position, -1.0, 1.0));
  if (next == side) return;
  const int before = side;
  side = next;
  if (const int vk = SideKey(axis, before)) Hold(p, vk, false, now, out);
  if (const int vk = SideKey(axis, next)) Hold(p, vk, true, now, out);
}

void PadKeys::Remove(int pad, std::vector<PadKey>& out) {
  const auto found = pads_.find(pad);
  if (found == pads_.end()) return;
  const std::vector<int> held = found->second.held;
  for (int vk : held) Hold(found->second, vk, false, 0, out);
  pads_.erase(found);
}

void PadKeys::Repeats(uint32_t now, std::vector<PadKey>& out) {
  if (repeating_ == 0) return;
  // Wrapping time: due when now has reached the repeat time within half the clock's range.
  const int32_t late = static_cast<int32_t>(now - nextRepeat_);
  if (late < 0) return;
  // A late look gives one repeat, not a burst of the missed ones.
  out.push_back({repeating_, true, true});
  nextRepeat_ += (static_cast<uint32_t>(late) / kPadRepeatEveryMs + 1) * kPadRepeatEveryMs;
}

std::optional<uint32_t> PadKeys::NextRepeatIn(uint32_t now) const {
  if (repeating_ == 0) return std::nullopt;
  const int32_t left = static_cast<int32_t>(nextRepeat_ - now);
  return left > 0 ? static_cast<uint32_t>(left) : 0u;
}

}  // namespace plat::common
