// The frame thread: one pass ticks every enabled active window under the engine lock, then
// waits so that the fastest window gets its frame rate. The waiting itself is the platform's
// frame loop, so the headless backend runs the same passes on its virtual clock.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/EngineGlobals.h"
#include "engine/FramePass.h"
#include "engine/Owindow.h"
#include "engine/platform/Platform.h"

namespace {

// Set by the UI thread when it starts the thread, cleared by the thread's exit step. Atomic
// rather than under the lock: the exit step runs while the UI thread may hold the lock and wait
// for this thread to end.
std::atomic<bool> threadStarted = false;

// Under the engine lock: a pass is running.
bool passRunning = false;

// Marks the pass for its length, also when a tick throws.
class PassMark {
 public:
  PassMark() { passRunning = true; }
  ~PassMark() { passRunning = false; }
  PassMark(const PassMark&) = delete;
  PassMark& operator=(const PassMark&) = delete;
};

void FrameExit() {
  threadStarted = false;
  StopEvent.Reset();
}

// Waits for the lock, but gives up once the thread is asked to stop: the UI thread closes the
// quitting window from inside a message, so it may hold the lock while it waits for this thread.
bool LockUnlessStopping() {
  while (!EngineLock.try_lock()) {
    if (StopEvent.IsSet()) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

// Milliseconds from `t` until the next pass is due: the earliest time at which a window's gate
// lets its next tick through, so that ticks come on time at every rate rather than on a grid
// of truncated waits. A window that was due when the pass began (`now`) and is still due was
// offered its tick and did not take it (paused, or disabled with no dialog ticking it); it
// waits for the regular beat instead of making the thread spin.
int64_t NextPassWait(const std::vector<OWindow*>& windows, uint32_t now, uint32_t t,
                     int32_t largest) {
  int64_t wait = (1000 + largest - 1) / largest;
  for (OWindow* window : windows) {
    if (!ActiveWindows.contains(window)) continue;
    if (window->PresentWaiting()) {
      wait = std::min<int64_t>(wait, static_cast<int32_t>(window->PresentDeadline() - t));
    }
    const uint32_t due = window->NextTickDue();
    if (static_cast<int32_t>(due - now) <= 0) continue;
    wait = std::min<int64_t>(wait, static_cast<int32_t>(due - t));
  }
  return wait;
}

}  // namespace

bool InFramePass() {
  return passRunning;
}

uint32_t FramePass() {
  if (StopEvent.IsSet() || !LockUnlessStopping()) return 1000;
  std::lock_guard lock(EngineLock, std::adopt_lock);
  // Set while this pass waited for the lock: the windows may be gone already.
  if (StopEvent.IsSet()) return 1000;
  const PassMark mark;
  const uint32_t now = plat::TimeMs();
  int32_t largest = 1;
  // A tick may open no window, but a dialog's tick reaches its owner; walk a copy and skip a
  // window that left the set meanwhile.
  const std::vector<OWindow*> windows(ActiveWindows.begin(), ActiveWindows.end());
  for (OWindow* window : windows) {
    if (!ActiveWindows.contains(window)) continue;
    if (!window->Disabled) window->Tick(now);
    largest = std::max(largest, window->FrameRate);
  }
  // What a window drew and could not present yet is shown once its present gate opens, whether
  // or not the window ticked in this pass; a disabled window's dialog may have drawn it.
  const uint32_t t = plat::TimeMs();
  for (OWindow* window : windows) {
    if (ActiveWindows.contains(window)) window->ShowDuePresents(t);
  }
  const int64_t wait = NextPassWait(windows, now, plat::TimeMs(), largest);
  return wait < 0 ? 0 : static_cast<uint32_t>(wait);
}

bool StartFrameThread() {
  std::lock_guard lock(EngineLock);
  if (threadStarted && plat::FrameThreadRunning()) return true;
  StopEvent.Reset();
  threadStarted = plat::StartFrameThread(plat::FrameLoop{FramePass, FrameExit});
  return threadStarted;
}

bool StopFrameThread(uint32_t timeoutMs) {
  StopEvent.Set();
  // The lock must not be held here: the frame thread needs it to finish its pass.
  const bool ended = plat::StopFrameThread(timeoutMs);
  if (ended) {
    std::lock_guard lock(EngineLock);
    threadStarted = false;
    StopEvent.Reset();
  }
  return ended;
}

bool FrameThreadRunning() {
  std::lock_guard lock(EngineLock);
  return threadStarted && plat::FrameThreadRunning();
}
