// The frame loop's input step: asked for by the UI thread, run by the frame thread between two
// passes while the asker waits, so that every tick runs on the frame thread.

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/platform/common/FrameThread.h"

namespace platformtest {
namespace {

using plat::common::FrameThread;

// Records where and how often the input step ran; passes wait long, so only an ask wakes the
// thread for it.
struct StepLog {
  std::mutex mutex;
  std::condition_variable changed;
  int steps = 0;
  int passes = 0;
  std::thread::id stepThread;
  std::thread::id passThread;

  void Step() {
    std::lock_guard lock(mutex);
    ++steps;
    stepThread = std::this_thread::get_id();
    changed.notify_all();
  }
  void Pass() {
    std::lock_guard lock(mutex);
    ++passes;
    passThread = std::this_thread::get_id();
    changed.notify_all();
  }
  // A bounded wait for the first pass; false if it never came.
  bool WaitForPass() {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(10), [this] { return passes > 0; });
  }
};

TEST(FrameThreadInput, TheStepRunsOnTheFrameThreadBeforeTheAskReturns) {
  StepLog log;
  FrameThread thread;
  ASSERT_TRUE(thread.Start({[&] { return log.Pass(), 60000u; }, nullptr, [&] { log.Step(); }}));
  ASSERT_TRUE(log.WaitForPass());
  for (int ask = 1; ask <= 3; ++ask) {
    thread.Input();
    std::lock_guard lock(log.mutex);
    EXPECT_EQ(log.steps, ask) << "each ask waits for its own step";
  }
  {
    std::lock_guard lock(log.mutex);
    EXPECT_NE(log.stepThread, std::this_thread::get_id());
    EXPECT_EQ(log.stepThread, log.passThread);
    EXPECT_EQ(log.passes, 1) << "a step does not bring the next pass forward";
  }
  EXPECT_TRUE(thread.Stop(10000));
}

TEST(FrameThreadInput, AnAskFromInsideAPassOrAfterTheEndRunsNothing) {
  StepLog log;
  FrameThread thread;
  ASSERT_TRUE(thread.Start({[&] {
                              thread.Input();  // the frame thread itself: it cannot wait for itself
                              return log.Pass(), 60000u;
                            },
                            nullptr, [&] { log.Step(); }}));
  ASSERT_TRUE(log.WaitForPass());
  EXPECT_TRUE(thread.Stop(10000));
  thread.Input();
  std::lock_guard lock(log.mutex);
  EXPECT_EQ(log.steps, 0);
}

TEST(FrameThreadInput, AnAskDuringAPassIsServedOnceThePassEnds) {
  StepLog log;
  std::atomic<bool> inPass = false, release = false, stepBeforeRelease = false;
  FrameThread thread;
  ASSERT_TRUE(thread.Start({[&] {
                              inPass = true;
                              while (!release) std::this_thread::yield();
                              return log.Pass(), 60000u;
                            },
                            nullptr,
                            [&] {
                              stepBeforeRelease = !release;
                              log.Step();
                            }}));
  while (!inPass) std::this_thread::yield();
  std::thread releaser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    release = true;
  });
  thread.Input();
  releaser.join();
  EXPECT_FALSE(stepBeforeRelease) << "the step never runs inside a pass";
  {
    std::lock_guard lock(log.mutex);
    EXPECT_EQ(log.steps, 1);
  }
  EXPECT_TRUE(thread.Stop(10000));
}

}  // namespace
}  // namespace platformtest
