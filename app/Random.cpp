#include "app/Random.h"

#include <mutex>

namespace {

struct RandomState {
  uint32_t low = 0;
  uint32_t high = 0;
};

// The frame thread and the UI thread both draw numbers; most draws happen under the engine lock,
// but the generator must not depend on that, so it keeps its own small lock.
std::mutex randomMutex;
RandomState state;

int Step15() {
  state.low = state.low * 22695477u + 1u;
  return static_cast<int>((state.low >> 16) & 32767u);
}

}  // namespace

void SeedRandom(uint32_t seed) {
  std::lock_guard lock(randomMutex);
  state.low = seed;
  state.high = 0;
  Step15();
}

int rand15() {
  std::lock_guard lock(randomMutex);
  return Step15();
}

int rand31() {
  std::lock_guard lock(randomMutex);
  constexpr uint64_t multiplier = (uint64_t{346} << 32) + 20021u;
  uint64_t value = (uint64_t{state.high} << 32) | state.low;
  value = value * multiplier + 1u;
  state.low = static_cast<uint32_t>(value);
  state.high = static_cast<uint32_t>(value >> 32);
  return static_cast<int>(state.high & 0x7FFFFFFFu);
}
