// The window's frame gate, and the rate gate it shares with the present pacing.

#include <algorithm>

#include "engine/Owindow.h"
#include "engine/RateGate.h"

namespace rategate {

namespace {

uint32_t Rate(int32_t rate) {
  return static_cast<uint32_t>(std::max(rate, 1));
}

// Milliseconds since the last accepted event, times the rate; wide enough for any gap.
uint64_t Elapsed(uint32_t now, uint32_t last, uint32_t rate) {
  return uint64_t{static_cast<uint32_t>(now - last)} * rate;
}

}  // namespace

bool Due(uint32_t now, uint32_t last, uint32_t carry, int32_t rate) {
  return Elapsed(now, last, Rate(rate)) + carry >= 1000u;
}

uint32_t NextDue(uint32_t last, uint32_t carry, int32_t rate) {
  const uint32_t r = Rate(rate);
  const uint32_t owed = carry >= 1000u ? 0u : 1000u - carry;
  return last + (owed + r - 1) / r;
}

bool Accept(uint32_t now, uint32_t& last, uint32_t& carry, int32_t rate) {
  const uint32_t r = Rate(rate);
  const uint64_t credit = Elapsed(now, last, r) + carry;
  if (credit < 1000u) return false;
  // Less than one millisecond's worth: an event that came later than that was simply late.
  carry = static_cast<uint32_t>(std::min<uint64_t>(credit - 1000u, r - 1));
  last = now;
  return true;
}

}  // namespace rategate

bool OWindow::TickDue(uint32_t now) const {
  return rategate::Due(now, LastTick, TickCarry, FrameRate);
}

uint32_t OWindow::NextTickDue() const {
  return rategate::NextDue(LastTick, TickCarry, FrameRate);
}

bool OWindow::AcceptTick(uint32_t now) {
  return rategate::Accept(now, LastTick, TickCarry, FrameRate);
}
