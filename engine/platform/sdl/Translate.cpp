// SDL events as the messages the engine knows. Input for a disabled window is dropped; a left
// press answered with HTCAPTION drags the window, since no window manager may be there to do it.
#include "engine/platform/common/Latin1.h"
#include "engine/platform/sdl/KeyMap.h"
#include "engine/platform/sdl/Pads.h"
#include "engine/platform/sdl/SdlState.h"
#include "engine/platform/sdl/Termination.h"

namespace plat::sdl {

namespace {

struct Target {
  HWND window = nullptr;
  Point origin;  // the window's screen position
};

Target TargetOf(HWND window) {
  std::lock_guard lock(S().mutex);
  NativeWindow* w = Live(window);
  if (w == nullptr || !w->enabled) return {};
  Target t{window, {}};
  SDL_GetWindowPosition(w->sdl, &t.origin.x, &t.origin.y);
  return t;
}

HWND WindowOf(uint32_t id) {
  std::lock_guard lock(S().mutex);
  return FindById(id);
}

void SetKey(int vk, bool down) {
  if (vk > 0 && vk < kVirtualKeyCount) S().keys[static_cast<size_t>(vk)] = down;
}

WPARAM MouseFlags() {
  const auto& k = S().keys;
  WPARAM flags = 0;
  if (k[VK_LBUTTON]) flags |= MK_LBUTTON;
  if (k[VK_RBUTTON]) flags |= MK_RBUTTON;
  if (k[VK_MBUTTON]) flags |= MK_MBUTTON;
  if (k[VK_SHIFT]) flags |= MK_SHIFT;
  if (k[VK_CONTROL]) flags |= MK_CONTROL;
  return flags;
}

void Post(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  PostMessage(window, message, wparam, lparam);
}

// The window a mouse event goes to (the capture holder first), with the pointer's screen
// position, which is the event window's position plus the event's own coordinates.
Target MouseTarget(uint32_t windowId, int x, int y, Point& screen) {
  Target source;
  {
    std::lock_guard lock(S().mutex);
    HWND window = FindById(windowId);
    if (NativeWindow* w = Live(window))
      SDL_GetWindowPosition(w->sdl, &source.origin.x, &source.origin.y);
    screen = {source.origin.x + x, source.origin.y + y};
    S().cursor = screen;
    source.window = S().capture ? S().capture : window;
  }
  return TargetOf(source.window);
}

// A dragged window goes where the pointer is now, less the point where it was taken. The
// event's own coordinates are no guide: they were measured against where the window stood when
// the event was made, and with events queued (a fast mouse, a busy moment) the window has moved
// since, so adding them to its present place would add the same offset again and again.
// Under the lock.
void PlaceDragged(NativeWindow& w) {
  int x = 0, y = 0;
  SDL_GetGlobalMouseState(&x, &y);
  SDL_SetWindowPosition(w.sdl, x - S().drag.grab.x, y - S().drag.grab.y);
}

void MouseMotion(const SDL_MouseMotionEvent& e) {
  Point screen;
  Target t = MouseTarget(e.windowID, e.x, e.y, screen);
  {
    std::lock_guard lock(S().mutex);
    if (NativeWindow* w = Live(S().drag.window)) {
      PlaceDragged(*w);
      return;
    }
  }
  if (t.window)
    Post(t.window, WM_MOUSEMOVE, MouseFlags(),
         MakeLParam(screen.x - t.origin.x, screen.y - t.origin.y));
}

struct Button {
  int vk;
  UINT down, up;
};

Button ButtonOf(uint8_t button) {
  switch (button) {
    case SDL_BUTTON_RIGHT:
      return {VK_RBUTTON, WM_RBUTTONDOWN, WM_RBUTTONUP};
    case SDL_BUTTON_MIDDLE:
      return {VK_MBUTTON, WM_MBUTTONDOWN, WM_MBUTTONUP};
    case SDL_BUTTON_LEFT:
      return {VK_LBUTTON, WM_LBUTTONDOWN, WM_LBUTTONUP};
    default:
      return {0, 0, 0};
  }
}

void MouseButton(const SDL_MouseButtonEvent& e) {
  Button b = ButtonOf(e.button);
  if (b.vk == 0) return;
  bool down = e.state == SDL_PRESSED;
  SetKey(b.vk, down);
  Point screen;
  Target t = MouseTarget(e.windowID, e.x, e.y, screen);
  if (!down && b.vk == VK_LBUTTON) {
    std::lock_guard lock(S().mutex);
    if (S().drag.window) {
      if (NativeWindow* w = Live(S().drag.window)) PlaceDragged(*w);
      S().drag = {};
      if (S().capture == nullptr) SDL_CaptureMouse(SDL_FALSE);
      return;
    }
  }
  if (t.window == nullptr) return;
  LPARAM at = MakeLParam(screen.x - t.origin.x, screen.y - t.origin.y);
  if (down) {
    SetActiveWindow(t.window);
    if (b.vk == VK_LBUTTON && GetCapture() == nullptr &&
        SendMessage(t.window, WM_NCHITTEST, 0, MakeLParam(screen.x, screen.y)) == HTCAPTION) {
      std::lock_guard lock(S().mutex);
      S().drag = {t.window, {screen.x - t.origin.x, screen.y - t.origin.y}};
      SDL_CaptureMouse(SDL_TRUE);
      return;
    }
  }
  Post(t.window, down ? b.down : b.up, MouseFlags(), at);
}

void Key(const SDL_KeyboardEvent& e) {
  bool down = e.state == SDL_PRESSED;
  int vk = VirtualKeyOf(e.keysym.sym);
  SetKey(vk, down);
  SetKey(SidedVirtualKeyOf(e.keysym.sym), down);
  HWND window = WindowOf(e.windowID);
  if (window == nullptr) window = GetActiveWindow();
  Target t = TargetOf(window);
  if (t.window == nullptr || vk == 0) return;
  LPARAM flags = down ? (e.repeat ? 0x40000001 : 1) : static_cast<LPARAM>(0xC0000001u);
  Post(t.window, down ? WM_KEYDOWN : WM_KEYUP, static_cast<WPARAM>(vk), flags);
  char ch = ControlCharOf(e.keysym.sym);
  if (down && ch != 0) Post(t.window, WM_CHAR, static_cast<uint8_t>(ch), 1);
}

void Text(const SDL_TextInputEvent& e) {
  HWND window = WindowOf(e.windowID);
  if (window == nullptr) window = GetActiveWindow();
  Target t = TargetOf(window);
  if (t.window == nullptr) return;
  for (char ch : common::Utf8ToLatin1(e.text)) Post(t.window, WM_CHAR, static_cast<uint8_t>(ch), 1);
}

// A new size from the system: a fresh surface and shape, and WM_SIZE when it changed.
void Resized(HWND window, int width, int height) {
  {
    std::lock_guard lock(S().mutex);
    NativeWindow* w = Live(window);
    if (w == nullptr) return;
    SDL_GetWindowSurface(w->sdl);
    ApplyRegion(*w);
    if (w->clientWidth == width && w->clientHeight == height) return;
    w->clientWidth = width;
    w->clientHeight = height;
  }
  SendMessage(window, WM_SIZE, SIZE_RESTORED, MakeLParam(width, height));
}

void WindowEvent(const SDL_WindowEvent& e) {
  HWND window = WindowOf(e.windowID);
  if (window == nullptr) return;
  switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE:
      if (TargetOf(window).window) Post(window, WM_CLOSE, 0, 0);
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      Post(window, WM_PAINT, 0, 0);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      Resized(window, e.data1, e.data2);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      common::Activate(window);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (GetActiveWindow() == window) {
        {
          std::lock_guard lock(S().mutex);
          S().active = nullptr;
        }
        SendMessage(window, WM_KILLFOCUS, 0, 0);
      }
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      if (!IsMinimized(window)) ShowWindow(window, Show::Minimized);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      if (IsMinimized(window)) ShowWindow(window, Show::Restore);
      break;
    default:
      break;
  }
}

void UserEvent(const SDL_UserEvent& e) {
  switch (e.code) {
    case kWake:
      S().wakePending = false;
      break;
    case kPresent:
      FlushPresents();
      break;
    case kTitle: {
      std::lock_guard lock(S().mutex);
      for (auto& w : S().windows) SDL_SetWindowTitle(w->sdl, w->title.c_str());
      break;
    }
  }
}

}  // namespace

void Translate(const SDL_Event& event) {
  if (IsPadEvent(event)) {
    // The ticks due before this input read the key state as it was.
    plat::CatchUpFrameThread();
    PadEvent(event);
    return;
  }
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The ticks due before this input read the key state as it was.
      plat::CatchUpFrameThread();
      break;
    default:
      break;
  }
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      Key(event.key);
      break;
    case SDL_TEXTINPUT:
      Text(event.text);
      break;
    case SDL_MOUSEMOTION:
      MouseMotion(event.motion);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      MouseButton(event.button);
      break;
    case SDL_WINDOWEVENT:
      WindowEvent(event.window);
      break;
    case SDL_QUIT:
      // The program catches the ending signals itself; any other quit SDL reports is the
      // system's request to end all the same.
      RequestTermination();
      break;
    default:
      if (event.type == S().wakeEvent) UserEvent(event.user);
      break;
  }
}

}  // namespace plat::sdl
