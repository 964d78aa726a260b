#pragma once
// A gate that lets events through at most `rate` times a second on a clock of whole
// milliseconds. The plain test, (now - last) x rate >= 1000, refuses every event that comes after
// a whole-millisecond interval shorter than 1000 / rate, which at many rates is every second
// one. The gate therefore also counts the sub-millisecond part by which the last accepted event
// came after its ideal time (`carry`, in milliseconds times the rate), and never more, so it
// still lets through at most `rate` events in any second. A window's ticks and its presents
// both pass such a gate.

#include <cstdint>

namespace rategate {

// True when an event at `now` would pass.
bool Due(uint32_t now, uint32_t last, uint32_t carry, int32_t rate);
// The earliest time at which the next event passes.
uint32_t NextDue(uint32_t last, uint32_t carry, int32_t rate);
// Passes the gate and records the event (last, carry), or refuses it.
bool Accept(uint32_t now, uint32_t& last, uint32_t& carry, int32_t rate);

}  // namespace rategate
