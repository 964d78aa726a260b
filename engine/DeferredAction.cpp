#include "engine/DeferredAction.h"

#include <utility>

#include "engine/Owindow.h"

void DeferredAction::Defer(OWindow& window, std::function<void()> action) {
  action_ = std::move(action);
  window.PostWakeUp();
}

bool DeferredAction::RunPending() {
  if (!action_) return false;
  // Forgotten before it runs: the action may close the window or defer another.
  std::function<void()> action = std::exchange(action_, nullptr);
  action();
  return true;
}
