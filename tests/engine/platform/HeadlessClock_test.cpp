// Virtual time and the frame loop, and the same loop on a real thread.
#include <atomic>
#include <thread>

#include "HeadlessFixture.h"
#include "engine/platform/common/FrameThread.h"
#include "support/WaitFor.h"

namespace platformtest {
namespace {

using namespace plat;

class ClockTest : public HeadlessTest {};

TEST_F(ClockTest, PassesRunWhenVirtualTimeReachesThem) {
  std::vector<uint32_t> at;
  std::vector<uint32_t> waits = {0, 5, 30};
  ASSERT_TRUE(StartFrameThread({[&] {
                                  at.push_back(TimeMs());
                                  return waits[std::min(at.size() - 1, waits.size() - 1)];
                                },
                                nullptr, nullptr}));
  EXPECT_TRUE(FrameThreadRunning());
  EXPECT_TRUE(at.empty()) << "nothing runs before time is advanced";
  // Advancing by zero runs the pass already due at the start time.
  headless::Advance(0);
  // Traced: the pass at 1000 returns 0, taken as 1, so the next pass is at 1001. That pass returns
  // 5, giving 1006. Later passes return 30, giving 1036, 1066 and 1096, and the next, 1126, lies
  // past 1100.
  headless::Advance(100);
  // A wait of 0 counts as 1 ms.
  EXPECT_EQ(at, (std::vector<uint32_t>{1000, 1001, 1006, 1036, 1066, 1096}));
  EXPECT_EQ(TimeMs(), 1100u);
  EXPECT_FALSE(StartFrameThread({[] { return 1u; }, nullptr, nullptr})) << "one frame thread only";
}

TEST_F(ClockTest, TheClockWrapsAndPassesFollowIt) {
  headless::SetTime(0xFFFFFFF0u);
  int passes = 0;
  StartFrameThread({[&] {
                      ++passes;
                      return 10u;
                    },
                    nullptr, nullptr});
  // 0xFFFFFFF0 plus 40 wraps to 0x18. Passes fall at offsets 0, 10, 20, 30 and 40, five in all.
  headless::Advance(40);
  EXPECT_EQ(TimeMs(), 0x18u);
  EXPECT_EQ(passes, 5);
}

TEST_F(ClockTest, StopRunsTheExitStepOnceAndEndsPasses) {
  int passes = 0, exits = 0;
  StartFrameThread({[&] { return ++passes, 10u; }, [&] { ++exits; }, nullptr});
  // Passes run at 0, 10 and 20 ms. The stop then runs the exit step, and later time runs nothing.
  headless::Advance(25);
  EXPECT_TRUE(StopFrameThread(1000));
  EXPECT_FALSE(FrameThreadRunning());
  headless::Advance(100);
  EXPECT_EQ(passes, 3);
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(headless::RunFramePass());
}

TEST_F(ClockTest, AStopAskedDuringAPassEndsTheLoopAfterIt) {
  int passes = 0, exits = 0;
  bool stopResult = true;
  StartFrameThread({[&] {
                      // The stop asked inside the second pass returns false, yet the loop still
                      // ends after that pass and runs its exit step once.
                      if (++passes == 2) stopResult = StopFrameThread(1000);
                      return 10u;
                    },
                    [&] { ++exits; }, nullptr});
  headless::Advance(100);
  EXPECT_EQ(passes, 2);
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(stopResult) << "a pass cannot wait for its own end";
}

TEST_F(ClockTest, RunFramePassRunsNowAndReschedules) {
  int passes = 0;
  StartFrameThread({[&] { return ++passes, 50u; }, nullptr, nullptr});
  // The forced pass reschedules from now: the next one comes 50 ms later, and no other pass runs
  // in between.
  EXPECT_TRUE(headless::RunFramePass());
  headless::Advance(49);
  EXPECT_EQ(passes, 1);
  headless::Advance(1);
  EXPECT_EQ(passes, 2);
}

TEST_F(ClockTest, ResetEndsALoopStillRunning) {
  int exits = 0;
  StartFrameThread({[] { return 10u; }, [&] { ++exits; }, nullptr});
  // Reset stops a running loop and runs its exit step.
  headless::Reset();
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(FrameThreadRunning());
}

TEST_F(ClockTest, RealTimeRunsTheLoopOnItsOwnThread) {
  headless::UseRealTime(true);
  std::atomic<int> passes = 0;
  std::atomic<bool> exitedElsewhere = false;
  auto self = std::this_thread::get_id();
  // The exit step records whether it ran off the test's thread.
  ASSERT_TRUE(
      StartFrameThread({[&] { return ++passes, 1u; },
                        [&] { exitedElsewhere = std::this_thread::get_id() != self; }, nullptr}));
  EXPECT_TRUE(testsupport::WaitFor([&] { return passes >= 3; }));
  EXPECT_TRUE(StopFrameThread(1000));
  EXPECT_TRUE(exitedElsewhere);
  headless::UseRealTime(false);
}

TEST(FrameThreadTest, StopWakesALongWaitAndTimesOutOnABusyPass) {
  common::FrameThread thread;
  std::atomic<int> passes = 0;
  ASSERT_TRUE(thread.Start({[&] { return ++passes, 60000u; }, nullptr, nullptr}));
  ASSERT_TRUE(testsupport::WaitFor([&] { return passes > 0; }));
  EXPECT_TRUE(thread.Stop(1000)) << "the 60 s wait is cut short";
  EXPECT_FALSE(thread.Running());

  std::atomic<bool> release = false, inPass = false;
  ASSERT_TRUE(thread.Start({[&] {
                              inPass = true;
                              while (!release)
                                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                              return 1u;
                            },
                            nullptr, nullptr}));
  // The flag is set before failing so that the spinning pass can return.
  if (!testsupport::WaitFor([&] { return inPass.load(); })) {
    release = true;
    FAIL() << "the pass never started";
  }
  // With only 20 ms to wait, Stop gives up while the pass spins. Once the pass is released, the
  // next Stop succeeds.
  EXPECT_FALSE(thread.Stop(20)) << "a pass that does not return keeps the thread";
  release = true;
  EXPECT_TRUE(thread.Stop(1000));
}

}  // namespace
}  // namespace platformtest
