/*
 * Loads the program's icons from the layout's icon theme folder as RGBA pictures, the large size
 * first. A file that is missing, unreadable or not exactly the expected square size is skipped, so
 * the list may be empty.
 */
#include "engine/platform/common/ProgramIcon.h"

#include <png.h>

#include <cstring>

#include "engine/platform/common/Layout.h"

namespace plat::common {

bool ReadIconPng(const std::string& path, int size, IconImage& out) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  if (size <= 0 || image.width != png_uint_32(size) || image.height != png_uint_32(size)) {
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  IconImage icon{size, std::vector<uint8_t>(PNG_IMAGE_SIZE(image))};
  // A row stride of 0 lets libpng take packed rows of size*4 bytes, matching the buffer's size.
  const bool ok = png_image_finish_read(&image, nullptr, icon.rgba.data(), 0, nullptr) != 0;
  png_image_free(&image);
  // On failure `out` is left as it was.
  if (ok) out = std::move(icon);
  return ok;
}

std::vector<IconImage> ReadProgramIcons(const std::string& executableFolder) {
  const std::string folder = LayoutOf(executableFolder).icons;
  std::vector<IconImage> icons;
  for (int size : {kLargeIcon, kSmallIcon}) {
    IconImage icon;
    if (ReadIconPng(IconFile(folder, size), size, icon)) icons.push_back(std::move(icon));
  }
  return icons;
}

}  // namespace plat::common
