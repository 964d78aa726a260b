#pragma once
// A 24-bit frame buffer as the engine draws into it: blue, green, red bytes, rows padded to
// 4 bytes, the bottom row first in memory. The engine writes the bytes directly; a backend
// only presents finished rectangles of it.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {

struct FrameBuffer {
  int width = 0;
  int height = 0;
  int stride = 0;             // bytes per row, a multiple of 4
  std::vector<uint8_t> bits;  // height * stride bytes, bottom row first

  static int StrideFor(int width) { return (width * 3 + 3) & ~3; }

  // Sizes the buffer to width x height and clears it to black. Sizes below 0 count as 0.
  void Create(int w, int h) {
    width = w > 0 ? w : 0;
    height = h > 0 ? h : 0;
    stride = StrideFor(width);
    bits.assign(static_cast<size_t>(stride) * static_cast<size_t>(height), 0);
  }
  bool Empty() const { return width <= 0 || height <= 0; }

  // Row y counted from the top, as every coordinate of the engine is.
  uint8_t* Row(int y) { return bits.data() + static_cast<size_t>(height - 1 - y) * stride; }
  const uint8_t* Row(int y) const {
    return bits.data() + static_cast<size_t>(height - 1 - y) * stride;
  }
  uint8_t* Pixel(int x, int y) { return Row(y) + x * 3; }
  const uint8_t* Pixel(int x, int y) const { return Row(y) + x * 3; }
};

}  // namespace plat
