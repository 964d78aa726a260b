#pragma once
// The window bookkeeping the display-less and SDL backends keep alike. A backend derives its
// NativeWindow from WindowRecord and its state from WindowState, and defines the three hooks
// below; the layer operations that need nothing else live in common/ once.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/platform/common/RoundRegion.h"

namespace plat::common {

struct WindowRecord {
  WndProc proc = nullptr;
  void* userData = nullptr;
  HWND owner = nullptr;
  uint32_t background = 0;
  std::string title;
  int32_t style = 0;
  int clientWidth = 0, clientHeight = 0;
  bool enabled = true;
  bool minimized = false;
  bool destroying = false;
  bool hasRegion = false;
  RoundRegion region;
};

// Every field is guarded by `mutex`, which is never held while a window procedure runs.
struct WindowState {
  std::mutex mutex;
  std::condition_variable queued;  // a message arrived
  std::deque<Msg> queue;
  HWND active = nullptr;
  HWND capture = nullptr;
  Point cursor;  // screen coordinates
};

// Defined by the backend.
WindowState& Shared();
WindowRecord* LiveRecord(HWND window);  // under the lock; null for a destroyed window too
void QueueLocked(const Msg& msg);

// What ShowWindow found before it changed the window.
struct ShownBefore {
  bool shown = false;  // visible and not minimised
  bool minimized = false;
  bool enabled = false;
  Size client;
};
ShownBefore BeforeShowLocked(const WindowRecord& w, bool visible);
// The messages that follow a ShowWindow.
void AfterShow(HWND window, Show how, const ShownBefore& before);
// Makes `window` active and tells both windows; `raiseLocked` runs with the change.
void Activate(HWND window, void (*raiseLocked)(HWND) = nullptr);
// Give the capture to `window` or take it away, and tell the old holder; `grab` runs just
// before that, when the capture changed hands.
void TakeCapture(HWND window, void (*grab)(bool) = nullptr);
void DropCapture(void (*grab)(bool) = nullptr);

}  // namespace plat::common
