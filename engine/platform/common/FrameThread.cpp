#include "engine/platform/common/FrameThread.h"

#include <chrono>

namespace plat::common {

FrameThread::~FrameThread() {
  if (thread_.joinable()) {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
}

bool FrameThread::Start(FrameLoop loop) {
  std::unique_lock lock(mutex_);
  if (running_) return false;
  if (thread_.joinable()) {
    // A thread that outlived an earlier Stop has finished by now or is about to.
    lock.unlock();
    thread_.join();
    lock.lock();
  }
  loop_ = std::move(loop);
  running_ = true;
  stop_ = false;
  finished_ = false;
  thread_ = std::thread(&FrameThread::Run, this);
  return true;
}

bool FrameThread::Stop(uint32_t timeoutMs) {
  std::unique_lock lock(mutex_);
  if (!thread_.joinable()) return true;
  if (thread_.get_id() == std::this_thread::get_id()) {
    stop_ = true;  // the pass asked for its own end; the loop sees it after the pass
    return false;
  }
  stop_ = true;
  wake_.notify_all();
  if (!ended_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return finished_; })) {
    return false;
  }
  lock.unlock();
  thread_.join();
  return true;
}

bool FrameThread::Running() const {
  std::lock_guard lock(mutex_);
  return running_;
}

void FrameThread::Input() {
  std::unique_lock lock(mutex_);
  if (!running_ || stop_ || !loop_.input || thread_.get_id() == std::this_thread::get_id()) {
    return;
  }
  const uint64_t ask = ++inputAsked_;
  wake_.notify_all();
  inputRun_.wait_for(lock, std::chrono::milliseconds(kInputWaitMs),
                     [this, ask] { return inputServed_ >= ask || stop_ || finished_; });
}

void FrameThread::WaitServingInput(std::unique_lock<std::mutex>& lock,
                                   std::chrono::steady_clock::time_point due) {
  for (;;) {
    wake_.wait_until(lock, due, [this] { return stop_ || inputAsked_ != inputServed_; });
    if (stop_ || inputAsked_ == inputServed_) return;
    const uint64_t asked = inputAsked_;
    // Outside the mutex: the step takes the engine lock, and askers come in meanwhile.
    lock.unlock();
    loop_.input();
    lock.lock();
    inputServed_ = asked;
    inputRun_.notify_all();
  }
}

void FrameThread::Run() {
  uint32_t wait = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      // Waits are whole milliseconds of a clock that counts the steady clock's milliseconds:
      // counted from the start of the current one, the pass wakes as the due one begins
      // instead of part of a millisecond into it, where a little lateness would cost a tick.
      const auto due =
          std::chrono::floor<std::chrono::milliseconds>(std::chrono::steady_clock::now()) +
          std::chrono::milliseconds(wait);
      WaitServingInput(lock, due);
      if (stop_) break;
    }
    wait = loop_.pass ? loop_.pass() : 1000;
  }
  if (loop_.exit) loop_.exit();
  std::lock_guard lock(mutex_);
  running_ = false;
  finished_ = true;
  ended_.notify_all();
  inputRun_.notify_all();
}

}  // namespace plat::common
