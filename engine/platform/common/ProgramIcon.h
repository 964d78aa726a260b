#pragma once
// The program's icon as the backends without icon resources find it: PNG pictures in the icon
// theme folder of the program's layout (icons/hicolor/NxN/apps/morvane.png beside the
// executable, <prefix>/share/icons/... when installed).

#include <cstdint>
#include <string>
#include <vector>

namespace plat::common {

// One picture of the icon: size x size pixels, straight (not premultiplied) RGBA, rows from
// the top.
struct IconImage {
  int size = 0;
  std::vector<uint8_t> rgba;
  bool operator==(const IconImage&) const = default;
};

// The sizes of the program's large and small icon, after the LARGEICON and SMALLICON of a
// Windows program.
constexpr int kLargeIcon = 32;
constexpr int kSmallIcon = 16;

// Reads a PNG that is exactly size x size pixels. False for a missing, damaged or other-sized
// file.
bool ReadIconPng(const std::string& path, int size, IconImage& out);
// The large and the small icon (in that order) of the program whose executable lies in
// `executableFolder`; a size that cannot be read is left out.
std::vector<IconImage> ReadProgramIcons(const std::string& executableFolder);

}  // namespace plat::common
