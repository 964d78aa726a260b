#pragma once
// The pixel routines every picture goes through on its way into a window's frame buffer.
// They work on raw rows; nothing here knows about scene objects or windows.

#include <cstdint>
#include <span>

#include "engine/platform/FrameBuffer.h"
#include "engine/platform/Platform.h"

namespace pixels {

// Blend levels: 0 draws opaque, from kInvisibleLevel on nothing is drawn.
constexpr int kInvisibleLevel = 240;
constexpr int kMaxLevel = 256;
constexpr int kMaxTolerance = 255;

// Mixes the source rectangle into the destination rectangle, pixel by pixel:
// a source pixel equal to keyColour (0x00RRGGBB of its three low bytes) is never drawn; any
// other is drawn with weight `level`, or, with a tolerance above 0, with a weight that rises
// to 255 as the pixel nears the key colour. Weight 0 copies, below 240 mixes
// (s + floor((d - s) * w / 256) per channel), 240 and above leaves the destination.
//
// Rectangles count memory rows (row 0 is the first row stored). The destination holds 24-bit
// pixels; the source 24- or 32-bit ones (bitsPerPixel). A negative source stride walks the
// source rectangle's rows from its last memory row to its first, so a picture stored in the
// other row order than the destination still lands upright. Rectangles of different sizes
// are cut to the smaller. Returns false, drawing nothing, when a rectangle does not lie
// inside its buffer or the pixel format is not one of those.
bool BlendRect(std::span<uint8_t> dst, std::span<const uint8_t> src, plat::Rect dstRect,
               plat::Rect srcRect, int dstStride, int srcStride, int level, uint32_t keyColour,
               int bitsPerPixel, int tolerance);

// A picture's pixel rows as the drawing code reads them.
struct SourcePixels {
  std::span<const uint8_t> bits;
  int width = 0;
  int height = 0;  // > 0: bottom row first in memory; < 0: top row first
  int stride = 0;
  int bitsPerPixel = 24;
};

// The last steps of drawing a bitmap: clips the destination rectangle to the target and the
// source rectangle to the picture (both counted from the top row, right and bottom
// exclusive), moving the other rectangle's edge along with every cut, then blends.
// Returns false when nothing was drawn.
bool DrawPixels(plat::FrameBuffer& target, plat::Rect dst, const SourcePixels& picture,
                plat::Rect src, int level, uint32_t keyColour, int tolerance);

// The key colour as 0x00RRGGBB of a 24-bit pixel's bytes (blue, green, red).
inline uint32_t PixelValue(const uint8_t* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16);
}

}  // namespace pixels
