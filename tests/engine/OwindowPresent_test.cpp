// Present pacing: a window presents at most as often as its display refreshes, and what the
// redraws in between drew reaches the screen with the next present.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowFixture.h"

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
