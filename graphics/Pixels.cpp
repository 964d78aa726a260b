#include "graphics/Pixels.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

namespace pixels {
namespace {

// The blend settings of one call, worked out once before the pixel loop.
struct Blend {
  int level = 0;
  uint32_t key = 0;
  int tolerance = 0;
  int low[3] = {0, 0, 0};
  int high[3] = {0, 0, 0};
  int keyByte[3] = {0, 0, 0};
  int factor = 0;  // weight lost per step of distance from the key colour
};

Blend MakeBlend(int level, uint32_t key, int tolerance) {
  Blend b;
  b.level = std::clamp(level, 0, kMaxLevel);
  b.key = key & 0xFFFFFFu;
  b.tolerance = std::clamp(tolerance, 0, kMaxTolerance);
  if (b.tolerance == 0) return b;
  const int t = b.tolerance;
  for (int i = 0; i < 3; ++i) {
    const int k = static_cast<int>((b.key >> (8 * i)) & 0xFF);
    b.keyByte[i] = k;
    b.low[i] = k > t ? k - t : 0;
    b.high[i] = 255 - t > k ? k + t : 255;
  }
  b.factor = (255 - b.level) / (3 * t);
  return b;
}

int Weight(const uint8_t* s, const Blend& b) {
  if (b.tolerance == 0) return b.level;
  int distance = 0;
  for (int i = 0; i < 3; ++i) {
    if (s[i] < b.low[i] || s[i] > b.high[i]) return b.level;
    distance += std::abs(b.keyByte[i] - s[i]);
  }
  return 255 - b.factor * distance;
}

inline void Mix(uint8_t* d, const uint8_t* s, int w) {
  if (w == 0) {
    d[0] = s[0], d[1] = s[1], d[2] = s[2];
  } else if (w < kInvisibleLevel) {
    // An arithmetic shift floors negative differences, as the mixing rule asks.
    for (int i = 0; i < 3; ++i) d[i] = static_cast<uint8_t>(s[i] + (((d[i] - s[i]) * w) >> 8));
  }
}

template <int kSrcBytes>
void BlendRow(uint8_t* d, const uint8_t* s, int width, const Blend& b) {
  for (int x = 0; x < width; ++x, d += 3, s += kSrcBytes) {
    if (PixelValue(s) == b.key) continue;
    Mix(d, s, Weight(s, b));
  }
}

// Without a tolerance every drawn pixel has the same weight, a level between 1 and 239.
template <int kSrcBytes>
void MixRow(uint8_t* d, const uint8_t* s, int width, const Blend& b) {
  const int w = b.level;
  for (int x = 0; x < width; ++x, d += 3, s += kSrcBytes) {
    if (PixelValue(s) == b.key) continue;
    for (int i = 0; i < 3; ++i) d[i] = static_cast<uint8_t>(s[i] + (((d[i] - s[i]) * w) >> 8));
  }
}

// The low three bytes of a pixel read as one word; only for a pixel that has another one after
// it in the same row, so that the fourth byte read still belongs to the row.
inline uint32_t WordValue(const uint8_t* p) {
  uint32_t word;
  std::memcpy(&word, p, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap32(word);
  return word & 0xFFFFFFu;
}

// The common case of an opaque picture with an exact key colour: runs of drawn pixels are
// copied whole.
template <int kSrcBytes>
void CopyRow(uint8_t* d, const uint8_t* s, int width, uint32_t key) {
  const auto isKey = [&](int x) {
    const uint8_t* p = s + x * kSrcBytes;
    return (x + 1 < width ? WordValue(p) : PixelValue(p)) == key;
  };
  int x = 0;
  while (x < width) {
    const int start = x;
    while (x < width && !isKey(x)) ++x;
    if constexpr (kSrcBytes == 3) {
      std::memcpy(d + start * 3, s + start * 3, static_cast<size_t>(x - start) * 3);
    } else {
      for (int i = start; i < x; ++i) std::memcpy(d + i * 3, s + i * kSrcBytes, 3);
    }
    while (x < width && isKey(x)) ++x;
  }
}

// True when rows top to bottom - 1, bytes left to right of each, lie inside a buffer of `size`
// bytes with rows `stride` bytes apart.
bool Inside(size_t size, const plat::Rect& r, int stride, int bytesPerPixel) {
  if (r.left < 0 || r.top < 0 || r.right <= r.left || r.bottom <= r.top || stride <= 0) {
    return false;
  }
  const int64_t rowEnd = int64_t{r.right} * bytesPerPixel;
  if (rowEnd > stride) return false;
  return int64_t{r.bottom - 1} * stride + rowEnd <= static_cast<int64_t>(size);
}

template <int kSrcBytes>
void BlendRows(uint8_t* dstFirst, const uint8_t* srcFirst, int width, int rows, int dstStep,
               int srcStep, const Blend& b) {
  const bool copy = b.level == 0 && b.tolerance == 0;
  if (b.level >= kInvisibleLevel && b.tolerance == 0) return;
  uint8_t* d = dstFirst;
  const uint8_t* s = srcFirst;
  for (int y = 0; y < rows; ++y, d += dstStep, s += srcStep) {
    if (copy) {
      CopyRow<kSrcBytes>(d, s, width, b.key);
    } else if (b.tolerance == 0) {
      MixRow<kSrcBytes>(d, s, width, b);
    } else {
      BlendRow<kSrcBytes>(d, s, width, b);
    }
  }
}

}  // namespace

bool BlendRect(std::span<uint8_t> dst, std::span<const uint8_t> src, plat::Rect dstRect,
               plat::Rect srcRect, int dstStride, int srcStride, int level, uint32_t keyColour,
               int bitsPerPixel, int tolerance) {
  if (bitsPerPixel != 24 && bitsPerPixel != 32) return false;
  const int srcBytes = bitsPerPixel / 8;
  const int width = std::min(dstRect.Width(), srcRect.Width());
  const int rows = std::min(dstRect.Height(), srcRect.Height());
  dstRect.right = dstRect.left + width, dstRect.bottom = dstRect.top + rows;
  srcRect.right = srcRect.left + width, srcRect.bottom = srcRect.top + rows;
  const int dstAbs = std::abs(dstStride), srcAbs = std::abs(srcStride);
  if (!Inside(dst.size(), dstRect, dstAbs, 3) || !Inside(src.size(), srcRect, srcAbs, srcBytes)) {
    return false;
  }
  // A negative stride starts at the rectangle's last memory row and walks back.
  const int dstRow = dstStride > 0 ? dstRect.top : dstRect.bottom - 1;
  const int srcRow = srcStride > 0 ? srcRect.top : srcRect.bottom - 1;
  uint8_t* d = dst.data() + static_cast<size_t>(dstRow) * dstAbs + dstRect.left * 3;
  const uint8_t* s = src.data() + static_cast<size_t>(srcRow) * srcAbs + srcRect.left * srcBytes;
  const Blend b = MakeBlend(level, keyColour, tolerance);
  if (srcBytes == 3) {
    BlendRows<3>(d, s, width, rows, dstStride, srcStride, b);
  } else {
    BlendRows<4>(d, s, width, rows, dstStride, srcStride, b);
  }
  return true;
}

namespace {

// Rectangles in 64 bits while clipping, so that far-off coordinates cannot overflow.
struct Span2 {
  int64_t left, top, right, bottom;
  bool Empty() const { return left >= right || top >= bottom; }
};

Span2 Widen(const plat::Rect& r) {
  return {r.left, r.top, r.right, r.bottom};
}

// Cuts `a` to 0..w x 0..h, moving the matching edge of `b` by the same amount.
void ClipPair(Span2& a, Span2& b, int64_t w, int64_t h) {
  if (a.left < 0) b.left -= a.left, a.left = 0;
  if (a.top < 0) b.top -= a.top, a.top = 0;
  if (a.right > w) b.right -= a.right - w, a.right = w;
  if (a.bottom > h) b.bottom -= a.bottom - h, a.bottom = h;
}

// Turns rows counted from the top into memory rows of a bottom-up buffer of `rows` rows.
plat::Rect FlipRows(plat::Rect r, int rows) {
  return {r.left, rows - r.bottom, r.right, rows - r.top};
}

}  // namespace

bool DrawPixels(plat::FrameBuffer& target, plat::Rect dst, const SourcePixels& picture,
                plat::Rect src, int level, uint32_t keyColour, int tolerance) {
  const int rows = std::abs(picture.height);
  Span2 d = Widen(dst), s = Widen(src);
  ClipPair(d, s, target.width, target.height);
  ClipPair(s, d, picture.width, rows);
  if (d.Empty() || s.Empty()) return false;
  const int64_t width = std::min(d.right - d.left, s.right - s.left);
  const int64_t height = std::min(d.bottom - d.top, s.bottom - s.top);
  plat::Rect dr{int(d.left), int(d.top), int(d.left + width), int(d.top + height)};
  plat::Rect sr{int(s.left), int(s.top), int(s.left + width), int(s.top + height)};
  // Frame buffers store the bottom row first; walk the picture so that it lands upright.
  dr = FlipRows(dr, target.height);
  int srcStride = -picture.stride;
  if (picture.height > 0) sr = FlipRows(sr, rows), srcStride = picture.stride;
  return BlendRect(target.bits, picture.bits, dr, sr, target.stride, srcStride, level, keyColour,
                   picture.bitsPerPixel, tolerance);
}

}  // namespace pixels
