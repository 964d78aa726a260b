/*
 * Turns drawn pictures into clip files. Flatten and FlattenOver lay a premultiplied Canvas over a
 * colour or a backdrop to get opaque 0x00RRGGBB pixels. Pixels with almost no coverage become the
 * key colour, and drawn pixels are moved off it. AddFrame keeps a bitmap and its frame record in
 * step. SerializeClip first works out the size of the index so that it can write each bitmap's
 * offset. It then writes, through Bytes, the header, the bitmap entries, the frame records and the
 * bitmap data.
 */
#include "tools/assetgen/ClipWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace art {
namespace {

constexpr int32_t kMagic = 137;
constexpr int16_t kBitmapResource = 1;
// Below this coverage a pixel is left out altogether.
constexpr float kVisible = 0.02f;

// Raw copies each value's in-memory bytes, so the output takes the host's byte order.
class Bytes {
 public:
  void I32(int32_t v) { Raw(&v, 4); }
  void U32(uint32_t v) { Raw(&v, 4); }
  void I16(int16_t v) { Raw(&v, 2); }
  void U16(uint16_t v) { Raw(&v, 2); }
  void F32(float v) { Raw(&v, 4); }
  void F64(double v) { Raw(&v, 8); }
  void U8(uint8_t v) { out.push_back(v); }
  std::vector<uint8_t> out;

 private:
  // The build machines are little-endian, as the file format is.
  void Raw(const void* p, size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    out.insert(out.end(), b, b + n);
  }
};

int RowSize(int width) {
  // 24 bits per pixel, rounded up to a whole 32 bits: width 5 gives (120 + 31) / 32 = 4 words, 16
  // bytes, of which 15 are data and 1 is padding.
  return ((24 * width + 31) / 32) * 4;
}

int BitmapBytes(const ClipBitmap& b) {
  // 16 bytes of header: width, height, key and four single bytes.
  return 16 + RowSize(b.width) * b.height;
}

void WriteBitmap(Bytes& w, const ClipBitmap& b) {
  w.I32(b.width);
  w.I32(b.height);  // positive: bottom row first
  w.U32(b.key);
  w.U8(8), w.U8(8), w.U8(8), w.U8(0);
  int pad = RowSize(b.width) - 3 * b.width;
  for (int y = b.height - 1; y >= 0; --y) {
    for (int x = 0; x < b.width; ++x) {
      uint32_t p = b.pixels[size_t(y) * b.width + x];
      // Each pixel is written blue, green, red.
      w.U8(p & 255), w.U8((p >> 8) & 255), w.U8((p >> 16) & 255);
    }
    for (int k = 0; k < pad; ++k) w.U8(0);
  }
}

uint32_t Opaque(const Pixel& p, Rgb under) {
  float keep = 1.0f - p.a;
  // The premultiplied pixel composited over an opaque colour.
  return ToHex({p.r + under.r * keep, p.g + under.g * keep, p.b + under.b * keep});
}

// A drawn pixel must never read as the key colour: nudge its blue by one step.
uint32_t AvoidKey(uint32_t c, uint32_t key) {
  if (c != key) return c;
  // Blue is the low byte, so this moves only blue and never carries: blue above zero goes down by
  // one, blue zero becomes one.
  return (c & 255) > 0 ? c - 1 : c + 1;
}

}  // namespace

int ClipFile::AddFrame(ClipBitmap bitmap, double x, double y) {
  bitmaps.push_back(std::move(bitmap));
  ClipFrame f;
  f.x = x, f.y = y, f.bitmap = int(bitmaps.size()) - 1;
  frames.push_back(f);
  return f.bitmap;
}

std::vector<uint8_t> SerializeClip(const ClipFile& clip) {
  // 12 bytes per bitmap entry; 32 per frame record (three doubles, two 16-bit fields, one 32-bit
  // field), plus 4 per command.
  int32_t indexSize = int32_t(12 * clip.bitmaps.size());
  for (const ClipFrame& f : clip.frames) indexSize += 32 + 4 * int32_t(f.commands.size());
  Bytes w;
  w.I32(kMagic);
  w.I32(0);
  w.I32(indexSize);
  w.I32(0);
  w.I32(0);
  w.F32(clip.frameRate);
  w.I32(int32_t(clip.bitmaps.size()));
  w.I32(int32_t(clip.frames.size()));
  // Bitmap data begins after the 32-byte header (eight 4-byte fields) and the index.
  int32_t offset = 32 + indexSize;
  for (const ClipBitmap& b : clip.bitmaps) {
    w.I32(offset);
    w.I32(BitmapBytes(b));
    w.I16(kBitmapResource);
    w.I16(0);
    offset += BitmapBytes(b);
  }
  for (const ClipFrame& f : clip.frames) {
    w.F64(f.x), w.F64(f.y), w.F64(f.z);
    // The bitmap index is stored in 16 bits and the command count in unsigned 16 bits.
    w.I16(int16_t(f.bitmap));
    w.U16(uint16_t(f.commands.size()));
    w.I32(0);
    for (int32_t c : f.commands) w.I32(c);
  }
  for (const ClipBitmap& b : clip.bitmaps) WriteBitmap(w, b);
  return std::move(w.out);
}

ClipBitmap Flatten(const Canvas& picture, Rgb background) {
  return Flatten(picture, background, ToHex(background));
}

ClipBitmap Flatten(const Canvas& picture, Rgb background, uint32_t key) {
  ClipBitmap b{picture.Width(), picture.Height(), key, {}};
  b.pixels.reserve(size_t(b.width) * b.height);
  for (int y = 0; y < b.height; ++y) {
    for (int x = 0; x < b.width; ++x) {
      const Pixel& p = picture.At(x, y);
      // Pixels below kVisible coverage become the key, and any other pixel is nudged off it.
      b.pixels.push_back(p.a < kVisible ? key : AvoidKey(Opaque(p, background), key));
    }
  }
  return b;
}

ClipBitmap FlattenOver(const Canvas& picture, const Canvas& backdrop, int x0, int y0,
                       uint32_t key) {
  ClipBitmap b{picture.Width(), picture.Height(), key, {}};
  for (int y = 0; y < b.height; ++y) {
    for (int x = 0; x < b.width; ++x) {
      const Pixel& p = picture.At(x, y);
      // Clamping makes parts of the picture that lie beyond the backdrop use the backdrop's
      // nearest edge pixel.
      const Pixel& u = backdrop.At(std::clamp(x + x0, 0, backdrop.Width() - 1),
                                   std::clamp(y + y0, 0, backdrop.Height() - 1));
      Rgb under{u.r, u.g, u.b};  // the backdrop is opaque, so premultiplied is plain colour
      b.pixels.push_back(p.a < kVisible ? key : AvoidKey(Opaque(p, under), key));
    }
  }
  return b;
}

}  // namespace art
