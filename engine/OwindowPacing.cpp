// The window's frame gate. The plain test alone, (now - LastTick) x FrameRate >= 1000, refuses
// every tick that comes after a whole-millisecond interval shorter than 1000 / FrameRate, which at
// 30, 60, 90, 120 or 150 ticks a second is every second one: the window would run at half its
// rate. The gate therefore also counts the sub-millisecond part by which the last accepted tick
// came after its ideal time, and never more, so a window still runs at most FrameRate times in
// any second.

#include <algorithm>

#include "engine/Owindow.h"

namespace {

uint32_t Rate(int32_t frameRate) {
  return static_cast<uint32_t>(std::max(frameRate, 1));
}

// Milliseconds since the last accepted tick, times the rate; wide enough for any gap.
uint64_t Elapsed(uint32_t now, uint32_t last, uint32_t rate) {
  return uint64_t{static_cast<uint32_t>(now - last)} * rate;
}

}  // namespace

bool OWindow::TickDue(uint32_t now) const {
  return Elapsed(now, LastTick, Rate(FrameRate)) + TickCarry >= 1000u;
}

uint32_t OWindow::NextTickDue() const {
  const uint32_t rate = Rate(FrameRate);
  const uint32_t owed = TickCarry >= 1000u ? 0u : 1000u - TickCarry;
  return LastTick + (owed + rate - 1) / rate;
}

bool OWindow::AcceptTick(uint32_t now) {
  const uint32_t rate = Rate(FrameRate);
  const uint64_t credit = Elapsed(now, LastTick, rate) + TickCarry;
  if (credit < 1000u) return false;
  // Less than one millisecond's worth: a tick that came later than that was simply late.
  TickCarry = static_cast<uint32_t>(std::min<uint64_t>(credit - 1000u, rate - 1));
  LastTick = now;
  return true;
}
