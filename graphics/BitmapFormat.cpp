/*
 * Reads a small raw bitmap format and converts its pixels for display and back. Read takes a
 * header with width, signed height, key colour and channel bit counts (8-8-8 or 5-6-5), then rows
 * padded to four bytes, and widens 5-6-5 data so that callers always get three bytes per pixel.
 * Scale turns 16-, 24- or 32-bit source rows into an upright 24-bit frame buffer and resizes it:
 * by block copying for a whole multiple, by smooth scaling otherwise. Store writes a frame buffer
 * back into rows of a given depth, bottom row first when height is positive.
 */
#include "graphics/BitmapFormat.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <istream>

namespace bitmapformat {
namespace {

// Little-endian: p[0] is the lowest byte.
int32_t Le32(const uint8_t* p) {
  return static_cast<int32_t>(uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) |
                              (uint32_t{p[3]} << 24));
}

int64_t RowSize64(int bitsPerPixel, int64_t width) {
  // Rows are padded to whole 32-bit words; width 5 at 24 bits gives (120 + 31) / 32 = 4 words, or
  // 16 bytes.
  return ((int64_t{bitsPerPixel} * width + 31) / 32) * 4;
}

// Reads in pieces, so that a size claimed by a damaged file costs no more memory than the
// bytes that really arrive.
bool ReadExactly(std::istream& in, int64_t count, std::vector<uint8_t>& out) {
  constexpr int64_t kPiece = 1 << 20;
  out.clear();
  while (static_cast<int64_t>(out.size()) < count) {
    const size_t done = out.size();
    // Each piece is at most 1 MiB and never more than what is still owed.
    const auto piece = static_cast<size_t>(std::min(kPiece, count - static_cast<int64_t>(done)));
    out.resize(done + piece);
    in.read(reinterpret_cast<char*>(out.data() + done), static_cast<std::streamsize>(piece));
    // A short read means the stream ended early, and the read fails.
    if (static_cast<size_t>(in.gcount()) != piece) return false;
  }
  return true;
}

uint32_t ReadPixel(const uint8_t* p, int bytes) {
  uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= uint32_t{p[i]} << (8 * i);
  return value;
}

// A 24-bit copy of 5-6-5 rows.
std::vector<uint8_t> Widen565Rows(const std::vector<uint8_t>& raw, int width, int rows) {
  const int from = RowSize(16, width), to = RowSize(24, width);
  std::vector<uint8_t> out(static_cast<size_t>(to) * rows, 0);
  for (int y = 0; y < rows; ++y) {
    const uint8_t* s = raw.data() + static_cast<size_t>(y) * from;
    uint8_t* d = out.data() + static_cast<size_t>(y) * to;
    for (int x = 0; x < width; ++x, s += 2, d += 3) {
      const uint32_t c = Widen565(ReadPixel(s, 2));
      // Bytes are stored blue, green, red, low byte first, as Widen565 packs them.
      d[0] = static_cast<uint8_t>(c), d[1] = static_cast<uint8_t>(c >> 8);
      d[2] = static_cast<uint8_t>(c >> 16);
    }
  }
  return out;
}

}  // namespace

int RowSize(int bitsPerPixel, int width) {
  return static_cast<int>(RowSize64(bitsPerPixel, width));
}

uint32_t Widen565(uint32_t value) {
  // Each field is widened by repeating its top bits in the new low bits, so 5-bit 0x1F becomes
  // 0xFF and 0 stays 0.
  const uint32_t b = value & 0x1F, g = (value >> 5) & 0x3F, r = (value >> 11) & 0x1F;
  return ((b << 3) | (b >> 2)) | (((g << 2) | (g >> 4)) << 8) | (((r << 3) | (r >> 2)) << 16);
}

bool Read(std::istream& in, int byteCount, Decoded& out) {
  // The stream must hold more than just the header.
  if (byteCount <= kHeaderSize) return false;
  std::vector<uint8_t> header;
  if (!ReadExactly(in, kHeaderSize, header)) return false;
  const int32_t width = Le32(&header[0]), height = Le32(&header[4]);
  const uint32_t key = static_cast<uint32_t>(Le32(&header[8]));
  // Header bytes 12 to 14 are the channel bit counts.
  const bool native = header[12] == 8 && header[13] == 8 && header[14] == 8;
  const bool packed = header[12] == 5 && header[13] == 6 && header[14] == 5;
  // A negative width is refused, and so is a height of INT32_MIN, whose absolute value would
  // overflow. A negative height is allowed and marks rows stored top row first.
  if ((!native && !packed) || width < 0 || height == INT32_MIN) return false;
  const int bits = native ? 24 : 16;
  const int64_t rows = std::abs(height), stride = RowSize64(bits, width);
  const int64_t room = byteCount - kHeaderSize;
  // Refuses a stride that does not fit an int, and pixel data larger than the bytes the caller
  // says remain; dividing room by rows avoids overflowing stride * rows.
  if (stride > INT_MAX || (rows > 0 && stride > room / rows)) return false;
  std::vector<uint8_t> raw;
  if (!ReadExactly(in, stride * rows, raw)) return false;
  out.width = width;
  out.height = height;
  // A 5-6-5 key uses only its low 16 bits and is widened like the pixels, so it still matches them
  // exactly.
  out.keyColour = native ? key : Widen565(key & 0xFFFF);
  out.pixels = native ? std::move(raw) : Widen565Rows(raw, width, static_cast<int>(rows));
  return true;
}

namespace {

// Each pixel of `from` becomes an n x n block of `to`: no colour is mixed, so pictures stay as
// sharp as drawn and their key colour stays exact.
void Replicate(const plat::FrameBuffer& from, int n, plat::FrameBuffer& to) {
  to.Create(from.width * n, from.height * n);
  for (int y = 0; y < to.height; ++y) {
    uint8_t* out = to.Pixel(0, y);
    // Source row y / n serves n output rows in turn.
    const uint8_t* in = from.Pixel(0, y / n);
    for (int x = 0; x < from.width; ++x, in += 3) {
      for (int i = 0; i < n; ++i, out += 3) {
        out[0] = in[0], out[1] = in[1], out[2] = in[2];
      }
    }
  }
}

}  // namespace

int WholeMultiple(int width, int height, int w, int h) {
  // Returns 0 for invalid sizes or when the two axes are not the same whole multiple: 10x8 to
  // 30x24 gives 3, 10x8 to 30x16 gives 0.
  if (width <= 0 || height <= 0 || w % width != 0 || h % height != 0) return 0;
  const int n = w / width;
  return n >= 1 && h / height == n ? n : 0;
}

bool Scale(const pixels::SourcePixels& from, int w, int h, plat::FrameBuffer& to) {
  const int bytes = from.bitsPerPixel / 8;
  // Only 2-, 3- and 4-byte pixels; a 4-byte pixel's top byte is dropped.
  if (bytes < 2 || bytes > 4) return false;
  const int rows = std::abs(from.height);
  plat::FrameBuffer upright;
  upright.Create(from.width, rows);
  for (int y = 0; y < rows; ++y) {
    // A positive height means the last row in memory is the top of the picture.
    const int memoryRow = from.height > 0 ? rows - 1 - y : y;
    const uint8_t* s = from.bits.data() + static_cast<size_t>(memoryRow) * from.stride;
    for (int x = 0; x < from.width; ++x, s += bytes) {
      uint32_t c = ReadPixel(s, bytes);
      if (bytes == 2) c = Widen565(c);
      uint8_t* d = upright.Pixel(x, y);
      d[0] = static_cast<uint8_t>(c), d[1] = static_cast<uint8_t>(c >> 8);
      d[2] = static_cast<uint8_t>(c >> 16);
    }
  }
  // At the same size, the upright buffer is moved into `to` as it is.
  if (w == from.width && h == rows) {
    to = std::move(upright);
    return true;
  }
  // n is never 1 here, since the same-size case has already returned.
  if (const int n = WholeMultiple(from.width, rows, w, h); n > 1) {
    Replicate(upright, n, to);
    return true;
  }
  to.Create(w, h);
  plat::ScaleSmooth(upright, {0, 0, upright.width, rows}, to, {0, 0, w, h});
  return true;
}

void Store(const plat::FrameBuffer& from, int height, int bitsPerPixel,
           std::vector<uint8_t>& rows) {
  const int bytes = bitsPerPixel / 8;
  const int stride = RowSize(bitsPerPixel, from.width);
  // Writes only the rows both sides have; a `rows` buffer shorter than stride * count makes Store
  // do nothing.
  const int count = std::min(from.height, std::abs(height));
  if (stride <= 0 || static_cast<int64_t>(rows.size()) < int64_t{stride} * count) return;
  for (int y = 0; y < count; ++y) {
    const int memoryRow = height > 0 ? std::abs(height) - 1 - y : y;
    uint8_t* d = rows.data() + static_cast<size_t>(memoryRow) * stride;
    for (int x = 0; x < from.width; ++x, d += bytes) {
      const uint8_t* s = from.Pixel(x, y);
      uint32_t c = uint32_t{s[0]} | (uint32_t{s[1]} << 8) | (uint32_t{s[2]} << 16);
      // 16-bit output keeps the top 5, 6 and 5 bits of blue, green and red.
      if (bytes == 2) c = (c >> 3 & 0x1F) | ((c >> 10 & 0x3F) << 5) | ((c >> 19 & 0x1F) << 11);
      for (int i = 0; i < bytes; ++i) d[i] = static_cast<uint8_t>(c >> (8 * i));
    }
  }
}

}  // namespace bitmapformat
