// Presentation straight from the engine's frame buffer, which has the layout of a bottom-up
// 24-bit DIB: a rectangle goes through DrawDib at the same place and size, the whole buffer
// stretched through StretchDIBits. GDI calls send no messages, so the frame thread may present.
#include "engine/platform/common/Rects.h"
#include "engine/platform/win32/Win32State.h"

namespace plat {
namespace {

BITMAPINFOHEADER HeaderFor(const FrameBuffer& buffer) {
  BITMAPINFOHEADER h{};
  h.biSize = sizeof(h);
  h.biWidth = buffer.width;
  h.biHeight = buffer.height;  // positive: bottom row first
  h.biPlanes = 1;
  h.biBitCount = 24;
  h.biCompression = BI_RGB;
  return h;
}

}  // namespace

void Present(HWND window, const FrameBuffer& buffer, Rect r) {
  std::lock_guard lock(win32::S().mutex);
  NativeWindow* w = win32::LiveLocked(window);
  if (w == nullptr || w->dc == nullptr || buffer.Empty()) return;
  RECT client{};
  ::GetClientRect(w->hwnd, &client);
  r = common::Intersect(r, {0, 0, buffer.width, buffer.height});
  r = common::Intersect(r, {0, 0, client.right, client.bottom});
  if (common::IsEmpty(r)) return;
  BITMAPINFOHEADER header = HeaderFor(buffer);
  // The source rectangle counts rows from the top of the picture, as the destination does.
  const bool drawn =
      w->draw != nullptr && ::DrawDibDraw(w->draw, w->dc, r.left, r.top, r.Width(), r.Height(),
                                          &header, const_cast<uint8_t*>(buffer.bits.data()), r.left,
                                          r.top, r.Width(), r.Height(), 0);
  if (drawn) return;
  // A bottom-up DIB's source rows count from its bottom edge here.
  ::SetDIBitsToDevice(w->dc, r.left, r.top, static_cast<DWORD>(r.Width()),
                      static_cast<DWORD>(r.Height()), r.left, buffer.height - r.bottom, 0,
                      static_cast<UINT>(buffer.height), buffer.bits.data(),
                      reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS);
}

void PresentStretched(HWND window, const FrameBuffer& buffer) {
  std::lock_guard lock(win32::S().mutex);
  NativeWindow* w = win32::LiveLocked(window);
  if (w == nullptr || w->dc == nullptr || buffer.Empty()) return;
  RECT client{};
  ::GetClientRect(w->hwnd, &client);
  BITMAPINFOHEADER header = HeaderFor(buffer);
  ::SetStretchBltMode(w->dc, COLORONCOLOR);
  ::StretchDIBits(w->dc, 0, 0, client.right, client.bottom, 0, 0, buffer.width, buffer.height,
                  buffer.bits.data(), reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS,
                  SRCCOPY);
}

}  // namespace plat
