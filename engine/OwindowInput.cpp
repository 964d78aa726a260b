// The window procedure and input routing: keys and mouse buttons for the capturing or focused
// control, hover, window drags and aspect-keeping sizing. Each message's decoding is a row of
// the table in OwindowMessages.cpp.

#include <algorithm>

#include "controls/Ocontrol.h"
#include "engine/EngineGlobals.h"
#include "engine/Owindow.h"

using namespace plat;

namespace {

bool KeyDown(int vk) {
  return (GetAsyncKeyState(vk) & 0x8000) != 0;
}

// Keys, characters and the mouse, not the wake-up (a key-down with key code 0) that a window
// posts itself.
bool IsInput(UINT message, WPARAM wparam) {
  if (message == WM_KEYDOWN) return wparam != 0;
  return message == WM_KEYUP || message == WM_CHAR ||
         (message >= WM_MOUSEMOVE && message <= WM_MBUTTONUP);
}

bool IsMouseButton(int key) {
  return key == VK_LBUTTON || key == VK_RBUTTON || key == VK_MBUTTON;
}

int RelativeX(const OControl* control, int32_t x) {
  return static_cast<int>(x - control->Position.X);
}
int RelativeY(const OControl* control, int32_t y) {
  return static_cast<int>(y - control->Position.Y);
}

}  // namespace

LRESULT EngineWindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // Before the lock: the frame thread runs the ticks due and needs the lock for them.
  if (IsInput(message, wparam)) CatchUpBeforeInput();
  std::lock_guard lock(EngineLock);
  auto* window = static_cast<OWindow*>(GetUserData(hwnd));
  if (window == nullptr) return DefWindowProc(hwnd, message, wparam, lparam);
  return window->HandleMessage(hwnd, message, wparam, lparam);
}

LRESULT OWindow::OnDestroyMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  HotControl = nullptr;
  FocusControl = nullptr;
  if (IsLiveWindow(Owner)) Activate(Owner, false);
  if (Closing) return DefWindowProc(hwnd, message, wparam, lparam);
  Owner = nullptr;
  SetUserData(hwnd, nullptr);
  // The system is destroying the window already: Close must not ask it to again.
  Handle = nullptr;
  Close();
  return 0;
}

Point OWindow::ToLogical(int cx, int cy) const {
  if (ClientWidth <= 0 || ClientHeight <= 0) return {cx, cy};
  return {static_cast<int>(cx * LogicalWidth / ClientWidth),
          static_cast<int>(cy * LogicalHeight / ClientHeight)};
}

LRESULT OWindow::HitTestDrag(LPARAM lparam, HWND hwnd, UINT message, WPARAM wparam) {
  if (ClientWidth > 0 && ClientHeight > 0) {
    const Point c = ScreenToClient(hwnd, {SignedLo(lparam), SignedHi(lparam)});
    const int x = static_cast<int>(LogicalWidth / ClientWidth * c.x);
    const int y = static_cast<int>(LogicalHeight / ClientHeight * c.y);
    const bool inDragArea =
        x >= DragArea.left && x < DragArea.right && y >= DragArea.top && y < DragArea.bottom;
    const bool overControl = std::any_of(Controls.begin(), Controls.end(), [&](OControl* c) {
      return OGraph::IsLive(c) && c->HitTest(RelativeX(c, x), RelativeY(c, y));
    });
    if (inDragArea && !overControl) return HTCAPTION;
  }
  return DefWindowProc(hwnd, message, wparam, lparam);
}

void OWindow::KeepAspect(WPARAM edge, Rect& proposed) const {
  int w = std::max(proposed.Width() - (OuterWidth - ClientWidth), 100);
  int h = std::max(proposed.Height() - (OuterHeight - ClientHeight), 100);
  if (static_cast<double>(w) / h > static_cast<double>(ClientWidth) / ClientHeight) {
    h = static_cast<int>(w * LogicalHeight / LogicalWidth);
  } else {
    w = static_cast<int>(h * LogicalWidth / LogicalHeight);
  }
  Rect outer{0, 0, w, h};
  AdjustWindowRect(outer, StyleFlags);
  const int W = outer.Width();
  const int H = outer.Height();
  switch (edge) {
    case WMSZ_LEFT:
    case WMSZ_BOTTOMLEFT:
      proposed.left = proposed.right - W;
      proposed.bottom = proposed.top + H;
      break;
    case WMSZ_RIGHT:
    case WMSZ_BOTTOM:
    case WMSZ_BOTTOMRIGHT:
      proposed.right = proposed.left + W;
      proposed.bottom = proposed.top + H;
      break;
    case WMSZ_TOP:
    case WMSZ_TOPLEFT:
      proposed.left = proposed.right - W;
      proposed.top = proposed.bottom - H;
      break;
    case WMSZ_TOPRIGHT:
      proposed.right = proposed.left + W;
      proposed.top = proposed.bottom - H;
      break;
    default:
      break;
  }
}

void OWindow::OnCaptureLost() {
  SetHotControl(nullptr);
}

void OWindow::OnMouseMove(int32_t x, int32_t y) {
  TrackPointer(x, y);
}

void OWindow::RefreshHover() {
  if (Handle == nullptr) return;
  const Point p = CursorPosition();
  TrackPointer(p.x, p.y);
}

// The capturing control hears every move. When the move takes the pointer off it without a held
// button it lets the capture go, and the control now under the pointer takes it in the same move:
// a pointer that jumps from one control onto another (a touchpad, a tablet, a remote desktop, a
// fast flick) is over the new one at once.
void OWindow::TrackPointer(int32_t x, int32_t y) {
  if (HotControl != nullptr) {
    HotControl->OnMouseMove(RelativeX(HotControl, x), RelativeY(HotControl, y));
    if (HotControl != nullptr) return;
  }
  for (size_t i = 0; i < Controls.size() && HotControl == nullptr; ++i) {
    OControl* control = Controls[i];
    if (!OGraph::IsLive(control)) continue;
    const int rx = RelativeX(control, x);
    const int ry = RelativeY(control, y);
    if (control->HitTest(rx, ry)) control->OnMouseMove(rx, ry);
  }
}

bool OWindow::ClipboardChord(int key) {
  const bool shift = KeyDown(VK_SHIFT);
  const bool ctrl = KeyDown(VK_CONTROL);
  const bool insert = KeyDown(VK_INSERT);
  OControl* target = HotControl != nullptr ? HotControl : FocusControl;
  if ((shift && insert) || (ctrl && key == 'V')) {
    if (target != nullptr) target->Paste();
  } else if ((ctrl && insert) || (ctrl && key == 'C')) {
    if (target != nullptr) target->Copy();
  } else if (ctrl && key == 'X') {
    if (target != nullptr) target->Cut();
  } else {
    return false;
  }
  return true;
}

void OWindow::OnKeyDown(int key, int32_t x, int32_t y) {
  if (ClipboardChord(key)) return;
  if (IsMouseButton(key)) {
    // Whatever motion came before (none, or one jump), the press is where the pointer is now.
    TrackPointer(x, y);
    if (HotControl != nullptr) {
      HotControl->OnKeyDown(key, RelativeX(HotControl, x), RelativeY(HotControl, y));
    }
  } else if (FocusControl != nullptr) {
    FocusControl->OnKeyDown(key, RelativeX(FocusControl, x), RelativeY(FocusControl, y));
  } else if (key == VK_TAB) {
    FocusNextControl();
  }
}

void OWindow::OnKeyUp(int key, int32_t x, int32_t y) {
  if (IsMouseButton(key)) {
    // A release goes to the capturing control alone; it first learns whether the pointer is
    // still over it, so that a release after a jump off it does not click.
    if (HotControl != nullptr) {
      HotControl->OnMouseMove(RelativeX(HotControl, x), RelativeY(HotControl, y));
    }
    if (HotControl != nullptr) {
      HotControl->OnKeyUp(key, RelativeX(HotControl, x), RelativeY(HotControl, y));
    }
  } else if (FocusControl != nullptr) {
    FocusControl->OnKeyUp(key, RelativeX(FocusControl, x), RelativeY(FocusControl, y));
  }
}

void OWindow::OnChar(char ch) {
  if (FocusControl != nullptr) FocusControl->OnChar(ch);
}

void OWindow::SetHotControl(OControl* control) {
  if (control == HotControl) return;
  OControl* previous = HotControl;
  if (previous != nullptr && OGraph::IsLive(previous)) previous->OnHotChanged(control);
  HotControl = control;
  if (Handle != nullptr) {
    // Capturing again would tell this window it lost the capture.
    if (control != nullptr && GetCapture() != Handle) SetCapture(Handle);
    if (control == nullptr && GetCapture() == Handle) ReleaseCapture();
  }
  if (control != nullptr) control->OnHotChanged(control);
}

void OWindow::SetFocusControl(OControl* control) {
  if (control != nullptr && !control->Focusable) return;
  if (control == FocusControl) return;
  OControl* previous = FocusControl;
  if (previous != nullptr && OGraph::IsLive(previous)) previous->OnFocusChanged(control);
  FocusControl = control;
  if (control != nullptr) control->OnFocusChanged(control);
}

void OWindow::FocusNextControl() {
  size_t start = 0;
  if (FocusControl != nullptr && OGraph::IsLive(FocusControl)) {
    OGraph* top = FocusControl;
    while (OGraph::IsLive(top->Parent)) top = top->Parent;
    auto place = std::find_if(Controls.begin(), Controls.end(),
                              [&](OControl* c) { return static_cast<OGraph*>(c) == top; });
    if (place != Controls.end()) start = static_cast<size_t>(place - Controls.begin()) + 1;
  }
  for (size_t i = start; i < Controls.size(); ++i) {
    if (OGraph::IsLive(Controls[i]) && Controls[i]->Focusable) {
      SetFocusControl(Controls[i]);
      return;
    }
  }
  SetFocusControl(nullptr);
}

void OWindow::PostWakeUp() {
  if (Handle != nullptr) plat::PostMessage(Handle, plat::WM_KEYDOWN, 0, 0);
}
