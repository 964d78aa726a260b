// Virtual time and the frame loop. In virtual mode StartFrameThread only records the loop; its
// passes run inside Advance (or GetMessage) when virtual time reaches them, on the caller's
// thread. In real-time mode the loop runs on a real thread against the steady clock.
#include <thread>

#include "engine/platform/headless/State.h"

namespace headless::detail {

// The stop without its recording: a refused stop, or one asked of the running pass, leaves the
// loop going.
bool StopLoop(uint32_t timeoutMs) {
  std::optional<VirtualLoop> ended;
  {
    std::lock_guard lock(S().mutex);
    if (S().refuseStop) return false;
    if (S().loop && S().loop->inPass) {
      S().loop->stopAsked = true;  // ends after the running pass, which cannot wait for itself
      return false;
    }
    ended.swap(S().loop);
  }
  if (!ended) return RealThread().Stop(timeoutMs);
  if (ended->loop.exit) ended->loop.exit();
  return true;
}

}  // namespace headless::detail

namespace plat {
using headless::detail::S;

uint32_t TimeMs() {
  std::lock_guard lock(S().mutex);
  return headless::detail::NowLocked(S());
}

bool StartFrameThread(FrameLoop loop) {
  {
    std::lock_guard lock(S().mutex);
    if (S().loop) return false;
    if (!S().realTime) {
      S().loop = headless::detail::VirtualLoop{std::move(loop), S().now, false, false};
      return true;
    }
  }
  return headless::detail::RealThread().Start(std::move(loop));
}

bool StopFrameThread(uint32_t timeoutMs) {
  const bool ended = headless::detail::StopLoop(timeoutMs);
  std::lock_guard lock(S().mutex);
  S().frameThreadStops.push_back(ended);
  return ended;
}

void CatchUpFrameThread() {
  headless::detail::RunInputStep();
}

bool FrameThreadRunning() {
  {
    std::lock_guard lock(S().mutex);
    if (S().loop) return true;
  }
  return headless::detail::RealThread().Running();
}

}  // namespace plat

namespace headless {
using detail::S;

namespace {

// Runs the pass on the caller's thread and schedules the next one `wait` ms after `at`.
// An exit asked for during the pass runs once the pass has returned.
void RunPass(uint32_t at) {
  std::function<uint32_t()> pass;
  {
    std::lock_guard lock(S().mutex);
    if (!S().loop || S().loop->stopAsked) return;
    S().loop->inPass = true;
    ++S().loop->passes;
    pass = S().loop->loop.pass;
  }
  uint32_t wait = pass ? pass() : 1000;
  std::optional<detail::VirtualLoop> ended;
  {
    std::lock_guard lock(S().mutex);
    if (!S().loop) return;
    S().loop->inPass = false;
    S().loop->nextPass = at + (wait == 0 ? 1 : wait);
    if (S().loop->stopAsked) ended.swap(S().loop);
  }
  if (ended && ended->loop.exit) ended->loop.exit();
}

}  // namespace

void Advance(uint32_t ms) {
  bool real = false;
  {
    std::lock_guard lock(S().mutex);
    real = S().realTime;
  }
  if (real) {  // real time moves by itself

    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  uint32_t left = ms;
  for (;;) {
    uint32_t at = 0;
    {
      std::lock_guard lock(S().mutex);
      auto& s = S();
      if (!s.loop || s.loop->stopAsked) break;
      uint32_t due = s.loop->nextPass - s.now;
      if (due > left) break;
      s.now = s.loop->nextPass;
      left -= due;
      at = s.now;
    }
    RunPass(at);
  }
  std::lock_guard lock(S().mutex);
  S().now += left;
  std::vector<plat::common::PadKey> repeats;
  S().pads.Repeats(S().now, repeats);
  detail::DeliverPadKeysLocked(repeats);
}

uint64_t FramePassesRun() {
  std::lock_guard lock(S().mutex);
  return S().loop ? S().loop->passes : 0;
}

namespace detail {
void RunInputStep() {
  std::function<void()> input;
  {
    std::lock_guard lock(S().mutex);
    if (S().loop && !S().loop->inPass) input = S().loop->loop.input;
  }
  if (input) {
    input();
  } else {
    RealThread().Input();
  }
}
}  // namespace detail

bool RunFramePass() {
  uint32_t at = 0;
  {
    std::lock_guard lock(S().mutex);
    if (!S().loop) return false;
    at = S().now;
  }
  RunPass(at);
  return true;
}

std::vector<bool> FrameThreadStops() {
  std::lock_guard lock(S().mutex);
  return S().frameThreadStops;
}

void RefuseFrameThreadStop(bool refuse) {
  std::lock_guard lock(S().mutex);
  S().refuseStop = refuse;
}

void SetTime(uint32_t ms) {
  std::lock_guard lock(S().mutex);
  auto& s = S();
  if (s.loop) s.loop->nextPass += ms - s.now;  // a due pass stays due the same time ahead
  s.now = ms;
  s.realStart = detail::MillisecondStart();
  s.realStartMs = ms;
}

void UseRealTime(bool real) {
  std::lock_guard lock(S().mutex);
  auto& s = S();
  if (s.realTime == real) return;
  s.realStartMs = detail::NowLocked(s);
  s.realStart = detail::MillisecondStart();
  s.now = s.realStartMs;
  s.realTime = real;
}

}  // namespace headless
