#include "engine/platform/common/Png.h"

#include <png.h>

#include <cstring>
#include <utility>

namespace plat::common {
namespace {

// Far beyond any window; keeps a damaged header from asking for gigabytes.
constexpr png_uint_32 kMaxSide = 16384;

}  // namespace

// The simplified libpng interface takes the frame buffer as it is: BGR bytes, padded rows, and
// a negative row stride for the bottom-up order.
bool WritePng(const FrameBuffer& buffer, const std::string& path) {
  if (buffer.Empty()) return false;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(buffer.width);
  image.height = static_cast<png_uint_32>(buffer.height);
  image.format = PNG_FORMAT_BGR;
  int ok =
      png_image_write_to_file(&image, path.c_str(), 0, buffer.bits.data(), -buffer.stride, nullptr);
  png_image_free(&image);
  return ok != 0;
}

bool ReadPng(const std::string& path, FrameBuffer& out) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  if (image.width > kMaxSide || image.height > kMaxSide) {
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_BGR;
  FrameBuffer buffer;
  buffer.Create(static_cast<int>(image.width), static_cast<int>(image.height));
  png_color black{0, 0, 0};
  int ok = !buffer.Empty() &&
           png_image_finish_read(&image, &black, buffer.bits.data(), -buffer.stride, nullptr);
  png_image_free(&image);
  if (!ok) return false;
  out = std::move(buffer);
  return true;
}

}  // namespace plat::common
