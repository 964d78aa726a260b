// Window operations that rest only on the record and state every backend keeps alike.
#include "engine/platform/common/WindowBook.h"

#include <utility>

namespace plat {
using common::LiveRecord;
using common::Shared;

// Each query takes the shared mutex and resolves the handle through LiveRecord, so a destroyed or
// unknown handle gives false, an empty rectangle, an empty title or null.
bool IsWindow(HWND window) {
  std::lock_guard lock(Shared().mutex);
  return LiveRecord(window) != nullptr;
}

Rect GetClientRect(HWND window) {
  std::lock_guard lock(Shared().mutex);
  common::WindowRecord* w = LiveRecord(window);
  // The client rectangle always starts at 0,0; only its size is stored.
  return w ? Rect{0, 0, w->clientWidth, w->clientHeight} : Rect{};
}

bool IsMinimized(HWND window) {
  std::lock_guard lock(Shared().mutex);
  common::WindowRecord* w = LiveRecord(window);
  return w && w->minimized;
}

void EnableWindow(HWND window, bool enable) {
  std::lock_guard lock(Shared().mutex);
  if (common::WindowRecord* w = LiveRecord(window)) w->enabled = enable;
}

bool IsWindowEnabled(HWND window) {
  std::lock_guard lock(Shared().mutex);
  common::WindowRecord* w = LiveRecord(window);
  return w && w->enabled;
}

HWND GetActiveWindow() {
  std::lock_guard lock(Shared().mutex);
  return Shared().active;
}

HWND GetCapture() {
  std::lock_guard lock(Shared().mutex);
  return Shared().capture;
}

Point GetCursorPos(HWND window) {
  Point cursor;
  {
    std::lock_guard lock(Shared().mutex);
    // The cursor is copied under the lock and converted to client coordinates after the lock is
    // released.
    cursor = Shared().cursor;
  }
  return ScreenToClient(window, cursor);
}

std::string GetWindowTitle(HWND window) {
  std::lock_guard lock(Shared().mutex);
  common::WindowRecord* w = LiveRecord(window);
  return w ? w->title : std::string();
}

void SetUserData(HWND window, void* data) {
  std::lock_guard lock(Shared().mutex);
  if (common::WindowRecord* w = LiveRecord(window)) w->userData = data;
}

void* GetUserData(HWND window) {
  std::lock_guard lock(Shared().mutex);
  common::WindowRecord* w = LiveRecord(window);
  return w ? w->userData : nullptr;
}

}  // namespace plat

namespace plat::common {

ShownBefore BeforeShowLocked(const WindowRecord& w, bool visible) {
  // "Shown" means visible and not minimised; the client size is kept so a restore can report it.
  return {visible && !w.minimized, w.minimized, w.enabled, {w.clientWidth, w.clientHeight}};
}

void AfterShow(HWND window, Show how, const ShownBefore& before) {
  // Minimising sends SIZE_MINIMIZED each time. Hiding, or showing a window already shown, sends
  // nothing further.
  if (how == Show::Minimized) {
    SendMessage(window, WM_SIZE, SIZE_MINIMIZED, 0);
    return;
  }
  if (how == Show::Hide || before.shown) return;
  if (before.minimized) {
    // Leaving the minimised state reports the client size saved before the change as restored.
    SendMessage(window, WM_SIZE, SIZE_RESTORED, MakeLParam(before.client.cx, before.client.cy));
  }
  // Only an enabled window is activated on show; a paint is posted either way.
  if (before.enabled) SetActiveWindow(window);
  PostMessage(window, WM_PAINT, 0, 0);
}

void Activate(HWND window, void (*raiseLocked)(HWND)) {
  HWND old = nullptr;
  {
    std::lock_guard lock(Shared().mutex);
    // A dead window, or one already active, changes nothing and sends no focus messages.
    if (LiveRecord(window) == nullptr || Shared().active == window) return;
    old = Shared().active;
    Shared().active = window;
    if (raiseLocked) raiseLocked(window);
  }
  // The focus messages go out after the lock is released, since window procedures run without it.
  // The old window learns the new one, and the new window learns the old one.
  if (old) SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
  SendMessage(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
}

void TakeCapture(HWND window, void (*grab)(bool)) {
  HWND old = nullptr;
  {
    std::lock_guard lock(Shared().mutex);
    if (LiveRecord(window) == nullptr || Shared().capture == window) return;
    old = std::exchange(Shared().capture, window);
  }
  // grab runs only when the capture really changed hands, outside the lock and before the old
  // holder hears of it.
  if (grab) grab(true);
  if (old) SendMessage(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(window));
}

void DropCapture(void (*grab)(bool)) {
  HWND old = nullptr;
  {
    std::lock_guard lock(Shared().mutex);
    old = std::exchange(Shared().capture, nullptr);
  }
  // With no capture held, nothing is released and nobody is told.
  if (old == nullptr) return;
  if (grab) grab(false);
  SendMessage(old, WM_CAPTURECHANGED, 0, 0);
}

}  // namespace plat::common
