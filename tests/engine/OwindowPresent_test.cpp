// Present pacing: a window presents at most as often as its display refreshes, and what the
// redraws in between drew reaches the screen with the next present.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowFixture.h"
#include "engine/RateGate.h"

namespace {

// A box that slides one pixel to the right on every tick while it is told to.
class SlidingBox : public TestBox {
 public:
  using TestBox::TestBox;
  void Tick(uint32_t /*now*/) override {
    if (!Sliding) return;
    step_ = (step_ + 1) % 40;
    MoveTo(10 + step_, 10, 0);
  }
  bool Sliding = true;

 private:
  int step_ = 0;
};

// The times of the presents since the last clear, one entry for each present (a present may
// copy several rectangles at the same time).
std::vector<uint32_t> PresentTimes(plat::HWND window) {
  std::vector<uint32_t> times;
  for (const headless::Presentation& p : headless::Presentations()) {
    if (p.window == window && (times.empty() || times.back() != p.timeMs)) {
      times.push_back(p.timeMs);
    }
  }
  return times;
}

bool ScreenShowsBuffer(const OWindow& window) {
  const plat::FrameBuffer* screen = headless::ScreenOf(window.Handle);
  return screen != nullptr && screen->bits == window.FrameBuffer.bits;
}

class PresentPacing : public WindowTest {
 protected:
  // An open window at `frameRate` with a sliding box, on a display of `refresh`.
  OWindow* OpenSliding(int refresh, int frameRate, SlidingBox** box) {
    headless::SetRefreshRate(refresh);
    OWindow* window = OpenWindow();
    window->FrameRate = frameRate;
    *box = new SlidingBox(10, 10, 20, 20, 0x000000FF);
    window->AddObject(*box);
    // The whole buffer painted and on the screen, so that screen and buffer can be compared.
    window->Redraw(true);
    return window;
  }
};

struct PacingCase {
  const char* name;
  int refresh;  // what the display reports
  int frameRate;
  int most;   // presents in a second, at most
  int least;  // and at least
};

class PresentRates : public PresentPacing, public ::testing::WithParamInterface<PacingCase> {};

// Ten seconds after one to settle, with the box moving on every tick.
TEST_P(PresentRates, PresentsAtMostAtTheRefreshRateAndNeverCloserThanItsInterval) {
  const PacingCase& c = GetParam();
  SlidingBox* box = nullptr;
  OWindow* window = OpenSliding(c.refresh, c.frameRate, &box);
  headless::Advance(1000);
  headless::ClearPresentations();
  headless::Advance(10000);
  const std::vector<uint32_t> times = PresentTimes(window->Handle);
  EXPECT_LE(times.size(), static_cast<size_t>(c.most * 10));
  EXPECT_GE(times.size(), static_cast<size_t>(c.least * 10));
  if (c.refresh >= 0) {
    const int rate = c.refresh > 0 ? c.refresh : 60;
    // A present may come less than a millisecond early (the carried part of the last one's
    // lateness), never more.
    for (size_t i = 1; i < times.size(); ++i) {
      ASSERT_GE((times[i] - times[i - 1]) * rate + rate, 1000u)
          << "presents at " << times[i - 1] << " and " << times[i];
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Displays, PresentRates,
    ::testing::Values(
        // No pacing: every tick's redraw is presented.
        PacingCase{"Unpaced150", -1, 150, 150, 150},
        // 150 ticks a second on a display without a rate: every third tick, 50 a second.
        PacingCase{"NoRate150", 0, 150, 60, 50}, PacingCase{"Refresh60At150", 60, 150, 60, 50},
        // Every second tick: 75 a second.
        PacingCase{"Refresh75At150", 75, 150, 75, 70},
        // Ticks no faster than the display: each one presents.
        PacingCase{"Refresh60At60", 60, 60, 60, 59}, PacingCase{"Refresh60At30", 60, 30, 30, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PresentPacing, TheLastPictureReachesTheScreenOnceTheSceneStops) {
  SlidingBox* box = nullptr;
  OWindow* window = OpenSliding(60, 150, &box);
  headless::Advance(1000);
  // Stopped at twenty different points of the present interval, the last tick's redraw often
  // waits for the gate; a pass shows it within two intervals though nothing changes any more.
  for (uint32_t slide = 10; slide < 30; ++slide) {
    box->Sliding = true;
    headless::Advance(slide);
    box->Sliding = false;
    headless::Advance(2 * 17);
    EXPECT_TRUE(ScreenShowsBuffer(*window)) << "stopped after " << slide << " ms";
  }
}

TEST_F(PresentPacing, ARedrawOutsideAPassIsPresentedAtOnce) {
  SlidingBox* box = nullptr;
  OWindow* window = OpenSliding(60, 1, &box);
  box->Sliding = false;
  headless::Advance(2000);
  // Two changes made from a message, 5 ms apart: the window ticks once a second and the frame
  // thread sleeps until then, so neither may wait for a pass.
  for (const int x : {60, 100}) {
    box->MoveTo(x, 40, 0);
    window->Redraw();
    EXPECT_TRUE(ScreenShowsBuffer(*window)) << "box at " << x;
    headless::Advance(5);
  }
}

TEST_F(PresentPacing, ARedrawBetweenFastTicksGoesWithTheirPresents) {
  SlidingBox* box = nullptr;
  OWindow* window = OpenSliding(60, 150, &box);
  box->Sliding = false;
  headless::Advance(1000);
  // Just presented by a pass: a change from a message waits for the passes of the next ticks,
  // which show it within two present intervals.
  box->MoveTo(60, 40, 0);
  window->Redraw();
  headless::ClearPresentations();
  box->MoveTo(100, 40, 0);
  window->Redraw();
  EXPECT_TRUE(headless::Presentations().empty());
  headless::Advance(2 * 17);
  EXPECT_TRUE(ScreenShowsBuffer(*window));
}

}  // namespace

namespace {

// Records the time of each tick and whether the key was down then.
class KeyTickProbe : public OGraph {
 public:
  struct Seen {
    uint32_t time;
    bool keyDown;
  };
  void Tick(uint32_t time) override {
    Ticks.push_back({time, (plat::GetAsyncKeyState(plat::VK_LEFT) & 0x8000) != 0});
    OGraph::Tick(time);
  }
  std::vector<Seen> Ticks;
};

// Remembers the last tick its probe had seen when a key came.
class KeyWindow : public OWindow {
 public:
  KeyWindow() : OWindow(nullptr) {}
  void OnKeyDown(int key, int32_t x, int32_t y) override {
    if (key != 0) KeyAfterTick.push_back(Probe->Ticks.back().time);
    OWindow::OnKeyDown(key, x, y);
  }
  KeyTickProbe* Probe = nullptr;
  std::vector<uint32_t> KeyAfterTick;
};

struct AlignCase {
  const char* name;
  int refresh;
  int frameRate;
};

class AlignedPasses : public PresentPacing, public ::testing::WithParamInterface<AlignCase> {
 protected:
  KeyWindow* OpenKeyWindow(const AlignCase& c) {
    headless::SetRefreshRate(c.refresh);
    auto* window = new KeyWindow;
    window->FrameRate = c.frameRate;
    window->Open();
    window->Probe = new KeyTickProbe;
    window->AddObject(window->Probe);
    window->AddObject(new SlidingBox(10, 10, 20, 20, 0x000000FF));
    return window;
  }
};

// The ticks a thread waking for every tick gives after one at `last` (with the gate's carry),
// up to `until`: each as soon as the frame gate lets it through.
std::vector<uint32_t> PunctualTicks(uint32_t last, uint32_t carry, uint32_t until, int32_t rate) {
  std::vector<uint32_t> times;
  for (;;) {
    const uint32_t due = rategate::NextDue(last, carry, rate);
    if (static_cast<int32_t>(due - until) > 0) return times;
    rategate::Accept(due, last, carry, rate);
    times.push_back(due);
  }
}

TEST_P(AlignedPasses, TheThreadWakesAtMostAtTheRefreshRateAndEveryTickKeepsItsTime) {
  const AlignCase& c = GetParam();
  KeyWindow* window = OpenKeyWindow(c);
  headless::Advance(1000);
  const uint32_t last = window->LastTick;
  const uint32_t carry = window->TickCarry;
  const size_t settled = window->Probe->Ticks.size();
  const uint64_t passes = headless::FramePassesRun();
  headless::Advance(2000);
  EXPECT_LE(headless::FramePassesRun() - passes, static_cast<uint64_t>(2 * c.refresh + 2));
  std::vector<uint32_t> times;
  for (size_t i = settled; i < window->Probe->Ticks.size(); ++i) {
    times.push_back(window->Probe->Ticks[i].time);
  }
  ASSERT_FALSE(times.empty());
  EXPECT_EQ(times, PunctualTicks(last, carry, times.back(), c.frameRate));
}

TEST_P(AlignedPasses, InputComesAfterEveryTickDueByItsTimeAndBeforeTheNext) {
  const AlignCase& c = GetParam();
  KeyWindow* window = OpenKeyWindow(c);
  headless::Advance(1000);
  // A key at every millisecond of two present intervals, down and up again at once.
  for (int step = 0; step < 34; ++step) {
    headless::Advance(1);
    const uint32_t now = plat::TimeMs();
    headless::PressKey(plat::VK_LEFT);
    EXPECT_GT(static_cast<int32_t>(window->NextTickDue() - now), 0)
        << "a tick due by " << now << " had not run when the key went down";
    headless::DrainMessages();
    ASSERT_EQ(window->KeyAfterTick.size(), static_cast<size_t>(step + 1));
    EXPECT_EQ(window->KeyAfterTick.back(), window->LastTick);
    headless::ReleaseKey(plat::VK_LEFT);
    headless::DrainMessages();
  }
  // The ticks ran before each press changed the key state, never between press and release.
  for (const KeyTickProbe::Seen& seen : window->Probe->Ticks) {
    EXPECT_FALSE(seen.keyDown) << "the tick at " << seen.time << " saw the key down";
  }
}

INSTANTIATE_TEST_SUITE_P(Displays, AlignedPasses,
                         ::testing::Values(AlignCase{"Refresh60At150", 60, 150},
                                           AlignCase{"Refresh75At150", 75, 150},
                                           AlignCase{"Refresh60At100", 60, 100},
                                           AlignCase{"Refresh60At50", 60, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
