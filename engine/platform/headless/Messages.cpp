// The message queue of the headless backend's one UI thread. With nothing queued, waiting for
// a message moves virtual time on to the next frame pass, so a message loop makes progress by
// itself and a demo ends by the idle limit.
#include <utility>

#include "engine/platform/headless/State.h"

namespace headless::detail {

bool PopMessageLocked(plat::Msg& out) {
  auto& s = S();
  if (s.queue.empty()) return false;
  out = s.queue.front();
  s.queue.pop_front();
  if (out.message == plat::WM_QUIT) s.quitCode = static_cast<int>(out.wparam);
  return true;
}

}  // namespace headless::detail

namespace plat {
using headless::detail::Live;
using headless::detail::S;

namespace {

bool PopLocked(Msg& out) {
  return headless::detail::PopMessageLocked(out);
}

// Virtual time: moves on to the next frame pass, or to the idle limit when it comes first.
// False when nothing can ever happen again.
bool IdleStep() {
  uint32_t waitForPass = 0;
  {
    std::lock_guard lock(S().mutex);
    auto& s = S();
    bool havePass = s.loop && !s.loop->stopAsked;
    if (havePass) waitForPass = s.loop->nextPass - s.now;
    if (s.idleQuit) {
      uint32_t waitForQuit = s.idleDeadline - s.now;
      if (static_cast<int32_t>(waitForQuit) <= 0 || !havePass || waitForQuit < waitForPass) {
        if (static_cast<int32_t>(waitForQuit) > 0) s.now = s.idleDeadline;
        s.idleQuit = false;
        headless::detail::QueueLocked(s, {nullptr, WM_QUIT, 0, 0});
        return true;
      }
    }
    if (!havePass) return false;
  }
  headless::Advance(waitForPass);
  return true;
}

bool WaitRealLocked(std::unique_lock<std::mutex>& lock) {
  auto& s = S();
  if (!s.idleQuit) {
    s.queued.wait(lock, [&s] { return !s.queue.empty() || s.terminationAsked; });
    return true;
  }
  uint32_t left = s.idleDeadline - headless::detail::NowLocked(s);
  if (static_cast<int32_t>(left) > 0 &&
      s.queued.wait_for(lock, std::chrono::milliseconds(left),
                        [&s] { return !s.queue.empty() || s.terminationAsked; })) {
    return true;
  }
  s.idleQuit = false;
  headless::detail::QueueLocked(s, {nullptr, WM_QUIT, 0, 0});
  return true;
}

}  // namespace

namespace {

// A termination request the test made: the program's handler runs here, as from the wait of the
// UI thread, and the loop ends with 0.
bool TakeTermination(Msg& out) {
  std::function<void()> handler;
  {
    std::lock_guard lock(S().mutex);
    if (!std::exchange(S().terminationAsked, false)) return false;
    handler = S().terminationHandler;
  }
  if (handler) handler();
  std::lock_guard lock(S().mutex);
  S().quitCode = 0;
  out = {nullptr, WM_QUIT, 0, 0};
  return true;
}

}  // namespace

void OnTerminationRequest(std::function<void()> handler) {
  std::lock_guard lock(S().mutex);
  S().terminationHandler = std::move(handler);
}

bool GetMessage(Msg& out) {
  for (;;) {
    if (TakeTermination(out)) return false;
    {
      std::unique_lock lock(S().mutex);
      if (PopLocked(out)) return out.message != WM_QUIT;
      if (S().realTime) {
        WaitRealLocked(lock);
        continue;
      }
    }
    if (!IdleStep()) {
      // Nothing queued, no frame pass and no idle limit: no message could ever arrive.
      std::lock_guard lock(S().mutex);
      S().quitCode = 1;
      out = {nullptr, WM_QUIT, 1, 0};
      return false;
    }
  }
}

}  // namespace plat

namespace headless {
using detail::S;

int DrainMessages() {
  int dispatched = 0;
  for (;;) {
    plat::Msg msg;
    {
      std::lock_guard lock(S().mutex);
      if (!detail::PopMessageLocked(msg)) return dispatched;
    }
    if (msg.message == plat::WM_QUIT) return dispatched;
    plat::DispatchMessage(msg);
    ++dispatched;
  }
}

std::vector<plat::Msg> PendingMessages() {
  std::lock_guard lock(S().mutex);
  return {S().queue.begin(), S().queue.end()};
}

int QuitCode() {
  std::lock_guard lock(S().mutex);
  return S().quitCode;
}

void RequestTermination() {
  std::lock_guard lock(S().mutex);
  S().terminationAsked = true;
  S().queued.notify_all();
}

void SetIdleQuitAfter(uint32_t ms) {
  std::lock_guard lock(S().mutex);
  S().idleQuit = ms != 0;
  S().idleDeadline = detail::NowLocked(S()) + ms;
}

}  // namespace headless
