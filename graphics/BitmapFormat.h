#pragma once
// The bitmap resource of a clip file, and the conversions between a bitmap's own rows and the
// 24-bit bottom-up rows of frame buffers. Resources come from files, so reading one checks
// every size against the bytes the resource owns before it allocates or reads anything.

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "engine/platform/FrameBuffer.h"
#include "graphics/Pixels.h"

namespace bitmapformat {

constexpr int kHeaderSize = 16;

// Bytes per row: each row padded to a multiple of 4 bytes.
int RowSize(int bitsPerPixel, int width);

// A bitmap resource turned into 24-bit rows, in the row order the resource stores them.
struct Decoded {
  int width = 0;
  int height = 0;  // > 0: bottom row first; < 0: top row first
  uint32_t keyColour = 0;
  std::vector<uint8_t> pixels;
};

// Reads a resource of byteCount bytes: the 16-byte header (width, signed height, key colour,
// the bits of the three channels) and the pixel rows. 8-8-8 pixels are kept; 5-6-5 pixels
// and the key colour are widened to 8-8-8. False for any other layout, a negative width, a
// pixel block larger than the resource, or a short read.
bool Read(std::istream& in, int byteCount, Decoded& out);

// The picture at w x h as a frame buffer: copied when the size is the same, every pixel made a
// block when w x h is a whole multiple of the picture's size (2 x 2 at twice the size), else
// smoothed. False when the picture's pixel format is not one of 16, 24 or 32 bits.
bool Scale(const pixels::SourcePixels& from, int w, int h, plat::FrameBuffer& to);
// The factor n when w x h is n times a width x height picture in both directions (n >= 1), else 0.
int WholeMultiple(int width, int height, int w, int h);

// Writes a frame buffer into rows of the given depth and row order (height's sign), as many
// as `rows` holds.
void Store(const plat::FrameBuffer& from, int height, int bitsPerPixel, std::vector<uint8_t>& rows);

// 5-6-5 (blue in the low bits) to 0x00RRGGBB.
uint32_t Widen565(uint32_t value);

}  // namespace bitmapformat
