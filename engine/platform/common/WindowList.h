#pragma once
// Destroying a window, the part both backends do alike. A template over the backend's state,
// since the window list holds the backend's own records.

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/platform/common/WindowBook.h"

namespace plat::common {

// Marks `window` as going, destroys the windows it owns and sends it WM_DESTROY, all while its
// record is still live; false when it was gone or going already.
template <class State>
bool DestroyOwnedAndNotify(State& s, HWND window) {
  std::vector<HWND> owned;
  {
    std::lock_guard lock(s.mutex);
    WindowRecord* w = LiveRecord(window);
    if (w == nullptr || w->destroying) return false;
    w->destroying = true;
    for (auto& other : s.windows) {
      if (other->owner == window && !other->destroying) owned.push_back(other.get());
    }
  }
  for (HWND child : owned) DestroyWindow(child);
  SendMessage(window, WM_DESTROY, 0, 0);
  return true;
}

// Takes a destroyed window out of every list; its record is kept so a stale handle never names
// a new window.
template <class State>
void ForgetLocked(State& s, HWND window) {
  if (s.active == window) s.active = nullptr;
  if (s.capture == window) s.capture = nullptr;
  if (s.drag.window == window) s.drag = {};
  std::erase_if(s.queue, [window](const Msg& m) { return m.window == window; });
  auto it = std::find_if(s.windows.begin(), s.windows.end(),
                         [window](const auto& w) { return w.get() == window; });
  if (it == s.windows.end()) return;
  s.destroyed.push_back(std::move(*it));
  s.windows.erase(it);
}

}  // namespace plat::common
