// Input as the system would deliver it: key states, the translated key messages for the
// active window, mouse messages in client coordinates, the hit-test question before a left
// press and the window drag it may start. Disabled windows receive no input.
#include <cctype>

#include "engine/platform/common/Rects.h"
#include "engine/platform/headless/State.h"

namespace plat {
using headless::detail::Live;
using headless::detail::S;

// Codes outside 0..kVirtualKeyCount-1 read as up. A held key reports only the high bit 0x8000,
// which is negative as an int16_t; there is no "pressed since the last call" bit.
int16_t GetAsyncKeyState(int vk) {
  if (vk < 0 || vk >= kVirtualKeyCount) return 0;
  std::lock_guard lock(S().mutex);
  return S().keys[static_cast<size_t>(vk)] ? static_cast<int16_t>(0x8000) : 0;
}

// Subtracts the client origin, which is the outer corner plus the frame insets. An unknown window
// gets the point back unchanged. Example: outer left 100 with a sizing frame (inset 4) gives
// origin x 104, so screen x 110 becomes client x 6.
Point ScreenToClient(HWND window, Point screen) {
  std::lock_guard lock(S().mutex);
  NativeWindow* w = Live(window);
  if (w == nullptr) return screen;
  Point origin = headless::detail::ClientOrigin(*w);
  return {screen.x - origin.x, screen.y - origin.y};
}

void SetCapture(HWND window) {
  common::TakeCapture(window);
}

void ReleaseCapture() {
  common::DropCapture();
}

}  // namespace plat

namespace headless {
using detail::Live;
using detail::S;
using namespace plat;

namespace {

// The virtual key that tracks a mouse button in the key state, with that button's down and up
// messages.
struct ButtonMessages {
  int vk;
  UINT down, up;
};

// 2 is the right button and 4 the middle one. Any other number, including the 1 that Click passes,
// means the left button.
ButtonMessages ButtonOf(int button) {
  switch (button) {
    case 2:
      return {VK_RBUTTON, WM_RBUTTONDOWN, WM_RBUTTONUP};
    case 4:
      return {VK_MBUTTON, WM_MBUTTONDOWN, WM_MBUTTONUP};
    default:
      return {VK_LBUTTON, WM_LBUTTONDOWN, WM_LBUTTONUP};
  }
}

// Builds the MK_ flags of a mouse message from the current key state; the caller holds the mutex.
// Only these five keys add flags.
WPARAM MouseFlagsLocked() {
  const auto& keys = S().keys;
  WPARAM flags = 0;
  if (keys[VK_LBUTTON]) flags |= MK_LBUTTON;
  if (keys[VK_RBUTTON]) flags |= MK_RBUTTON;
  if (keys[VK_MBUTTON]) flags |= MK_MBUTTON;
  if (keys[VK_SHIFT]) flags |= MK_SHIFT;
  if (keys[VK_CONTROL]) flags |= MK_CONTROL;
  return flags;
}

// Moves the pointer to client (x, y) of `window`; returns its screen position.
Point PointerToLocked(NativeWindow& w, int x, int y) {
  Point origin = detail::ClientOrigin(w);
  S().cursor = {origin.x + x, origin.y + y};
  return S().cursor;
}

// The window a mouse message at screen point p goes to: the capture holder, else the window
// under the pointer when p is inside its region. Null when it takes no input.
HWND MouseTargetLocked(HWND window, Point p) {
  // With a capture holder, that window gets every mouse message wherever the pointer is. It must
  // still be live and enabled.
  HWND target = S().capture ? S().capture : window;
  NativeWindow* w = Live(target);
  if (w == nullptr || !w->enabled) return nullptr;
  // The capture holder skips the client-rect and region tests, so its coordinates may lie outside
  // its client area or be negative.
  if (target == S().capture) return target;
  Point origin = detail::ClientOrigin(*w);
  int cx = p.x - origin.x, cy = p.y - origin.y;
  if (!common::Contains({0, 0, w->clientWidth, w->clientHeight}, cx, cy)) return nullptr;
  if (w->hasRegion && !w->region.Contains(cx, cy)) return nullptr;
  return target;
}

void PostMouseLocked(HWND target, UINT message, Point p) {
  // The target must be live, which callers ensure by getting it from MouseTargetLocked under the
  // same lock. The LPARAM carries the point relative to the target's own client origin.
  Point origin = detail::ClientOrigin(*Live(target));
  detail::QueueLocked(
      S(), {target, message, MouseFlagsLocked(), MakeLParam(p.x - origin.x, p.y - origin.y)});
}

// Letters follow shift. Top-row digits give a character only without shift. Numpad digits ignore
// shift. A 0 result means no WM_CHAR is queued. Example: VK_A + 2 with shift held gives 'C'.
char CharOf(int vk, bool shift) {
  if (vk >= VK_A && vk < VK_A + 26) return static_cast<char>((shift ? 'A' : 'a') + (vk - VK_A));
  if (vk >= VK_0 && vk < VK_0 + 10 && !shift) return static_cast<char>('0' + (vk - VK_0));
  if (vk >= VK_NUMPAD0 && vk < VK_NUMPAD0 + 10) return static_cast<char>('0' + (vk - VK_NUMPAD0));
  switch (vk) {
    case VK_SPACE:
      return ' ';
    case VK_RETURN:
      return '\r';
    case VK_BACK:
      return '\b';
    case VK_TAB:
      return '\t';
    case VK_ESCAPE:
      return 27;
    default:
      return 0;
  }
}

// The active window when it takes input, else null.
HWND KeyTargetLocked() {
  NativeWindow* w = Live(S().active);
  return w && w->enabled ? S().active : nullptr;
}

}  // namespace

// Changes only the key state; no message is queued.
void SetKeyDown(int vk, bool down) {
  if (vk < 0 || vk >= kVirtualKeyCount) return;
  detail::RunInputStep();
  std::lock_guard lock(S().mutex);
  S().keys[static_cast<size_t>(vk)] = down;
}

void PressKey(int vk) {
  // The ticks due before the key goes down run first, as before any input.
  detail::RunInputStep();
  std::lock_guard lock(S().mutex);
  // A key pressed again before its release is the keyboard's auto-repeat (bit 30).
  const bool repeat = vk >= 0 && vk < kVirtualKeyCount && S().keys[static_cast<size_t>(vk)];
  if (vk >= 0 && vk < kVirtualKeyCount) S().keys[static_cast<size_t>(vk)] = true;
  HWND target = KeyTargetLocked();
  if (target == nullptr) return;
  // The low bits hold a repeat count of 1, and bit 30 is set for an auto-repeat.
  detail::QueueLocked(S(), {target, WM_KEYDOWN, static_cast<WPARAM>(vk), repeat ? 0x40000001 : 1});
  char ch = CharOf(vk, S().keys[VK_SHIFT]);
  // The cast to uint8_t keeps characters above 127 from being sign-extended into the WPARAM.
  if (ch != 0) detail::QueueLocked(S(), {target, WM_CHAR, static_cast<uint8_t>(ch), 1});
}

void ReleaseKey(int vk) {
  // SetKeyDown takes the lock itself, so it runs before the lock here. The key reads as up even
  // when no window gets the WM_KEYUP.
  SetKeyDown(vk, false);
  std::lock_guard lock(S().mutex);
  HWND target = KeyTargetLocked();
  if (target == nullptr) return;
  // 0xC0000001 means a repeat count of 1, bit 30 (the key was down) and bit 31 (it is being
  // released).
  detail::QueueLocked(
      S(), {target, WM_KEYUP, static_cast<WPARAM>(vk), static_cast<LPARAM>(0xC0000001u)});
}

// Queues only a character. It runs no input step and leaves the key state alone.
void TypeChar(char ch) {
  std::lock_guard lock(S().mutex);
  HWND target = KeyTargetLocked();
  if (target == nullptr) return;
  detail::QueueLocked(S(), {target, WM_CHAR, static_cast<uint8_t>(ch), 1});
}

void MouseMove(HWND window, int x, int y) {
  std::lock_guard lock(S().mutex);
  NativeWindow* w = Live(window);
  if (w == nullptr) return;
  Point p = PointerToLocked(*w, x, y);
  // During a caption drag, the dragged window's outer rect follows the pointer with the grab
  // offset and size kept, and no WM_MOUSEMOVE is queued. Example: grab (10, 5) and pointer (300,
  // 200) put the outer corner at (290, 195).
  if (NativeWindow* dragged = Live(S().drag.window)) {
    Point grab = S().drag.grab;
    int width = dragged->outer.Width(), height = dragged->outer.Height();
    dragged->outer = {p.x - grab.x, p.y - grab.y, p.x - grab.x + width, p.y - grab.y + height};
    return;
  }
  if (HWND target = MouseTargetLocked(window, p)) PostMouseLocked(target, WM_MOUSEMOVE, p);
}

void MouseDown(HWND window, int button, int x, int y) {
  ButtonMessages b = ButtonOf(button);
  HWND target = nullptr;
  Point p;
  {
    std::lock_guard lock(S().mutex);
    NativeWindow* w = Live(window);
    if (w == nullptr) return;
    p = PointerToLocked(*w, x, y);
    // The button reads as down even when the press reaches no window.
    S().keys[static_cast<size_t>(b.vk)] = true;
    target = MouseTargetLocked(window, p);
    if (target == nullptr) return;
  }
  SetActiveWindow(target);
  // A left press with no capture asks the target's WM_NCHITTEST with screen coordinates. HTCAPTION
  // starts a drag that records the pointer's offset from the outer corner, and no WM_LBUTTONDOWN
  // is posted.
  if (b.vk == VK_LBUTTON && GetCapture() == nullptr &&
      SendMessage(target, WM_NCHITTEST, 0, MakeLParam(p.x, p.y)) == HTCAPTION) {
    std::lock_guard lock(S().mutex);
    // The window may have been destroyed while the message was handled, so it is looked up again.
    if (NativeWindow* w = Live(target))
      S().drag = {target, {p.x - w->outer.left, p.y - w->outer.top}};
    return;
  }
  std::lock_guard lock(S().mutex);
  if (Live(target)) PostMouseLocked(target, b.down, p);
}

void MouseUp(HWND window, int button, int x, int y) {
  ButtonMessages b = ButtonOf(button);
  std::lock_guard lock(S().mutex);
  NativeWindow* w = Live(window);
  if (w == nullptr) return;
  Point p = PointerToLocked(*w, x, y);
  S().keys[static_cast<size_t>(b.vk)] = false;
  // Releasing the left button ends a drag. The key state was already cleared above.
  if (b.vk == VK_LBUTTON && S().drag.window) {
    S().drag = {};  // the drag swallows the release
    return;
  }
  if (HWND target = MouseTargetLocked(window, p)) PostMouseLocked(target, b.up, p);
}

void Click(HWND window, int x, int y) {
  // Moves the pointer only when it is elsewhere, so a click in place queues no WM_MOUSEMOVE.
  Point now = GetCursorPos(window);
  if (now.x != x || now.y != y) MouseMove(window, x, y);
  MouseDown(window, 1, x, y);
  MouseUp(window, 1, x, y);
}

void RequestClose(HWND window) {
  std::lock_guard lock(S().mutex);
  NativeWindow* w = Live(window);
  // WM_CLOSE is queued, not sent, and a disabled window gets none.
  if (w && w->enabled) detail::QueueLocked(S(), {window, WM_CLOSE, 0, 0});
}

// WM_SIZING lets the window procedure edit the proposed rect. The window's left and top come from
// the edited rect, and the client size is its size minus the insets. Example: a sizing captioned
// window given 320 by 263 gets a 312 by 236 client.
void DragEdge(HWND window, int edge, plat::Rect proposedOuter) {
  {
    std::lock_guard lock(S().mutex);
    NativeWindow* w = Live(window);
    if (w == nullptr || !w->enabled) return;
  }
  plat::Rect rect = proposedOuter;
  SendMessage(window, WM_SIZING, static_cast<WPARAM>(edge), reinterpret_cast<LPARAM>(&rect));
  int width = 0, height = 0;
  {
    std::lock_guard lock(S().mutex);
    NativeWindow* w = Live(window);
    if (w == nullptr) return;
    plat::Rect insets = detail::Insets(w->style);
    w->outer.left = rect.left;
    w->outer.top = rect.top;
    // SetClientSizeLocked clamps a negative size to 0, so a rect smaller than the frame gives an
    // empty client area.
    detail::SetClientSizeLocked(*w, rect.Width() - insets.left - insets.right,
                                rect.Height() - insets.top - insets.bottom);
    width = w->clientWidth;
    height = w->clientHeight;
  }
  SendMessage(window, WM_SIZE, SIZE_RESTORED, MakeLParam(width, height));
}

}  // namespace headless
