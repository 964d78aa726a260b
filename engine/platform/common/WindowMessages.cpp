// Posting and sending to a window, the same on every backend: a post joins the backend's queue,
// a send calls the window's procedure (or the default one) at once, without the lock.
#include "engine/platform/common/WindowBook.h"

namespace plat {
using common::LiveRecord;
using common::Shared;

bool PostMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  std::lock_guard lock(Shared().mutex);
  if (LiveRecord(window) == nullptr) return false;
  common::QueueLocked({window, message, wparam, lparam});
  return true;
}

bool PostThreadMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  std::lock_guard lock(Shared().mutex);
  common::QueueLocked({nullptr, message, wparam, lparam});
  return true;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  WndProc proc = nullptr;
  {
    std::lock_guard lock(Shared().mutex);
    common::WindowRecord* w = LiveRecord(window);
    if (w == nullptr) return 0;
    proc = w->proc;
  }
  return proc ? proc(window, message, wparam, lparam)
              : DefWindowProc(window, message, wparam, lparam);
}

}  // namespace plat
