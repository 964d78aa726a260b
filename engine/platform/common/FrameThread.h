#pragma once
// The frame loop on a real thread, as the SDL backend and the headless backend's real-time mode
// run it: pass, wait the time the pass asked for (or until told to stop), pass again; the exit
// step runs on the thread after the last pass.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "engine/platform/Platform.h"

namespace plat::common {

class FrameThread {
 public:
  FrameThread() = default;
  FrameThread(const FrameThread&) = delete;
  FrameThread& operator=(const FrameThread&) = delete;
  // Stops the thread (waiting without limit) if it still runs.
  ~FrameThread();

  // False when a thread is already running.
  bool Start(FrameLoop loop);
  // Asks the thread to end and waits up to timeoutMs; true when it ended (or none ran).
  bool Stop(uint32_t timeoutMs);
  bool Running() const;
  // Has the thread run the loop's input step between two passes and waits until it has run, or
  // for kInputWaitMs at most (a caller holding what the step needs must not hang).
  void Input();

 private:
  void Run();
  // With mutex_ held by `lock`: serves input steps asked for until `due` or a stop.
  void WaitServingInput(std::unique_lock<std::mutex>& lock,
                        std::chrono::steady_clock::time_point due);

  static constexpr int kInputWaitMs = 1000;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable ended_;
  FrameLoop loop_;
  std::thread thread_;
  bool running_ = false;
  bool stop_ = false;
  bool finished_ = false;
  // Input steps asked for and run; the thread serves every ask it finds while it waits.
  uint64_t inputAsked_ = 0;
  uint64_t inputServed_ = 0;
  std::condition_variable inputRun_;
};

}  // namespace plat::common
