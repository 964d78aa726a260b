// Input between aligned passes: the ticks due before it run first, and they run on the frame
// thread while the thread that took the input waits. Run under ThreadSanitizer by `make tsan`.

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include "WindowFixture.h"

namespace {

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

class FrameThreadCatchUp : public WindowTest {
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

TEST_F(FrameThreadCatchUp, TicksDueBeforeAnInputRunOnTheFrameThread) {
  OWindow* window = nullptr;
  ThreadNotingBox* box = nullptr;
  {
    std::lock_guard lock(EngineLock);
    window = new OWindow(nullptr);
    // Passes wait for every fourth tick or so, so input between them finds ticks due.
    window->FrameRate = 150;
    window->PresentRate = 40;
    box = new ThreadNotingBox();
    window->AddObject(box);
    window->Open();
  }
  ASSERT_TRUE(FrameThreadRunning());
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  for (int round = 0; std::chrono::steady_clock::now() < until; ++round) {
    headless::MouseMove(window->Handle, 20 + round % 60, 30);
    headless::DrainMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::lock_guard lock(EngineLock);
  EXPECT_GT(box->Ticks, 0);
  EXPECT_FALSE(box->Threads.contains(std::this_thread::get_id()))
      << "a tick ran on the thread that took the input";
  EXPECT_EQ(box->Threads.size(), 1u) << "every tick on the one frame thread";
}

}  // namespace
