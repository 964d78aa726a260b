// The program's icon: the maker's emblem of three balls on a deep indigo tile, drawn anew at
// each size of the desktop's icon theme (no scaling, so the small ones stay crisp), written as
// RGBA PNG files with a transparent surround.

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/Groups.h"
#include "tools/assetgen/Style.h"

namespace art {
namespace {

Canvas IconPicture(int size) {
  const double n = size;
  Canvas c(size, size);
  const double inset = std::max(0.5, n / 32.0);
  c.Fill(RoundRect(inset, inset, n - inset, n - inset, n * 0.2),
         Vertical(colour::kViolet, colour::kNight, 0, n));
  // The emblem's triangle of balls, as in the side panel: two above, one below between them.
  const int colours[3] = {0, 1, 3};
  const double cx[3] = {0.31, 0.69, 0.5}, cy[3] = {0.35, 0.35, 0.68};
  const int box = std::max(6, int(std::lround(n * 0.42)));
  // Marks read from 48 pixels up; below that the colours alone tell the balls apart.
  const double markScale = size >= 48 ? 1.0 : 0.0;
  for (int i = 0; i < 3; ++i) {
    const Canvas ball =
        Ball(box, box - 0.2, BallColour(colours[i]), BallMark(colours[i]), markScale);
    c.Draw(ball, int(std::lround(cx[i] * n - box / 2.0)), int(std::lround(cy[i] * n - box / 2.0)));
  }
  return c;
}

// Straight (not premultiplied) RGBA rows from the top, as PNG keeps them.
std::vector<uint8_t> Rgba(const Canvas& c) {
  std::vector<uint8_t> rgba;
  rgba.reserve(size_t(c.Width()) * c.Height() * 4);
  for (int y = 0; y < c.Height(); ++y) {
    for (int x = 0; x < c.Width(); ++x) {
      const Pixel& p = c.At(x, y);
      const double a = std::clamp(double(p.a), 0.0, 1.0);
      const auto channel = [a](float v) {
        return uint8_t(a > 0 ? std::clamp(std::lround(v / a), 0L, 255L) : 0);
      };
      rgba.insert(rgba.end(),
                  {channel(p.r), channel(p.g), channel(p.b), uint8_t(std::lround(a * 255))});
    }
  }
  return rgba;
}

std::vector<uint8_t> Png(const Canvas& c) {
  const std::vector<uint8_t> rgba = Rgba(c);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(c.Width());
  image.height = png_uint_32(c.Height());
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t bytes = 0;
  if (!png_image_write_to_memory(&image, nullptr, &bytes, 0, rgba.data(), 0, nullptr)) return {};
  std::vector<uint8_t> out(bytes);
  if (!png_image_write_to_memory(&image, out.data(), &bytes, 0, rgba.data(), 0, nullptr)) return {};
  out.resize(bytes);
  return out;
}

void PutLittle(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A Windows icon file holding the pictures of `sizes`, each stored as a PNG image (the form
// icon files take for any size since Windows Vista).
std::vector<uint8_t> Ico(const std::vector<int>& sizes) {
  std::vector<std::vector<uint8_t>> images;
  for (int size : sizes) images.push_back(Png(IconPicture(size)));
  std::vector<uint8_t> out;
  PutLittle(out, 0, 2);  // reserved
  PutLittle(out, 1, 2);  // an icon, not a cursor
  PutLittle(out, static_cast<uint32_t>(sizes.size()), 2);
  uint32_t offset = static_cast<uint32_t>(6 + 16 * sizes.size());
  for (size_t i = 0; i < sizes.size(); ++i) {
    const uint32_t side = sizes[i] >= 256 ? 0 : static_cast<uint32_t>(sizes[i]);  // 0 is 256
    PutLittle(out, side, 1);
    PutLittle(out, side, 1);
    PutLittle(out, 0, 2);   // no palette, reserved
    PutLittle(out, 1, 2);   // planes
    PutLittle(out, 32, 2);  // bits per pixel
    PutLittle(out, static_cast<uint32_t>(images[i].size()), 4);
    PutLittle(out, offset, 4);
    offset += static_cast<uint32_t>(images[i].size());
  }
  for (const auto& image : images) out.insert(out.end(), image.begin(), image.end());
  return out;
}

}  // namespace

void MakeIcons(Output& out) {
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    const std::string side = std::to_string(size);
    out.File("icons/hicolor/" + side + "x" + side + "/apps/morvane.png", Png(IconPicture(size)));
  }
  // The Windows build links these into the program as its LARGEICON and SMALLICON.
  out.File("icons/morvane.ico", Ico({16, 32, 48, 256}));
  out.File("icons/morvane-small.ico", Ico({16, 32}));
}

}  // namespace art
