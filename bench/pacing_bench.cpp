// Frame pacing on the real clock: windows at the game's rates tick on the real frame thread for
// ten seconds; each case reports the ticks a second it got and how far that is from its rate.
// A measurement, not a test: run it on a quiet machine, e.g.
//   build/release/bin/pacing_bench --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

#include "engine/EngineGlobals.h"
#include "engine/Okillwindowbutton.h"
#include "engine/platform/headless/Headless.h"

namespace {

constexpr int kSeconds = 10;

class Counter : public OGraph {
 public:
  void Tick(uint32_t time) override {
    ++Count;
    OGraph::Tick(time);
  }
  int Count = 0;
};

class PlainDialog : public OKillWindowButton {
 public:
  using OKillWindowButton::OKillWindowButton;
  void OnCommand(OControl*, uint16_t) override {}
};

Counter* Open(int rate, PlainDialog* owner, PlainDialog** made) {
  std::lock_guard lock(EngineLock);
  NextStyle = 3;
  NextWidth = 400;
  NextHeight = 300;
  *made = new PlainDialog(owner);
  (*made)->HasFrame = false;
  (*made)->FrameRate = rate;
  (*made)->Open();
  auto* counter = new Counter();
  (*made)->AddObject(counter);
  return counter;
}

int CountOf(const Counter* counter) {
  std::lock_guard lock(EngineLock);
  return counter->Count;
}

void Report(benchmark::State& state, const char* name, int ticks, int rate, double seconds) {
  const double perSecond = ticks / seconds;
  state.counters[std::string(name) + "_rate"] = rate;
  state.counters[std::string(name) + "_ticks_per_s"] = perSecond;
  state.counters[std::string(name) + "_off_pct"] = 100.0 * (perSecond - rate) / rate;
}

// Arguments: the first window's rate, the second's (0: none), and 1 when the second is a dialog
// over the first, 2 when it stands beside it.
void BM_RealClockPacing(benchmark::State& state) {
  const int rate = static_cast<int>(state.range(0));
  const int secondRate = static_cast<int>(state.range(1));
  const bool dialog = state.range(2) == 1;
  for (auto _ : state) {
    StopFrameThread(1000);
    headless::UseRealTime(true);
    headless::Reset(1000);
    PlainDialog* first = nullptr;
    PlainDialog* second = nullptr;
    Counter* firstCount = Open(rate, nullptr, &first);
    Counter* secondCount =
        secondRate > 0 ? Open(secondRate, dialog ? first : nullptr, &second) : nullptr;
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const int firstBefore = CountOf(firstCount);
    const int secondBefore = secondCount ? CountOf(secondCount) : 0;
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(kSeconds));
    const int firstTicks = CountOf(firstCount) - firstBefore;
    const int secondTicks = secondCount ? CountOf(secondCount) - secondBefore : 0;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Report(state, "first", firstTicks, rate, seconds);
    if (secondCount != nullptr) Report(state, "second", secondTicks, secondRate, seconds);
    if (second != nullptr) second->Close();
    first->Close();
    StopFrameThread(1000);
    headless::UseRealTime(false);
  }
}
BENCHMARK(BM_RealClockPacing)
    ->ArgNames({"rate", "second", "dialog"})
    ->Args({1, 0, 0})
    ->Args({25, 0, 0})
    ->Args({30, 0, 0})
    ->Args({50, 0, 0})
    ->Args({60, 0, 0})
    ->Args({90, 0, 0})
    ->Args({120, 0, 0})
    ->Args({150, 0, 0})
    ->Args({150, 50, 1})
    ->Args({150, 25, 1})
    ->Args({150, 50, 2})
    ->Args({150, 25, 2})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
