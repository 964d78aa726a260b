// Windows on SDL: plain borderless windows (the game draws its own frames), shaped through X's
// shape extension, activated, captured and ordered by the backend itself.
#include <SDL_syswm.h>
#include <X11/extensions/shape.h>

#include <algorithm>

#include "engine/platform/sdl/SdlState.h"

namespace plat {
using sdl::Live;
using sdl::S;

bool AdjustWindowRect(Rect&, int32_t) {
  return true;
}  // every window is borderless

HWND CreateWindow(const WindowParams& params) {
  if (!sdl::EnsureVideo() || !sdl::OnMainThread()) return nullptr;
  int width = std::max(1, params.clientWidth), height = std::max(1, params.clientHeight);
  SDL_Window* window = SDL_CreateWindow(params.title.c_str(), 0, 0, width, height,
                                        SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
  if (window == nullptr) return nullptr;
  auto record = std::make_unique<NativeWindow>();
  record->sdl = window;
  record->id = SDL_GetWindowID(window);
  record->proc = params.proc;
  record->background = params.background;
  record->title = params.title;
  record->style = params.style;
  record->width = width;
  record->height = height;
  std::lock_guard lock(S().mutex);
  record->owner = Live(params.owner);
  HWND handle = record.get();
  S().windows.push_back(std::move(record));
  return handle;
}

namespace {

void ForgetLocked(HWND window) {
  auto& s = S();
  if (s.active == window) s.active = nullptr;
  if (s.capture == window) s.capture = nullptr;
  if (s.drag.window == window) s.drag = {};
  std::erase_if(s.queue, [window](const Msg& m) { return m.window == window; });
  std::erase_if(s.presents, [window](const sdl::PendingRect& p) { return p.window == window; });
  auto it = std::find_if(s.windows.begin(), s.windows.end(),
                         [window](const auto& w) { return w.get() == window; });
  if (it == s.windows.end()) return;
  s.destroyed.push_back(std::move(*it));
  s.windows.erase(it);
}

}  // namespace

void DestroyWindow(HWND window) {
  std::vector<HWND> owned;
  {
    std::lock_guard lock(S().mutex);
    NativeWindow* w = Live(window);
    if (w == nullptr || w->destroying) return;
    w->destroying = true;
    for (auto& other : S().windows) {
      if (other->owner == window && !other->destroying) owned.push_back(other.get());
    }
  }
  for (HWND child : owned) DestroyWindow(child);
  SendMessage(window, WM_DESTROY, 0, 0);
  SDL_Window* sdlWindow = nullptr;
  {
    std::lock_guard lock(S().mutex);
    sdlWindow = window->sdl;
    window->sdl = nullptr;
    ForgetLocked(window);
  }
  if (S().capture == nullptr) SDL_CaptureMouse(SDL_FALSE);
  SDL_DestroyWindow(sdlWindow);
}

bool IsWindow(HWND window) {
  std::lock_guard lock(S().mutex);
  return Live(window) != nullptr;
}

Rect GetClientRect(HWND window) {
  std::lock_guard lock(S().mutex);
  NativeWindow* w = Live(window);
  return w ? Rect{0, 0, w->width, w->height} : Rect{};
}

Rect GetWindowRect(HWND window) {
  std::lock_guard lock(S().mutex);
  NativeWindow* w = Live(window);
  if (w == nullptr) return {};
  int x = 0, y = 0;
  SDL_GetWindowPosition(w->sdl, &x, &y);
  return {x, y, x + w->width, y + w->height};
}

namespace sdl {

void ApplyRegion(NativeWindow& w) {
  if (!w.hasRegion || w.sdl == nullptr) return;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(w.sdl, &info) || info.subsystem != SDL_SYSWM_X11) return;
  std::vector<XRectangle> rects;
  for (const Rect& span : w.region.Spans()) {
    rects.push_back({static_cast<short>(span.left), static_cast<short>(span.top),
                     static_cast<unsigned short>(span.Width()), 1});
  }
  XShapeCombineRectangles(info.info.x11.display, info.info.x11.window, ShapeBounding, 0, 0,
                          rects.data(), static_cast<int>(rects.size()), ShapeSet, YXBanded);
  XFlush(info.info.x11.display);
}

}  // namespace sdl

void SetWindowRoundRegion(HWND window, Rect r, int cw, int ch) {
  std::lock_guard lock(S().mutex);
  NativeWindow* w = Live(window);
  if (w == nullptr) return;
  w->region = common::RoundRegion(r, cw, ch);
  w->hasRegion = true;
  sdl::ApplyRegion(*w);
}

void MoveWindow(HWND window, int x, int y) {
  std::lock_guard lock(S().mutex);
  if (NativeWindow* w = Live(window)) SDL_SetWindowPosition(w->sdl, x, y);
}

void ResizeClient(HWND window, int width, int height) {
  {
    std::lock_guard lock(S().mutex);
    NativeWindow* w = Live(window);
    if (w == nullptr) return;
    w->width = std::max(1, width);
    w->height = std::max(1, height);
    SDL_SetWindowSize(w->sdl, w->width, w->height);
    sdl::ApplyRegion(*w);
    width = w->width;
    height = w->height;
  }
  SendMessage(window, WM_SIZE, SIZE_RESTORED, MakeLParam(width, height));
}

namespace {

void PaintBackground(NativeWindow& w) {
  SDL_Surface* surface = SDL_GetWindowSurface(w.sdl);
  if (surface == nullptr) return;
  uint32_t c = w.background;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, c & 0xFF, (c >> 8) & 0xFF, c >> 16));
  SDL_UpdateWindowSurface(w.sdl);
}

}  // namespace

void ShowWindow(HWND window, Show how) {
  bool wasShown = false, wasMinimized = false, enabled = false;
  Size client;
  {
    std::lock_guard lock(S().mutex);
    NativeWindow* w = Live(window);
    if (w == nullptr) return;
    uint32_t flags = SDL_GetWindowFlags(w->sdl);
    wasShown = (flags & SDL_WINDOW_SHOWN) && !w->minimized;
    wasMinimized = w->minimized;
    enabled = w->enabled;
    client = {w->width, w->height};
    w->minimized = how == Show::Minimized;
    switch (how) {
      case Show::Hide:
        SDL_HideWindow(w->sdl);
        break;
      case Show::Minimized:
        SDL_MinimizeWindow(w->sdl);
        break;
      case Show::Normal:
      case Show::Restore:
        if (wasMinimized) SDL_RestoreWindow(w->sdl);
        if (!(flags & SDL_WINDOW_SHOWN)) {
          SDL_ShowWindow(w->sdl);
          sdl::ApplyRegion(*w);
          PaintBackground(*w);
        }
        break;
    }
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

namespace sdl {

// Makes `window` the active one and tells both windows; nothing when it already is.
void Activate(HWND window) {
  HWND old = nullptr;
  {
    std::lock_guard lock(S().mutex);
    if (Live(window) == nullptr || S().active == window) return;
    old = S().active;
    S().active = window;
  }
  if (old) SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
  SendMessage(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
}

}  // namespace sdl

void SetActiveWindow(HWND window) {
  {
    std::lock_guard lock(S().mutex);
    NativeWindow* w = Live(window);
    if (w == nullptr) return;
    // Focusing an unmapped X window is an error that ends the program.
    if (SDL_GetWindowFlags(w->sdl) & SDL_WINDOW_SHOWN) {
      SDL_RaiseWindow(w->sdl);
      SDL_SetWindowInputFocus(w->sdl);
    }
  }
  sdl::Activate(window);
}

HWND GetActiveWindow() {
  std::lock_guard lock(S().mutex);
  return S().active;
}

void PlaceBehind(HWND window, HWND front) {
  // Raising the front window puts it before the other, which is all the game asks for; a direct
  // restack would fail under a window manager that reparents its windows.
  std::lock_guard lock(S().mutex);
  NativeWindow* f = Live(front);
  if (f && Live(window) && (SDL_GetWindowFlags(f->sdl) & SDL_WINDOW_SHOWN)) SDL_RaiseWindow(f->sdl);
}

bool SetWindowTitle(HWND window, const std::string& title, uint32_t) {
  bool main = sdl::OnMainThread();
  std::lock_guard lock(S().mutex);
  NativeWindow* w = Live(window);
  if (w == nullptr) return false;
  w->title = title;
  if (main) {
    SDL_SetWindowTitle(w->sdl, title.c_str());
  } else {
    sdl::PushUserEvent(sdl::kTitle);
  }
  return true;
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

void SetCapture(HWND window) {
  HWND old = nullptr;
  {
    std::lock_guard lock(S().mutex);
    if (Live(window) == nullptr || S().capture == window) return;
    old = S().capture;
    S().capture = window;
  }
  SDL_CaptureMouse(SDL_TRUE);
  if (old) SendMessage(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(window));
}

void ReleaseCapture() {
  HWND old = nullptr;
  {
    std::lock_guard lock(S().mutex);
    old = S().capture;
    S().capture = nullptr;
  }
  if (old == nullptr) return;
  SDL_CaptureMouse(SDL_FALSE);
  SendMessage(old, WM_CAPTURECHANGED, 0, 0);
}

HWND GetCapture() {
  std::lock_guard lock(S().mutex);
  return S().capture;
}

Point ScreenToClient(HWND window, Point screen) {
  std::lock_guard lock(S().mutex);
  NativeWindow* w = Live(window);
  if (w == nullptr) return screen;
  int x = 0, y = 0;
  SDL_GetWindowPosition(w->sdl, &x, &y);
  return {screen.x - x, screen.y - y};
}

Point GetCursorPos(HWND window) {
  Point cursor;
  {
    std::lock_guard lock(S().mutex);
    cursor = S().cursor;
  }
  return ScreenToClient(window, cursor);
}

int16_t GetAsyncKeyState(int vk) {
  if (vk < 0 || vk >= kVirtualKeyCount) return 0;
  return S().keys[static_cast<size_t>(vk)] ? static_cast<int16_t>(0x8000) : 0;
}

bool HasDisplay() {
  return sdl::EnsureVideo();
}

Size GetScreenSize() {
  if (!sdl::EnsureVideo()) return {};
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(0, &bounds) != 0) return {};
  return {bounds.w, bounds.h};
}

}  // namespace plat
