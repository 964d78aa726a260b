// The frame thread: one pass ticks every enabled active window under the engine lock, then
// waits so that the fastest window gets its frame rate. The waiting itself is the platform's
// frame loop, so the headless backend runs the same passes on its virtual clock.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "engine/EngineGlobals.h"
#include "engine/FramePass.h"
#include "engine/Owindow.h"
#include "engine/RateGate.h"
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

// Under the engine lock: when the last pass ran, so that catching up never goes back past it.
std::optional<uint32_t> lastPassAt;

// Ticks older than this are not caught up: after a long stall the game goes on from where it
// stands, as a late pass always did, rather than racing through the time it lost.
constexpr uint32_t kMaxCatchUpMs = 50;

bool Before(uint32_t a, uint32_t b) {
  return static_cast<int32_t>(a - b) < 0;
}

// A window whose passes line up with its presents: its display shows a picture at most every
// present interval, so ticks due in between may run together just before the present that
// shows them, each at its own time.
bool Aligned(const OWindow& window) {
  return window.PresentRate > 0 && !window.Disabled;
}

uint32_t PresentInterval(const OWindow& window) {
  return static_cast<uint32_t>((1000 + window.PresentRate - 1) / window.PresentRate);
}

// The time of the next present of an aligned window: when its present gate opens, or, if it has
// stood open (nothing drawn), the next beat of its last present, so that what a tick draws is
// shown on that beat.
uint32_t NextPresentBeat(const OWindow& window, uint32_t t) {
  const uint32_t due =
      rategate::NextDue(window.LastPresent, window.PresentCarry, window.PresentRate);
  if (Before(t, due)) return due;
  const uint32_t interval = PresentInterval(window);
  return window.LastPresent + ((t - window.LastPresent) / interval + 1) * interval;
}

// The first tick of the window at or after `at`, following its frame gate from its next tick.
uint32_t FirstTickFrom(const OWindow& window, uint32_t at) {
  uint32_t last = window.LastTick;
  uint32_t carry = window.TickCarry;
  uint32_t due = rategate::NextDue(last, carry, window.FrameRate);
  while (Before(due, at)) {
    rategate::Accept(due, last, carry, window.FrameRate);
    due = rategate::NextDue(last, carry, window.FrameRate);
  }
  return due;
}

// The earliest tick of an aligned window due after `after` and up to `upTo`: a tick the aligned
// wake-up passed over.
std::optional<uint32_t> MissedTick(const std::vector<OWindow*>& windows, uint32_t after,
                                   uint32_t upTo) {
  std::optional<uint32_t> earliest;
  for (OWindow* window : windows) {
    if (!ActiveWindows.contains(window) || !Aligned(*window)) continue;
    const uint32_t due = window->NextTickDue();
    if (!Before(after, due) || Before(upTo, due)) continue;
    if (!earliest || Before(due, *earliest)) earliest = due;
  }
  return earliest;
}

// Offers every enabled window a tick at `at`; returns the largest frame rate seen, at least 1.
int32_t TickWindows(const std::vector<OWindow*>& windows, uint32_t at) {
  int32_t largest = 1;
  for (OWindow* window : windows) {
    if (!ActiveWindows.contains(window)) continue;
    if (!window->Disabled) window->Tick(at);
    largest = std::max(largest, window->FrameRate);
  }
  return largest;
}

// Runs, in order of time and each at its own time, the ticks that fell due after the last pass
// and up to `upTo`; a pass that wakes on time finds none.
void CatchUpTicks(const std::vector<OWindow*>& windows, uint32_t upTo) {
  uint32_t after = lastPassAt.value_or(upTo);
  if (!Before(after, upTo)) return;
  if (upTo - after > kMaxCatchUpMs) after = upTo - kMaxCatchUpMs;
  while (const std::optional<uint32_t> due = MissedTick(windows, after, upTo)) {
    TickWindows(windows, *due);
    after = *due;
  }
  lastPassAt = upTo;
}

void ShowDuePresents(const std::vector<OWindow*>& windows) {
  const uint32_t t = plat::TimeMs();
  for (OWindow* window : windows) {
    if (ActiveWindows.contains(window)) window->ShowDuePresents(t);
  }
}

// Milliseconds from `t` until the next pass is due: the earliest time at which a window's gate
// lets its next tick through, so that ticks come on time at every rate rather than on a grid
// of truncated waits. An aligned window asks instead for its first tick at or after its next
// present, so the thread wakes at most once per present interval for it. A window that was
// due when the pass began (`now`) and is still due was offered its tick and did not take it
// (paused, or disabled with no dialog ticking it); it waits for the regular beat instead of
// making the thread spin.
int64_t NextPassWait(const std::vector<OWindow*>& windows, uint32_t now, uint32_t t,
                     int32_t largest) {
  int64_t beat = (1000 + largest - 1) / largest;
  for (OWindow* window : windows) {
    if (ActiveWindows.contains(window) && Aligned(*window)) {
      beat = std::max<int64_t>(beat, PresentInterval(*window));
    }
  }
  int64_t wait = beat;
  for (OWindow* window : windows) {
    if (!ActiveWindows.contains(window)) continue;
    if (window->PresentWaiting()) {
      wait = std::min<int64_t>(wait, static_cast<int32_t>(window->PresentDeadline() - t));
    }
    const uint32_t due = window->NextTickDue();
    if (static_cast<int32_t>(due - now) <= 0) continue;
    const uint32_t wake =
        Aligned(*window) ? FirstTickFrom(*window, NextPresentBeat(*window, t)) : due;
    wait = std::min<int64_t>(wait, static_cast<int32_t>(wake - t));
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
  // A tick may open no window, but a dialog's tick reaches its owner; walk a copy and skip a
  // window that left the set meanwhile.
  const std::vector<OWindow*> windows(ActiveWindows.begin(), ActiveWindows.end());
  CatchUpTicks(windows, now - 1);
  const int32_t largest = TickWindows(windows, now);
  lastPassAt = now;
  // What a window drew and could not present yet is shown once its present gate opens, whether
  // or not the window ticked in this pass; a disabled window's dialog may have drawn it.
  ShowDuePresents(windows);
  const int64_t wait = NextPassWait(windows, now, plat::TimeMs(), largest);
  return wait < 0 ? 0 : static_cast<uint32_t>(wait);
}

namespace {

// The frame loop's input step, on the frame thread while the UI thread waits for it.
void CatchUpStep() {
  if (StopEvent.IsSet() || !LockUnlessStopping()) return;
  std::lock_guard lock(EngineLock, std::adopt_lock);
  // Input handled inside a pass comes after that pass's ticks already.
  if (StopEvent.IsSet() || passRunning) return;
  const PassMark mark;
  const std::vector<OWindow*> windows(ActiveWindows.begin(), ActiveWindows.end());
  CatchUpTicks(windows, plat::TimeMs());
  ShowDuePresents(windows);
}

}  // namespace

void CatchUpBeforeInput() {
  if (!threadStarted || StopEvent.IsSet() || EngineLock.HeldByThisThread()) return;
  plat::CatchUpFrameThread();
}

bool StartFrameThread() {
  std::lock_guard lock(EngineLock);
  if (threadStarted && plat::FrameThreadRunning()) return true;
  StopEvent.Reset();
  lastPassAt.reset();
  threadStarted = plat::StartFrameThread(plat::FrameLoop{FramePass, FrameExit, CatchUpStep});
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
