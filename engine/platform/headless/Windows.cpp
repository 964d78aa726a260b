// Windows of the headless backend: records with a position, a client size, a region and a
// "screen" picture, and the focus, capture and z-order the system would keep.
#include <algorithm>

#include "engine/platform/common/Rects.h"
#include "engine/platform/headless/State.h"

namespace plat {
using headless::detail::Live;
using headless::detail::S;

bool AdjustWindowRect(Rect& client, int32_t style) {
  Rect insets = headless::detail::Insets(style);
  client.left -= insets.left;
  client.top -= insets.top;
  client.right += insets.right;
  client.bottom += insets.bottom;
  return true;
}

HWND CreateWindow(const WindowParams& params) {
  auto window = std::make_unique<NativeWindow>();
  window->style = params.style;
  window->background = params.background;
  window->title = params.title;
  window->proc = params.proc;
  std::lock_guard lock(S().mutex);
  window->owner = Live(params.owner);
  headless::detail::SetClientSizeLocked(*window, params.clientWidth, params.clientHeight);
  HWND handle = window.get();
  S().windows.push_back(std::move(window));
  S().zOrder.push_back(handle);
  return handle;
}

namespace {

// Takes a destroyed window out of every list; its record stays until Reset.
void ForgetLocked(HWND window) {
  auto& s = S();
  if (s.active == window) s.active = nullptr;
  if (s.capture == window) s.capture = nullptr;
  if (s.drag.window == window) s.drag = {};
  std::erase_if(s.queue, [window](const Msg& m) { return m.window == window; });
  std::erase(s.zOrder, window);
  auto it = std::find_if(s.windows.begin(), s.windows.end(),
                         [window](const auto& w) { return w.get() == window; });
  if (it == s.windows.end()) return;
  s.destroyed.push_back(std::move(*it));
  s.windows.erase(it);
}

std::vector<HWND> OwnedBy(HWND owner) {
  std::vector<HWND> owned;
  for (auto& w : S().windows) {
    if (w->owner == owner && !w->destroying) owned.push_back(w.get());
  }
  return owned;
}

}  // namespace

void DestroyWindow(HWND window) {
  std::vector<HWND> owned;
  {
    std::lock_guard lock(S().mutex);
    NativeWindow* w = Live(window);
    if (w == nullptr || w->destroying) return;
    w->destroying = true;
    owned = OwnedBy(window);
  }
  for (HWND child : owned) DestroyWindow(child);
  SendMessage(window, WM_DESTROY, 0, 0);
  std::lock_guard lock(S().mutex);
  ForgetLocked(window);
}

bool IsWindow(HWND window) {
  std::lock_guard lock(S().mutex);
  return Live(window) != nullptr;
}

Rect GetClientRect(HWND window) {
  std::lock_guard lock(S().mutex);
  NativeWindow* w = Live(window);
  return w ? Rect{0, 0, w->clientWidth, w->clientHeight} : Rect{};
}

Rect GetWindowRect(HWND window) {
  std::lock_guard lock(S().mutex);
  NativeWindow* w = Live(window);
  return w ? w->outer : Rect{};
}

void SetWindowRoundRegion(HWND window, Rect r, int cw, int ch) {
  std::lock_guard lock(S().mutex);
  if (NativeWindow* w = Live(window)) {
    w->region = common::RoundRegion(r, cw, ch);
    w->hasRegion = true;
  }
}

void MoveWindow(HWND window, int x, int y) {
  std::lock_guard lock(S().mutex);
  if (NativeWindow* w = Live(window)) {
    w->outer = {x, y, x + w->outer.Width(), y + w->outer.Height()};
  }
}

void ResizeClient(HWND window, int width, int height) {
  {
    std::lock_guard lock(S().mutex);
    NativeWindow* w = Live(window);
    if (w == nullptr) return;
    headless::detail::SetClientSizeLocked(*w, width, height);
    width = w->clientWidth;
    height = w->clientHeight;
  }
  SendMessage(window, WM_SIZE, SIZE_RESTORED, MakeLParam(width, height));
}

void ShowWindow(HWND window, Show how) {
  bool wasShown = false, wasMinimized = false, enabled = false;
  Size client;
  {
    std::lock_guard lock(S().mutex);
    NativeWindow* w = Live(window);
    if (w == nullptr) return;
    wasShown = w->visible && !w->minimized;
    wasMinimized = w->minimized;
    enabled = w->enabled;
    client = {w->clientWidth, w->clientHeight};
    w->visible = how != Show::Hide;
    w->minimized = how == Show::Minimized;
  }
  if (how == Show::Minimized) {
    SendMessage(window, WM_SIZE, SIZE_MINIMIZED, 0);
    return;
  }
  if (how == Show::Hide || wasShown) return;
  if (wasMinimized) SendMessage(window, WM_SIZE, SIZE_RESTORED, MakeLParam(client.cx, client.cy));
  if (enabled) SetActiveWindow(window);
  PostMessage(window, WM_PAINT, 0, 0);
}

bool IsMinimized(HWND window) {
  std::lock_guard lock(S().mutex);
  NativeWindow* w = Live(window);
  return w && w->minimized;
}

void EnableWindow(HWND window, bool enable) {
  std::lock_guard lock(S().mutex);
  if (NativeWindow* w = Live(window)) w->enabled = enable;
}

bool IsWindowEnabled(HWND window) {
  std::lock_guard lock(S().mutex);
  NativeWindow* w = Live(window);
  return w && w->enabled;
}

void SetActiveWindow(HWND window) {
  HWND old = nullptr;
  {
    std::lock_guard lock(S().mutex);
    if (Live(window) == nullptr || S().active == window) return;
    old = S().active;
    S().active = window;
    std::erase(S().zOrder, window);
    S().zOrder.insert(S().zOrder.begin(), window);
  }
  if (old) SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
  SendMessage(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
}

HWND GetActiveWindow() {
  std::lock_guard lock(S().mutex);
  return S().active;
}

void PlaceBehind(HWND window, HWND front) {
  std::lock_guard lock(S().mutex);
  if (Live(window) == nullptr || Live(front) == nullptr || window == front) return;
  auto& z = S().zOrder;
  std::erase(z, window);
  z.insert(std::find(z.begin(), z.end(), front) + 1, window);
}

bool SetWindowTitle(HWND window, const std::string& title, uint32_t) {
  std::lock_guard lock(S().mutex);
  NativeWindow* w = Live(window);
  if (w) w->title = title;
  return w != nullptr;
}

std::string GetWindowTitle(HWND window) {
  std::lock_guard lock(S().mutex);
  NativeWindow* w = Live(window);
  return w ? w->title : std::string();
}

void SetUserData(HWND window, void* data) {
  std::lock_guard lock(S().mutex);
  if (NativeWindow* w = Live(window)) w->userData = data;
}

void* GetUserData(HWND window) {
  std::lock_guard lock(S().mutex);
  NativeWindow* w = Live(window);
  return w ? w->userData : nullptr;
}

bool HasDisplay() {
  return false;
}

Size GetScreenSize() {
  std::lock_guard lock(S().mutex);
  return S().screenSize;
}

}  // namespace plat

namespace headless {
using detail::Live;
using detail::S;

bool RegionOf(plat::HWND window, RegionRecord& out) {
  std::lock_guard lock(S().mutex);
  plat::NativeWindow* w = Live(window);
  if (w == nullptr || !w->hasRegion) return false;
  out = {w->region.Bounds(), w->region.CornerWidth(), w->region.CornerHeight()};
  return true;
}

std::vector<plat::HWND> Windows() {
  std::lock_guard lock(S().mutex);
  std::vector<plat::HWND> all;
  for (auto& w : S().windows) all.push_back(w.get());
  return all;
}

std::vector<plat::HWND> ZOrder() {
  std::lock_guard lock(S().mutex);
  return S().zOrder;
}

void SetScreenSize(int w, int h) {
  std::lock_guard lock(S().mutex);
  S().screenSize = {w, h};
}

}  // namespace headless
