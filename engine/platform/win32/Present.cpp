// Presentation straight from the engine's frame buffer, which has the layout of a bottom-up
// 24-bit DIB: a rectangle goes through DrawDib at the same place and size, the whole buffer
// stretched through StretchDIBits. Only the UI thread draws on windows: a window's device context
// drawn on from the frame thread, which holds the engine lock, can wait for the UI thread while
// that thread waits for the lock. So a present from another thread copies its rectangle out
// (the buffer may change as soon as Present returns) and posts the UI thread a private message.
#include <cstring>

#include "engine/platform/common/Rects.h"
#include "engine/platform/win32/Win32State.h"

namespace plat {
namespace {

BITMAPINFOHEADER HeaderFor(int width, int height) {
  BITMAPINFOHEADER h{};
  h.biSize = sizeof(h);
  h.biWidth = width;
  h.biHeight = height;  // positive: bottom row first
  h.biPlanes = 1;
  h.biBitCount = 24;
  h.biCompression = BI_RGB;
  return h;
}

// Under the lock, on the UI thread: rectangle `src` of a bottom-up picture of width x height
// shown at (x, y).
void Draw(NativeWindow& w, int x, int y, const uint8_t* bits, int width, int height, Rect src) {
  BITMAPINFOHEADER header = HeaderFor(width, height);
  // The source rectangle counts rows from the top of the picture, as the destination does.
  const bool drawn =
      w.draw != nullptr &&
      ::DrawDibDraw(w.draw, w.dc, x, y, src.Width(), src.Height(), &header,
                    const_cast<uint8_t*>(bits), src.left, src.top, src.Width(), src.Height(), 0);
  if (drawn) return;
  // A bottom-up DIB's source rows count from its bottom edge here.
  ::SetDIBitsToDevice(w.dc, x, y, static_cast<DWORD>(src.Width()), static_cast<DWORD>(src.Height()),
                      src.left, height - src.bottom, 0, static_cast<UINT>(height), bits,
                      reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS);
}

bool OnUiThread() {
  return ::GetCurrentThreadId() == win32::S().uiThread;
}

// Rectangle r of the buffer as a picture of its own.
std::vector<uint8_t> CopyOut(const FrameBuffer& buffer, const Rect& r) {
  const int stride = FrameBuffer::StrideFor(r.Width());
  std::vector<uint8_t> bits(static_cast<size_t>(stride) * r.Height());
  for (int y = 0; y < r.Height(); ++y) {
    // Row y from the top of r lies (height - 1 - y) rows up from the bottom of the copy.
    std::memcpy(bits.data() + static_cast<size_t>(r.Height() - 1 - y) * stride,
                buffer.Pixel(r.left, r.top + y), static_cast<size_t>(r.Width()) * 3);
  }
  return bits;
}

}  // namespace

namespace win32 {

UINT PresentMessage() {
  static const UINT message = ::RegisterWindowMessageA("Morvane present");
  return message;
}

void FlushPresents() {
  std::lock_guard lock(S().mutex);
  S().presentPosted = false;
  std::vector<PendingRect> presents;
  presents.swap(S().presents);
  for (const PendingRect& p : presents) {
    NativeWindow* w = LiveLocked(p.window);
    if (w == nullptr || w->dc == nullptr) continue;
    const int width = p.place.Width(), height = p.place.Height();
    Draw(*w, p.place.left, p.place.top, p.bits.data(), width, height, {0, 0, width, height});
  }
}

}  // namespace win32

void Present(HWND window, const FrameBuffer& buffer, Rect r) {
  std::lock_guard lock(win32::S().mutex);
  NativeWindow* w = win32::LiveLocked(window);
  if (w == nullptr || w->dc == nullptr || buffer.Empty()) return;
  RECT client{};
  ::GetClientRect(w->hwnd, &client);
  r = common::Intersect(r, {0, 0, buffer.width, buffer.height});
  r = common::Intersect(r, {0, 0, client.right, client.bottom});
  if (common::IsEmpty(r)) return;
  if (OnUiThread()) {
    Draw(*w, r.left, r.top, buffer.bits.data(), buffer.width, buffer.height, r);
    return;
  }
  win32::S().presents.push_back({w, r, CopyOut(buffer, r)});
  if (!win32::S().presentPosted) {
    win32::S().presentPosted = ::PostMessageA(w->hwnd, win32::PresentMessage(), 0, 0) != 0;
  }
}

void PresentRects(HWND window, const FrameBuffer& buffer, const std::vector<Rect>& rects) {
  // The UI thread takes every waiting rectangle on one posted message already.
  for (const Rect& r : rects) Present(window, buffer, r);
}

// DrawDib draws at once; only GDI's batch may still hold it.
void ShowPresents() {
  ::GdiFlush();
}

void PresentStretched(HWND window, const FrameBuffer& buffer) {
  // Only ever needed for a scaled window; drawn as rectangles are, through the same hand-over.
  const Rect client = GetClientRect(window);
  if (buffer.Empty() || client.Width() <= 0 || client.Height() <= 0) return;
  if (!OnUiThread()) {
    FrameBuffer stretched;
    stretched.Create(client.Width(), client.Height());
    common::StretchNearest(buffer, stretched);
    Present(window, stretched, client);
    return;
  }
  std::lock_guard lock(win32::S().mutex);
  NativeWindow* w = win32::LiveLocked(window);
  if (w == nullptr || w->dc == nullptr) return;
  BITMAPINFOHEADER header = HeaderFor(buffer.width, buffer.height);
  ::SetStretchBltMode(w->dc, COLORONCOLOR);
  ::StretchDIBits(w->dc, 0, 0, client.right, client.bottom, 0, 0, buffer.width, buffer.height,
                  buffer.bits.data(), reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS,
                  SRCCOPY);
}

}  // namespace plat
