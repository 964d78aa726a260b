// Windows on SDL: plain borderless windows (the game draws its own frames), shaped through X's
// shape extension, activated, captured and ordered by the backend itself.
#include <SDL_syswm.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <utility>

#include "engine/platform/common/ProgramIcon.h"
#include "engine/platform/common/WindowList.h"
#include "engine/platform/sdl/SdlState.h"

namespace plat {
using sdl::Live;
using sdl::S;

// The rectangle is left as it is and the call always succeeds, so a caller that sizes a window
// from the client area it wants gets that same client size back.
bool AdjustWindowRect(Rect&, int32_t) {
  return true;
}  // every window is borderless

// Returns null when there is no display or when called off the main thread, the thread whose first
// call started SDL's video. The window is made hidden at 0,0 and is only mapped later by
// ShowWindow, so its first picture can be shown as it appears.
HWND CreateWindow(const WindowParams& params) {
  if (!sdl::EnsureVideo() || !sdl::OnMainThread()) return nullptr;
  // A zero or negative size is raised to one pixel: a request of 0 by 300 becomes 1 by 300.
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
  record->clientWidth = width;
  record->clientHeight = height;
  SDL_DisplayMode mode{};
  // A failed display lookup gives -1, which becomes display 0; a negative reported rate is stored
  // as 0, the value that means the display gave none.
  if (SDL_GetCurrentDisplayMode(std::max(SDL_GetWindowDisplayIndex(window), 0), &mode) == 0) {
    record->refreshRate = std::max(mode.refresh_rate, 0);
  }
  // The record is filled in without the lock; only the owner lookup and the push into the shared
  // list need it. An owner that is not a live window is stored as null.
  std::lock_guard lock(S().mutex);
  record->owner = Live(params.owner);
  // The handle is the record's own address, which stays put when the unique_ptr moves into the
  // list.
  HWND handle = record.get();
  S().windows.push_back(std::move(record));
  return handle;
}

// Nothing happens unless the shared destroy step reports true. The SDL window is taken out of the
// record, and presents still waiting for it are dropped so FlushPresents cannot reach it.
// SDL_DestroyWindow runs only after the lock is released.
void DestroyWindow(HWND window) {
  if (!common::DestroyOwnedAndNotify(S(), window)) return;
  SDL_Window* sdlWindow = nullptr;
  {
    std::lock_guard lock(S().mutex);
    sdlWindow = std::exchange(window->sdl, nullptr);
    std::erase_if(S().presents, [window](const sdl::PendingRect& p) { return p.window == window; });
    common::ForgetLocked(S(), window);
  }
  // A drag or an earlier capture may have grabbed the pointer; the grab ends here when no window
  // holds the capture.
  if (S().capture == nullptr) SDL_CaptureMouse(SDL_FALSE);
  SDL_DestroyWindow(sdlWindow);
}

// 0 for a handle that is no longer live as well as for a display that gave no rate.
int RefreshRate(HWND window) {
  std::lock_guard lock(S().mutex);
  NativeWindow* w = Live(window);
  return w != nullptr ? w->refreshRate : 0;
}

// The window rectangle is its position plus the stored client size: a window at (100,50) with a
// 640 by 480 client gives {100,50,740,530}.
Rect GetWindowRect(HWND window) {
  std::lock_guard lock(S().mutex);
  NativeWindow* w = Live(window);
  if (w == nullptr) return {};
  int x = 0, y = 0;
  SDL_GetWindowPosition(w->sdl, &x, &y);
  return {x, y, x + w->clientWidth, y + w->clientHeight};
}

namespace sdl {

// Does nothing until a region has been set, or when the window is not on X11. Each span of the
// region becomes a rectangle one row high, and ShapeSet replaces the whole bounding shape each
// time. It is called after every resize and before mapping.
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

// The region is kept in the record, so later resizes and the first map can apply it again.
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

// The size is clamped to one pixel as in CreateWindow. WM_SIZE carries the clamped size and is
// sent only after the lock is released, because the window procedure runs inside SendMessage.
void ResizeClient(HWND window, int width, int height) {
  {
    std::lock_guard lock(S().mutex);
    NativeWindow* w = Live(window);
    if (w == nullptr) return;
    w->clientWidth = std::max(1, width);
    w->clientHeight = std::max(1, height);
    SDL_SetWindowSize(w->sdl, w->clientWidth, w->clientHeight);
    sdl::ApplyRegion(*w);
    width = w->clientWidth;
    height = w->clientHeight;
  }
  SendMessage(window, WM_SIZE, SIZE_RESTORED, MakeLParam(width, height));
}

namespace {

// X maps a window with the picture of its background. The window's first picture, already in
// its surface (the engine presents before it shows a window), becomes that background for the
// map, so the server paints it as the window appears: no moment of an empty or black window.
// Afterwards the background is none again, and exposures leave the picture in place until the
// next present.
void MapWithSurface(NativeWindow& w) {
  SDL_Surface* surface = SDL_GetWindowSurface(w.sdl);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  // The pixmap copy is made only for a 4-byte-per-pixel surface on X11, which matches the 32-bit
  // image built below; any other case simply shows the window.
  const bool x11 = surface != nullptr && surface->format->BytesPerPixel == 4 &&
                   SDL_GetWindowWMInfo(w.sdl, &info) && info.subsystem == SDL_SYSWM_X11;
  Display* display = x11 ? info.info.x11.display : nullptr;
  const ::Window xwindow = x11 ? info.info.x11.window : 0;
  XWindowAttributes attributes{};
  const bool painted = x11 && XGetWindowAttributes(display, xwindow, &attributes) != 0;
  if (painted) {
    const Pixmap picture =
        XCreatePixmap(display, xwindow, static_cast<unsigned>(surface->w),
                      static_cast<unsigned>(surface->h), static_cast<unsigned>(attributes.depth));
    // The image borrows the surface's pixels with the surface's own pitch, so no copy is made
    // before XPutImage.
    XImage* image =
        XCreateImage(display, attributes.visual, static_cast<unsigned>(attributes.depth), ZPixmap,
                     0, static_cast<char*>(surface->pixels), static_cast<unsigned>(surface->w),
                     static_cast<unsigned>(surface->h), 32, surface->pitch);
    GC gc = XCreateGC(display, picture, 0, nullptr);
    if (image != nullptr) {
      XPutImage(display, picture, gc, image, 0, 0, 0, 0, static_cast<unsigned>(surface->w),
                static_cast<unsigned>(surface->h));
      image->data = nullptr;  // the surface's pixels stay the surface's
      XDestroyImage(image);
    }
    XFreeGC(display, gc);
    XSetWindowBackgroundPixmap(display, xwindow, picture);
    XFreePixmap(display, picture);  // the window holds it while it is its background
  }
  sdl::ApplyRegion(w);
  SDL_ShowWindow(w.sdl);
  // Once the window is shown the background goes back to none, so later exposures do not repaint
  // the old first picture.
  if (painted) {
    XSetWindowBackgroundPixmap(display, xwindow, None);
    XFlush(display);
  }
  // The whole surface goes to the screen here, so the rectangles waiting in `unsent` are already
  // covered and are cleared.
  if (surface != nullptr) SDL_UpdateWindowSurface(w.sdl);
  w.unsent.clear();
}

}  // namespace

// Normal and Restore restore only a minimized window, and map it with its picture only if it is
// not yet shown; showing a window that is already shown changes nothing on screen. AfterShow runs
// after the lock is released.
void ShowWindow(HWND window, Show how) {
  common::ShownBefore before;
  {
    std::lock_guard lock(S().mutex);
    NativeWindow* w = Live(window);
    if (w == nullptr) return;
    uint32_t flags = SDL_GetWindowFlags(w->sdl);
    before = common::BeforeShowLocked(*w, (flags & SDL_WINDOW_SHOWN) != 0);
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
        if (before.minimized) SDL_RestoreWindow(w->sdl);
        if (!(flags & SDL_WINDOW_SHOWN)) MapWithSurface(*w);
        break;
    }
  }
  common::AfterShow(window, how, before);
}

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
  // The window is activated in the shared book even when it is hidden and so could not be raised
  // or focused.
  common::Activate(window);
}

void PlaceBehind(HWND window, HWND front) {
  // Raising the front window puts it before the other, which is all the game asks for; a direct
  // restack would fail under a window manager that reparents its windows.
  std::lock_guard lock(S().mutex);
  NativeWindow* f = Live(front);
  if (f && Live(window) && (SDL_GetWindowFlags(f->sdl) & SDL_WINDOW_SHOWN)) SDL_RaiseWindow(f->sdl);
}

bool SetWindowTitle(HWND window, const std::string& title, uint32_t) {
  // OnMainThread locks the same mutex itself, so the question is asked before the lock is taken
  // here.
  bool main = sdl::OnMainThread();
  std::lock_guard lock(S().mutex);
  NativeWindow* w = Live(window);
  if (w == nullptr) return false;
  w->title = title;
  if (main) {
    SDL_SetWindowTitle(w->sdl, title.c_str());
  } else {
    // Off the main thread the title is only stored; the kTitle event has the main thread set every
    // window's stored title.
    sdl::PushUserEvent(sdl::kTitle);
  }
  return true;
}

namespace {

void GrabPointer(bool grab) {
  SDL_CaptureMouse(grab ? SDL_TRUE : SDL_FALSE);
}

}  // namespace

void SetCapture(HWND window) {
  common::TakeCapture(window, GrabPointer);
}

void ReleaseCapture() {
  common::DropCapture(GrabPointer);
}

Point ScreenToClient(HWND window, Point screen) {
  std::lock_guard lock(S().mutex);
  NativeWindow* w = Live(window);
  if (w == nullptr) return screen;
  int x = 0, y = 0;
  SDL_GetWindowPosition(w->sdl, &x, &y);
  return {screen.x - x, screen.y - y};
}

// Only the high bit (0x8000) is ever reported, for a key or button that is down now; indexes
// outside the table give 0.
int16_t GetAsyncKeyState(int vk) {
  if (vk < 0 || vk >= kVirtualKeyCount) return 0;
  return S().keys[static_cast<size_t>(vk)] ? static_cast<int16_t>(0x8000) : 0;
}

bool HasDisplay() {
  return sdl::EnsureVideo();
}

// Only display 0 is measured; a failed query gives an empty size.
Size GetScreenSize() {
  if (!sdl::EnsureVideo()) return {};
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(0, &bounds) != 0) return {};
  return {bounds.w, bounds.h};
}

// A handle that is not live measures display 0. The usable bounds are tried first and the full
// bounds second; an empty rectangle comes back only when both fail.
Rect GetWorkArea(HWND window) {
  if (!sdl::EnsureVideo()) return {};
  int display = 0;
  {
    std::lock_guard lock(sdl::S().mutex);
    NativeWindow* w = sdl::Live(window);
    if (w != nullptr) display = std::max(0, SDL_GetWindowDisplayIndex(w->sdl));
  }
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0 &&
      SDL_GetDisplayBounds(display, &usable) != 0) {
    return {};
  }
  return {usable.x, usable.y, usable.x + usable.w, usable.y + usable.h};
}

// SDL gives an X11 window one icon picture, so the large one goes; the desktop scales it for
// title bars.
bool SetProgramIcon(HWND window) {
  const std::vector<common::IconImage> icons = common::ReadProgramIcons(ExecutableFolder());
  if (icons.empty()) return false;
  common::IconImage large = icons.front();
  std::lock_guard lock(sdl::S().mutex);
  NativeWindow* w = sdl::Live(window);
  if (w == nullptr) return false;
  // The surface wraps the icon's pixels without copying them, at four bytes a pixel per row: a
  // 256-pixel icon has rows of 1024 bytes.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      large.rgba.data(), large.size, large.size, 32, large.size * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return false;
  SDL_SetWindowIcon(w->sdl, surface);  // SDL copies the pixels
  SDL_FreeSurface(surface);
  return true;
}

}  // namespace plat
