/*
 * Compares a rendered frame buffer with a golden PNG and reports a mismatch as a non-fatal gtest
 * failure, or, when rebaselining, overwrites the golden instead. ExpectMatchesGolden resolves the
 * path with SourcePath, reads the PNG, and scores it with BadPixelFraction. On a mismatch or an
 * unreadable golden, it writes the actual picture beside the golden so it can be inspected.
 */
#include "support/GoldenImage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/platform/common/Png.h"

namespace testsupport {

std::string SourcePath(const std::string& path) {
  // Paths starting with '/' are used as given; any other is joined to MORVANE_SOURCE_DIR.
  if (!path.empty() && path.front() == '/') return path;
  return std::string(MORVANE_SOURCE_DIR) + "/" + path;
}

double BadPixelFraction(const plat::FrameBuffer& a, const plat::FrameBuffer& b,
                        int tolerancePerChannel) {
  // A size mismatch counts as every pixel bad. Two empty buffers count as none bad, which also
  // keeps the division below from dividing by zero.
  if (a.width != b.width || a.height != b.height) return 1.0;
  if (a.Empty()) return 0.0;
  long long bad = 0;
  for (int y = 0; y < a.height; ++y) {
    const uint8_t* pa = a.Row(y);
    const uint8_t* pb = b.Row(y);
    // x steps over bytes, three per pixel. A pixel is counted once however many channels exceed
    // the tolerance: with tolerance 2, channel differences 3, 0, 0 make it bad.
    for (int x = 0; x < a.width * 3; x += 3) {
      for (int c = 0; c < 3; ++c) {
        if (std::abs(pa[x + c] - pb[x + c]) > tolerancePerChannel) {
          ++bad;
          break;
        }
      }
    }
  }
  return static_cast<double>(bad) / (static_cast<double>(a.width) * a.height);
}

namespace {

// Only the exact value "1" turns rebaselining on.
bool Rebaselining() {
  const char* value = std::getenv("MORVANE_REBASELINE");
  return value != nullptr && std::strcmp(value, "1") == 0;
}

// E.g. goldens/menu.png gives goldens/menu.actual.png.
std::string ActualPathFor(const std::string& golden) {
  std::filesystem::path path(golden);
  return (path.parent_path() / (path.stem().string() + ".actual.png")).string();
}

}  // namespace

void ExpectMatchesGolden(const plat::FrameBuffer& actual, const std::string& goldenPath,
                         int tolerancePerChannel, double maxBadFraction) {
  std::string golden = SourcePath(goldenPath);
  if (Rebaselining()) {
    std::filesystem::create_directories(std::filesystem::path(golden).parent_path());
    EXPECT_TRUE(plat::common::WritePng(actual, golden)) << "cannot write golden " << golden;
    return;
  }
  plat::FrameBuffer expected;
  bool read = plat::common::ReadPng(golden, expected);
  // An unreadable golden counts as fully different, so the failure branch below runs.
  double bad = read ? BadPixelFraction(actual, expected, tolerancePerChannel) : 1.0;
  if (read && bad <= maxBadFraction) return;
  std::string actualPath = ActualPathFor(golden);
  // Whether this write succeeds is not checked; the failure is reported either way.
  plat::common::WritePng(actual, actualPath);
  if (!read) {
    ADD_FAILURE() << "no golden picture " << golden << " (run scripts/rebaseline to create it); "
                  << "the picture is in " << actualPath;
  } else {
    ADD_FAILURE() << "picture differs from " << golden << ": " << bad * 100
                  << "% of pixels off by more than " << tolerancePerChannel << " (allowed "
                  << maxBadFraction * 100 << "%), size " << actual.width << "x" << actual.height
                  << " against " << expected.width << "x" << expected.height
                  << "; the picture is in " << actualPath;
  }
}

}  // namespace testsupport
