/*
 * Writes an Image as an 8-bit RGB PNG, row by row, through libpng's low-level API. Reads any PNG
 * through the simplified png_image API, asks for RGB, and packs each pixel as 0x00RRGGBB. The FILE
 * handle is closed by the unique_ptr on every return.
 */
#include "tools/clptool/PngFile.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace clptool {
namespace {

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

}  // namespace

bool WritePng(const std::string& path, const Image& image) {
  File f(std::fopen(path.c_str(), "wb"));
  // Empty or negative sizes are refused before libpng is touched.
  if (!f || image.width <= 0 || image.height <= 0) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // A libpng error longjmps back here; both structs are freed and the File closes the stream on
  // return.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, f.get());
  png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(size_t(image.width) * 3);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      uint32_t p = image.pixels[size_t(y) * image.width + x];
      // Splits 0x00RRGGBB into R, G and B bytes in that order.
      row[3 * x] = png_byte(p >> 16), row[3 * x + 1] = png_byte(p >> 8),
              row[3 * x + 2] = png_byte(p);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool ReadPng(const std::string& path, Image& image) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
  img.format = PNG_FORMAT_RGB;
  // PNG_IMAGE_SIZE gives 3 bytes per pixel for this format, and a row stride of 0 passed below
  // means rows are packed with no gaps.
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, rgb.data(), 0, nullptr)) {
    png_image_free(&img);
    return false;
  }
  // `image` is changed only after a successful read.
  image.width = int(img.width), image.height = int(img.height);
  image.pixels.resize(size_t(image.width) * image.height);
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    image.pixels[i] = uint32_t(rgb[3 * i]) << 16 | uint32_t(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2];
  }
  return true;
}

}  // namespace clptool
