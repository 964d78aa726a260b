// The frame thread on a real thread: the UI thread changes the scene and dispatches input while
// passes tick and redraw. Run under ThreadSanitizer by `make tsan`.

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "WindowFixture.h"
#include "controls/Ocontrol.h"
#include "support/WaitFor.h"

namespace {

class RealFrameThread : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    headless::UseRealTime(true);
  }
  void TearDown() override {
    WindowTest::TearDown();
    headless::UseRealTime(false);
  }
};

// A box that notes the threads its ticks ran on.
class ThreadNotingBox : public TestBox {
 public:
  ThreadNotingBox() : TestBox(0, 0, 10, 10, 0x0000FF) {}
  void Tick(uint32_t time) override {
    Threads.insert(std::this_thread::get_id());
    ++Ticks;
    TestBox::Tick(time);
  }
  // Under the engine lock, as every tick is.
  std::set<std::thread::id> Threads;
  int Ticks = 0;
};

uint32_t LockedLastTick(const OGraph* object) {
  std::lock_guard lock(EngineLock);
  return object->LastTick;
}

double LockedY(const OGraph* object) {
  std::lock_guard lock(EngineLock);
  return object->Position.Y;
}

TEST_F(RealFrameThread, TicksWhileTheUiThreadChangesTheSceneAndStopsOnQuit) {
  OWindow* window = nullptr;
  TestBox* mover = nullptr;
  {
    std::lock_guard lock(EngineLock);
    window = new OWindow(nullptr);
    window->FrameRate = 200;
    mover = new TestBox(0, 10, 10, 10, 0x0000FF);
    mover->SetVelocity(0.5, 0.25, 0);
    window->AddObject(mover);
    auto* control = new OControl();
    control->Size = {40, 20, 0};
    control->MoveTo(100, 50, -1);
    window->AddObject(control);
    window->Open();
  }
  ASSERT_TRUE(FrameThreadRunning());

  // The UI thread's share: scene changes under the lock and input through the window procedure,
  // for a hundred rounds at least and until the frame thread has moved the mover by eight ticks.
  // The bound only turns a stalled frame thread into a failure.
  constexpr int kMaxRounds = 20000;
  int round = 0;
  while (round < kMaxRounds && (round < 100 || LockedY(mover) < 12)) {
    {
      std::lock_guard lock(EngineLock);
      auto* box = new TestBox(round % 150, 60, 8, 8, 0x00FF00);
      window->AddObject(box);
      if (round % 2 == 1) box->Destroy();
    }
    headless::MouseMove(window->Handle, 100 + round % 60, 55);
    headless::DrainMessages();
    ++round;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_NE(LockedLastTick(mover), 0u);
  EXPECT_GE(LockedY(mover), 12) << "the frame thread stalled";
  {
    std::lock_guard lock(EngineLock);
    window->QuitOnClose = true;
  }

  window->Close();
  EXPECT_EQ(headless::FrameThreadStops(), std::vector<bool>{true})
      << "the stop waited out its time";
  EXPECT_FALSE(FrameThreadRunning());
  plat::Msg msg;
  EXPECT_FALSE(plat::GetMessage(msg));
}

TEST_F(RealFrameThread, QuitFromInsideAMessageEndsTheThreadWithoutWaitingOutTheTimeout) {
  OWindow* window = nullptr;
  TestBox* box = nullptr;
  {
    std::lock_guard lock(EngineLock);
    window = new OWindow(nullptr);
    window->FrameRate = 500;
    window->QuitOnClose = true;
    box = new TestBox(0, 0, 10, 10, 0x0000FF);
    window->AddObject(box);
    window->Open();
  }
  ASSERT_TRUE(testsupport::WaitFor([&] { return LockedLastTick(box) != 0; }));
  {
    // The close request runs the window procedure, which holds the engine lock while it closes.
    // Held here from before, for as long as ten passes would take, the lock has the frame thread
    // waiting for it: that wait must end when the stop is asked, rather than let it time out.
    std::lock_guard lock(EngineLock);
    const uint32_t held = plat::TimeMs();
    ASSERT_TRUE(testsupport::WaitFor([&] { return plat::TimeMs() - held >= 20; }));
    headless::RequestClose(window->Handle);
    headless::DrainMessages();
  }
  EXPECT_EQ(headless::FrameThreadStops(), std::vector<bool>{true});
  EXPECT_TRUE(AllWindows.empty());
  EXPECT_FALSE(FrameThreadRunning());
  EXPECT_EQ(headless::QuitCode(), 0);
}

// Input between aligned passes finds ticks due; they run first, on the frame thread, while the
// thread that took the input waits for them.
TEST_F(RealFrameThread, TicksDueBeforeAnInputRunOnTheFrameThread) {
  OWindow* window = nullptr;
  ThreadNotingBox* box = nullptr;
  {
    std::lock_guard lock(EngineLock);
    window = new OWindow(nullptr);
    // Passes wait for every fourth tick or so.
    window->FrameRate = 150;
    window->PresentRate = 40;
    box = new ThreadNotingBox();
    window->AddObject(box);
    window->Open();
  }
  ASSERT_TRUE(FrameThreadRunning());
  auto ticks = [box] {
    std::lock_guard lock(EngineLock);
    return box->Ticks;
  };
  for (int round = 0; round < 20000 && (round < 100 || ticks() < 40); ++round) {
    headless::MouseMove(window->Handle, 20 + round % 60, 30);
    headless::DrainMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::lock_guard lock(EngineLock);
  EXPECT_GE(box->Ticks, 40);
  EXPECT_FALSE(box->Threads.contains(std::this_thread::get_id()))
      << "a tick ran on the thread that took the input";
  EXPECT_EQ(box->Threads.size(), 1u) << "every tick on the one frame thread";
}

}  // namespace
