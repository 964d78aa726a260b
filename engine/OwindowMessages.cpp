// The window's answer to each system message, one table row per message. A handler that answers
// a message itself returns its result; otherwise the system's default handling follows.

#include <optional>

#include "engine/Owindow.h"

using namespace plat;

struct OWindowMessages {
  struct Message {
    HWND hwnd;
    UINT id;
    WPARAM wparam;
    LPARAM lparam;
  };
  using Answer = std::optional<LRESULT>;
  using Handler = Answer (*)(OWindow&, const Message&);

  static Answer Destroy(OWindow& w, const Message& m) {
    return w.OnDestroyMessage(m.hwnd, m.id, m.wparam, m.lparam);
  }
  static Answer Size(OWindow& w, const Message& m) {
    if (m.wparam == SIZE_RESTORED) w.ResizeBuffers();
    return std::nullopt;
  }
  template <bool focused>
  static Answer Focus(OWindow& w, const Message&) {
    w.HasFocus = focused;
    return std::nullopt;
  }
  static Answer Paint(OWindow& w, const Message&) {
    if (!w.DrawingOpen && w.FrameBuffer.Empty()) return std::nullopt;
    w.Paint();
    return 0;
  }
  static Answer Close(OWindow& w, const Message&) {
    bool allow = true;
    if (!w.Closing) w.OnClose(allow);
    return allow ? Answer() : Answer(0);
  }
  // Every repaint clears the whole frame to the background first.
  static Answer EraseBackground(OWindow&, const Message&) { return 1; }
  static Answer HitTest(OWindow& w, const Message& m) {
    return w.HitTestDrag(m.lparam, m.hwnd, m.id, m.wparam);
  }
  static Answer KeyDown(OWindow& w, const Message& m) {
    const Point p = w.CursorPosition();
    // Bit 30: the key was already down, so this press is the keyboard's auto-repeat.
    w.KeyRepeat = (static_cast<uint32_t>(m.lparam) & 0x40000000u) != 0;
    w.OnKeyDown(static_cast<int>(m.wparam), p.x, p.y);
    w.KeyRepeat = false;
    return std::nullopt;
  }
  static Answer KeyUp(OWindow& w, const Message& m) {
    const Point p = w.CursorPosition();
    w.OnKeyUp(static_cast<int>(m.wparam), p.x, p.y);
    return std::nullopt;
  }
  static Answer Char(OWindow& w, const Message& m) {
    w.OnChar(static_cast<char>(m.wparam & 0xFF));
    return std::nullopt;
  }
  static Answer MouseMove(OWindow& w, const Message& m) {
    const Point p = w.ToLogical(LoWord(m.lparam), HiWord(m.lparam));
    w.OnMouseMove(p.x, p.y);
    return std::nullopt;
  }
  // A mouse button is a key to the window: down or up at the pointer's logical position.
  template <int key, bool down>
  static Answer Button(OWindow& w, const Message& m) {
    const Point p = w.ToLogical(LoWord(m.lparam), HiWord(m.lparam));
    if (down) {
      w.OnKeyDown(key, p.x, p.y);
    } else {
      w.OnKeyUp(key, p.x, p.y);
    }
    return std::nullopt;
  }
  static Answer Sizing(OWindow& w, const Message& m) {
    if (m.lparam != 0) w.KeepAspect(m.wparam, *reinterpret_cast<Rect*>(m.lparam));
    return std::nullopt;
  }
  static Answer CaptureChanged(OWindow& w, const Message&) {
    w.OnCaptureLost();
    return std::nullopt;
  }
};

namespace {

using M = OWindowMessages;

struct Route {
  UINT message;
  M::Handler handler;
};

constexpr Route Routes[] = {
    {WM_DESTROY, &M::Destroy},
    {WM_SIZE, &M::Size},
    {WM_SETFOCUS, &M::Focus<true>},
    {WM_KILLFOCUS, &M::Focus<false>},
    {WM_PAINT, &M::Paint},
    {WM_CLOSE, &M::Close},
    {WM_ERASEBKGND, &M::EraseBackground},
    {WM_NCHITTEST, &M::HitTest},
    {WM_KEYDOWN, &M::KeyDown},
    {WM_KEYUP, &M::KeyUp},
    {WM_CHAR, &M::Char},
    {WM_MOUSEMOVE, &M::MouseMove},
    {WM_LBUTTONDOWN, &M::Button<VK_LBUTTON, true>},
    {WM_LBUTTONUP, &M::Button<VK_LBUTTON, false>},
    {WM_RBUTTONDOWN, &M::Button<VK_RBUTTON, true>},
    {WM_RBUTTONUP, &M::Button<VK_RBUTTON, false>},
    {WM_MBUTTONDOWN, &M::Button<VK_MBUTTON, true>},
    {WM_MBUTTONUP, &M::Button<VK_MBUTTON, false>},
    {WM_SIZING, &M::Sizing},
    {WM_CAPTURECHANGED, &M::CaptureChanged},
};

M::Handler HandlerOf(UINT message) {
  for (const Route& route : Routes) {
    if (route.message == message) return route.handler;
  }
  return nullptr;
}

}  // namespace

LRESULT OWindow::HandleMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (const M::Handler handler = HandlerOf(message)) {
    const M::Answer answer = handler(*this, {hwnd, message, wparam, lparam});
    if (answer) return *answer;
  }
  // A handler may have closed the window; the system window may be gone with it.
  if (!IsWindow(hwnd)) return 0;
  return DefWindowProc(hwnd, message, wparam, lparam);
}
