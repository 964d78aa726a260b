#pragma once
// Process-wide state of the window engine: the lock that serialises the UI thread and the frame
// thread, the lists of windows, the stop signal of the frame thread and the creation parameters
// that the next OWindow constructor reads.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

class OWindow;

// A recursive mutex that knows whether the calling thread holds it: the UI thread must not wait
// for the frame thread to run a step that needs the lock while it holds the lock itself.
class EngineMutex {
 public:
  void lock() {
    mutex_.lock();
    ++depthHere_;
  }
  bool try_lock() {
    if (!mutex_.try_lock()) return false;
    ++depthHere_;
    return true;
  }
  void unlock() {
    --depthHere_;
    mutex_.unlock();
  }
  bool HeldByThisThread() const { return depthHere_ > 0; }

 private:
  std::recursive_mutex mutex_;
  // One engine lock per process, so one count per thread.
  static thread_local int depthHere_;
};

// Serialises the frame thread (a whole pass), the window procedure (one message) and every scene
// change. Recursive: handlers call engine operations that take it again.
extern EngineMutex EngineLock;
// The thread that constructed the first window; a default id until then.
extern std::thread::id UiThreadId;
// Every constructed window not yet deleted; an owner counts as live while it is listed here.
extern std::vector<OWindow*> AllWindows;
// Windows opened and not yet closed; the frame thread ticks these, in address order.
extern std::set<OWindow*> ActiveWindows;

// Creation parameters; each keeps its value until changed.
extern uint32_t NextBackground;  // 0x00BBGGRR; initially black
extern int32_t NextStyle;        // style bits (plat::kStyle*); initially 4
extern int32_t NextWidth;        // client (logical) size; initially 800 x 600
extern int32_t NextHeight;
// The game window's width at the zoom step that every new window opens at (OZoom): the scale of
// every window is ZoomWidth / 800. 800 initially; a zoom changes it, the start-up sets it.
extern int32_t ZoomWidth;

// A manual-reset event on top of the platform's frame loop: once set, passes do nothing and the
// platform is asked to end the frame thread; the thread's exit step clears it again.
class EngineEvent {
 public:
  void Set() { signalled.store(true); }
  void Reset() { signalled.store(false); }
  bool IsSet() const { return signalled.load(); }

 private:
  std::atomic<bool> signalled{false};
};
extern EngineEvent StopEvent;

// True while `window` is constructed and not yet deleted.
bool IsLiveWindow(const OWindow* window);

// ---- The frame thread (FrameThread.cpp) ----
// Starts the frame thread unless it runs already. False when the platform refuses.
bool StartFrameThread();
// Sets StopEvent and waits up to timeoutMs for the frame thread to end; true when it ended.
bool StopFrameThread(uint32_t timeoutMs);
bool FrameThreadRunning();
// One pass over the active windows; returns the wait in ms before the next pass.
uint32_t FramePass();
// On the UI thread, as input comes in: a window whose passes wait for its next present has
// ticks due that have not run yet; the frame thread runs them now, each at its own time, and
// the UI thread waits for it, so that the input comes between the same ticks as it would with a
// pass at every tick. Nothing when the calling thread holds the engine lock (a nested message):
// the ticks then run at the next pass, after the input.
void CatchUpBeforeInput();
