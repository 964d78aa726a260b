#pragma once
// The program's one random generator. Its state is two 32-bit halves (low, high); rand15 steps
// the low half alone, rand31 steps the whole 64-bit value, so the two outputs interleave on one
// state. Both threads draw from it.

#include <cstdint>

// Sets low = seed and high = 0, then takes one rand15 step (the start-up seeds it once with the
// process clock).
void SeedRandom(uint32_t seed);

// low = low * 22695477 + 1; returns bits 16..30 of low (0 to 32767).
int rand15();

// value = value * (346 * 2^32 + 20021) + 1 over the 64-bit value high:low; returns high without
// its top bit (0 to 2^31 - 1).
int rand31();
