/*
 * Clips rectangles against frame buffers and copies, stretches or fills their pixels, three bytes
 * per pixel. CopyRect and Fill intersect their rectangle with the buffer bounds before touching
 * any row, so the loops below only see in-range pixels.
 */
#include "engine/platform/common/Rects.h"

#include <algorithm>
#include <cstring>

namespace plat::common {

Rect Intersect(const Rect& a, const Rect& b) {
  Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  // Disjoint inputs collapse to a zero-size rectangle instead of a negative one, so IsEmpty and
  // the row loops see nothing: a={0,0,10,10} and b={20,0,30,10} give left 20 and right 10, and
  // right becomes 20.
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

bool IsEmpty(const Rect& r) {
  return r.right <= r.left || r.bottom <= r.top;
}

bool Contains(const Rect& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

void CopyRect(const FrameBuffer& src, FrameBuffer& dst, Rect r) {
  r = Intersect(r, {0, 0, src.width, src.height});
  r = Intersect(r, {0, 0, dst.width, dst.height});
  if (IsEmpty(r)) return;
  for (int y = r.top; y < r.bottom; ++y) {
    // One memcpy per row of Width()*3 bytes, since the clipped rows are contiguous in both
    // buffers.
    std::memcpy(dst.Pixel(r.left, y), src.Pixel(r.left, y), static_cast<size_t>(r.Width()) * 3);
  }
}

void StretchNearest(const FrameBuffer& src, FrameBuffer& dst) {
  if (src.Empty() || dst.Empty()) return;
  for (int y = 0; y < dst.height; ++y) {
    // Source row is floor(y*src.height/dst.height), in 64 bits against overflow, and it stays
    // below src.height; with heights 100 and 40, row 39 reads row 97.
    int sy = static_cast<int>(static_cast<long long>(y) * src.height / dst.height);
    uint8_t* out = dst.Row(y);
    for (int x = 0; x < dst.width; ++x) {
      int sx = static_cast<int>(static_cast<long long>(x) * src.width / dst.width);
      std::memcpy(out + x * 3, src.Pixel(sx, sy), 3);
    }
  }
}

void Fill(FrameBuffer& buffer, Rect r, uint32_t colour) {
  r = Intersect(r, {0, 0, buffer.width, buffer.height});
  // The 0x00BBGGRR colour is written as the bytes BB, GG, RR.
  const uint8_t bgr[3] = {static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8),
                          static_cast<uint8_t>(colour)};
  for (int y = r.top; y < r.bottom; ++y) {
    uint8_t* p = buffer.Pixel(r.left, y);
    for (int x = r.left; x < r.right; ++x, p += 3) std::memcpy(p, bgr, 3);
  }
}

}  // namespace plat::common
