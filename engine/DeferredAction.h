#pragma once
// A window's deferred action: work that must not run inside a control's notification or on the
// frame thread (opening a window, starting the browser). The window stores it and posts itself a
// wake-up; its next OnKeyDown, on the UI thread, runs it once.

#include <functional>

class OWindow;

class DeferredAction {
 public:
  // Stores the action, replacing one not yet run, and posts the window its wake-up.
  void Defer(OWindow& window, std::function<void()> action);
  // Runs the stored action once and forgets it; false when none was waiting.
  bool RunPending();

 private:
  std::function<void()> action_;
};
