#pragma once
// The frame loop on a real thread, as the SDL backend and the headless backend's real-time mode
// run it: pass, wait the time the pass asked for (or until told to stop), pass again; the exit
// step runs on the thread after the last pass.

#include <condition_variable>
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
  // Runs the loop's input step on the calling thread while the loop runs.
  void Input() const;

 private:
  void Run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable ended_;
  FrameLoop loop_;
  std::thread thread_;
  bool running_ = false;
  bool stop_ = false;
  bool finished_ = false;
};

}  // namespace plat::common
