// Windows on Win32: one window class, "Engine Window", whose procedure hands every message of a
// finished window to the procedure the engine gave, with the layer's handle in place of the
// system's. Region, placement, activation, capture and keys are Win32's own.
#include <algorithm>

#include "engine/platform/win32/Ending.h"
#include "engine/platform/win32/Pads.h"
#include "engine/platform/win32/Win32State.h"

namespace {
// Outside the layer's namespace, where HWND is the system's.
const HWND kNotTopmost = HWND_NOTOPMOST;
}  // namespace

namespace plat {
using win32::S;
using win32::SystemHandle;

namespace win32 {

State& S() {
  static State state;
  return state;
}

NativeWindow* LiveLocked(HWND window) {
  if (window == nullptr) return nullptr;
  for (const auto& w : S().windows) {
    if (w.get() == window) return w->live && w->hwnd != nullptr ? w.get() : nullptr;
  }
  return nullptr;
}

::HWND SystemHandle(HWND window) {
  std::lock_guard lock(S().mutex);
  NativeWindow* w = LiveLocked(window);
  return w ? w->hwnd : nullptr;
}

HWND FromSystem(::HWND hwnd) {
  if (hwnd == nullptr) return nullptr;
  std::lock_guard lock(S().mutex);
  for (const auto& w : S().windows) {
    if (w->live && w->hwnd == hwnd) return w.get();
  }
  return nullptr;
}

DWORD StyleFor(int32_t style) {
  DWORD s = WS_POPUP | WS_OVERLAPPEDWINDOW;
  if (style & kStyleNoCaption) s &= ~static_cast<DWORD>(WS_CAPTION | WS_SYSMENU);
  if (style & kStyleNoSizing) s &= ~static_cast<DWORD>(WS_THICKFRAME);
  if (style & kStyleThinFrame) s |= (style & kStyleNoCaption) ? WS_DLGFRAME : WS_BORDER;
  return s;
}

namespace {

// The system window is gone: let go of what the record held for it.
void Forget(NativeWindow& w) {
  std::lock_guard lock(S().mutex);
  if (w.draw != nullptr) ::DrawDibClose(w.draw);
  if (w.dc != nullptr) ::ReleaseDC(w.hwnd, w.dc);
  if (w.brush != nullptr) ::DeleteObject(w.brush);
  w.draw = nullptr;
  w.dc = nullptr;
  w.brush = nullptr;
  w.hwnd = nullptr;
  w.live = false;
}

LRESULT CALLBACK ClassProc(::HWND hwnd, ::UINT message, ::WPARAM wparam, ::LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* record =
        static_cast<NativeWindow*>(reinterpret_cast<CREATESTRUCTA*>(lparam)->lpCreateParams);
    ::SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(record));
    std::lock_guard lock(S().mutex);
    record->hwnd = hwnd;
  }
  auto* w = reinterpret_cast<NativeWindow*>(::GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  // The procedure is set once, on this thread, after the window is made.
  if (message == PresentMessage()) {
    FlushPresents();
    return 0;
  }
  // The program never holds a session's end up; once it is sure, the process may end as soon
  // as this returns, so the program's handler runs here.
  if (message == WM_QUERYENDSESSION) return TRUE;
  if (message == WM_ENDSESSION) {
    if (wparam) EndSessionNow();
    return 0;
  }
  WndProc proc = w != nullptr && w->live ? w->proc : nullptr;
  ::LRESULT result =
      proc ? proc(w, message, wparam, lparam) : ::DefWindowProcA(hwnd, message, wparam, lparam);
  // The engine paints from its frame buffer without BeginPaint; what it painted is valid.
  if (message == WM_PAINT) ::ValidateRect(hwnd, nullptr);
  if (message == WM_NCDESTROY && w != nullptr) Forget(*w);
  return result;
}

bool EnsureClass() {
  static const bool registered = [] {
    HINSTANCE instance = ::GetModuleHandleA(nullptr);
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.style = CS_OWNDC;
    wc.lpfnWndProc = ClassProc;
    wc.hInstance = instance;
    wc.hIcon = ::LoadIconA(instance, "LARGEICON");
    wc.hIconSm = ::LoadIconA(instance, "SMALLICON");
    wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = kClassName;
    return ::RegisterClassExA(&wc) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
  }();
  return registered;
}

}  // namespace
}  // namespace win32

bool AdjustWindowRect(Rect& client, int32_t style) {
  RECT r{client.left, client.top, client.right, client.bottom};
  if (!::AdjustWindowRect(&r, win32::StyleFor(style), FALSE)) return false;
  client = {r.left, r.top, r.right, r.bottom};
  return true;
}

HWND CreateWindow(const WindowParams& params) {
  if (!win32::EnsureClass()) return nullptr;
  const DWORD style = win32::StyleFor(params.style);
  RECT outer{0, 0, std::max(1, params.clientWidth), std::max(1, params.clientHeight)};
  ::AdjustWindowRect(&outer, style, FALSE);
  NativeWindow* record = nullptr;
  {
    std::lock_guard lock(S().mutex);
    S().windows.push_back(std::make_unique<NativeWindow>());
    record = S().windows.back().get();
    if (S().uiThread == 0) S().uiThread = ::GetCurrentThreadId();
  }
  ::HWND hwnd =
      ::CreateWindowExA(0, win32::kClassName, params.title.c_str(), style | WS_SYSMENU, 0, 0,
                        outer.right - outer.left, outer.bottom - outer.top,
                        SystemHandle(params.owner), nullptr, ::GetModuleHandleA(nullptr), record);
  std::lock_guard lock(S().mutex);
  if (hwnd == nullptr) {
    record->live = false;
    return nullptr;
  }
  record->dc = ::GetDC(hwnd);
  record->draw = ::DrawDibOpen();
  record->brush = ::CreateSolidBrush(params.background);
  record->proc = params.proc;
  return record;
}

void DestroyWindow(HWND window) {
  if (::HWND hwnd = SystemHandle(window)) ::DestroyWindow(hwnd);
}

bool IsWindow(HWND window) {
  return SystemHandle(window) != nullptr;
}

Rect GetClientRect(HWND window) {
  RECT r{};
  if (::HWND hwnd = SystemHandle(window)) ::GetClientRect(hwnd, &r);
  return {r.left, r.top, r.right, r.bottom};
}

Rect GetWindowRect(HWND window) {
  RECT r{};
  if (::HWND hwnd = SystemHandle(window)) ::GetWindowRect(hwnd, &r);
  return {r.left, r.top, r.right, r.bottom};
}

void SetWindowRoundRegion(HWND window, Rect r, int cw, int ch) {
  ::HWND hwnd = SystemHandle(window);
  if (hwnd == nullptr) return;
  // A window region counts from the window's corner, the layer's from the client area's.
  POINT client{0, 0};
  RECT outer{};
  ::ClientToScreen(hwnd, &client);
  ::GetWindowRect(hwnd, &outer);
  const int dx = client.x - outer.left, dy = client.y - outer.top;
  HRGN region = ::CreateRoundRectRgn(r.left + dx, r.top + dy, r.right + dx, r.bottom + dy, cw, ch);
  // The system owns the region from here on, also when the call fails.
  if (region != nullptr) ::SetWindowRgn(hwnd, region, TRUE);
}

void MoveWindow(HWND window, int x, int y) {
  if (::HWND hwnd = SystemHandle(window)) {
    ::SetWindowPos(hwnd, kNotTopmost, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

void ResizeClient(HWND window, int w, int h) {
  ::HWND hwnd = SystemHandle(window);
  if (hwnd == nullptr) return;
  RECT r{0, 0, std::max(1, w), std::max(1, h)};
  ::AdjustWindowRectEx(&r, static_cast<DWORD>(::GetWindowLongA(hwnd, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(::GetWindowLongA(hwnd, GWL_EXSTYLE)));
  ::SetWindowPos(hwnd, kNotTopmost, 0, 0, r.right - r.left, r.bottom - r.top,
                 SWP_NOMOVE | SWP_NOACTIVATE);
}

void ShowWindow(HWND window, Show how) {
  ::HWND hwnd = SystemHandle(window);
  if (hwnd == nullptr) return;
  const bool wasVisible = ::IsWindowVisible(hwnd);
  switch (how) {
    case Show::Hide:
      ::ShowWindow(hwnd, SW_HIDE);
      return;
    case Show::Minimized:
      ::ShowWindow(hwnd, SW_MINIMIZE);
      return;
    case Show::Restore:
      ::ShowWindow(hwnd, SW_RESTORE);
      break;
    case Show::Normal:
      ::ShowWindow(hwnd, SW_SHOWNORMAL);
      break;
  }
  if (wasVisible) return;
  // What was presented while the window was hidden never reached it: the window paints its
  // whole frame at once (WM_PAINT, sent before the show returns, without erasing first), so the
  // system composes the window with its picture rather than a blank background.
  ::RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOERASE);
}

bool IsMinimized(HWND window) {
  ::HWND hwnd = SystemHandle(window);
  return hwnd != nullptr && ::IsIconic(hwnd);
}

void EnableWindow(HWND window, bool enable) {
  if (::HWND hwnd = SystemHandle(window)) ::EnableWindow(hwnd, enable ? TRUE : FALSE);
}

bool IsWindowEnabled(HWND window) {
  ::HWND hwnd = SystemHandle(window);
  return hwnd != nullptr && ::IsWindowEnabled(hwnd);
}

void SetActiveWindow(HWND window) {
  if (::HWND hwnd = SystemHandle(window)) {
    ::SetActiveWindow(hwnd);
    ::SetFocus(hwnd);
  }
}

HWND GetActiveWindow() {
  return win32::FromSystem(::GetActiveWindow());
}

void PlaceBehind(HWND window, HWND front) {
  ::HWND back = SystemHandle(window), ahead = SystemHandle(front);
  if (back == nullptr || ahead == nullptr) return;
  ::SetWindowPos(back, ahead, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOSENDCHANGING);
}

bool SetWindowTitle(HWND window, const std::string& title, uint32_t timeoutMs) {
  ::HWND hwnd = SystemHandle(window);
  if (hwnd == nullptr) return false;
  DWORD_PTR result = 0;
  return ::SendMessageTimeoutA(hwnd, WM_SETTEXT, 0, reinterpret_cast<::LPARAM>(title.c_str()),
                               SMTO_NORMAL, timeoutMs, &result) != 0;
}

std::string GetWindowTitle(HWND window) {
  ::HWND hwnd = SystemHandle(window);
  if (hwnd == nullptr) return {};
  std::string title(static_cast<size_t>(::GetWindowTextLengthA(hwnd)) + 1, '\0');
  title.resize(
      static_cast<size_t>(::GetWindowTextA(hwnd, title.data(), static_cast<int>(title.size()))));
  return title;
}

void SetUserData(HWND window, void* data) {
  std::lock_guard lock(S().mutex);
  if (NativeWindow* w = win32::LiveLocked(window)) w->userData = data;
}

void* GetUserData(HWND window) {
  std::lock_guard lock(S().mutex);
  NativeWindow* w = win32::LiveLocked(window);
  return w ? w->userData : nullptr;
}

void SetCapture(HWND window) {
  if (::HWND hwnd = SystemHandle(window)) ::SetCapture(hwnd);
}

void ReleaseCapture() {
  ::ReleaseCapture();
}

HWND GetCapture() {
  return win32::FromSystem(::GetCapture());
}

Point GetCursorPos(HWND window) {
  POINT p{};
  ::GetCursorPos(&p);
  return ScreenToClient(window, {p.x, p.y});
}

Point ScreenToClient(HWND window, Point screen) {
  POINT p{screen.x, screen.y};
  if (::HWND hwnd = SystemHandle(window)) ::ScreenToClient(hwnd, &p);
  return {p.x, p.y};
}

int16_t GetAsyncKeyState(int vk) {
  if (vk <= 0 || vk >= kVirtualKeyCount) return 0;
  // The system's key state knows nothing of XInput pads.
  if (IsPadKey(vk)) return win32::PadKeyDown(vk) ? static_cast<int16_t>(0x8000) : 0;
  return static_cast<int16_t>(::GetAsyncKeyState(vk));
}

Size GetScreenSize() {
  return {::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
}

Rect GetWorkArea(HWND) {
  RECT area{};
  if (!::SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0)) {
    const Size screen = GetScreenSize();
    return {0, 0, screen.cx, screen.cy};
  }
  return {area.left, area.top, area.right, area.bottom};
}

bool HasDisplay() {
  return ::GetSystemMetrics(SM_CXSCREEN) > 0;
}

int RefreshRate(HWND window) {
  ::HWND hwnd = SystemHandle(window);
  if (hwnd == nullptr) return 0;
  ::HDC dc = ::GetDC(hwnd);
  const int rate = dc != nullptr ? ::GetDeviceCaps(dc, VREFRESH) : 0;
  if (dc != nullptr) ::ReleaseDC(hwnd, dc);
  // 0 and 1 stand for the display's default rate, which the system does not name.
  return rate > 1 ? rate : 0;
}

// The class carries the icons already; a window that asks gets them set on itself as well, so
// that a window made before the class had them (or by another class) shows them too.
bool SetProgramIcon(HWND window) {
  ::HWND hwnd = SystemHandle(window);
  if (hwnd == nullptr) return false;
  HINSTANCE instance = ::GetModuleHandleA(nullptr);
  ::HICON largeIcon = ::LoadIconA(instance, "LARGEICON");
  ::HICON smallIcon = ::LoadIconA(instance, "SMALLICON");
  if (largeIcon == nullptr && smallIcon == nullptr) return false;
  if (largeIcon != nullptr)
    ::SendMessageA(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(largeIcon));
  if (smallIcon != nullptr)
    ::SendMessageA(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
  return true;
}

}  // namespace plat
