// File names as the game writes them, PNG files and the smoothing scale.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/platform/common/Png.h"
#include "engine/platform/common/Rects.h"
#include "support/GoldenImage.h"

namespace platformtest {
namespace {

using namespace plat;
namespace fs = std::filesystem;

// Builds a scratch tree holding clp/def_cbox.clp and Wav/3.WAV, so names written with other cases
// and with backslashes have real entries to match.
class ResolvePathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per process: the test runner may run the cases of this fixture side by side.
    root = fs::path(MORVANE_BIN_DIR) / ("resolve_test_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "clp");
    fs::create_directories(root / "Wav");
    std::ofstream(root / "clp" / "def_cbox.clp") << "x";
    std::ofstream(root / "Wav" / "3.WAV") << "x";
    base = root.string() + "/";
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
  std::string base;
};

// Each folder and the file name are matched case-insensitively against the disk. When a lookup
// fails partway, as wav\\9.wav does, even the folder that exists keeps the case as written.
TEST_F(ResolvePathTest, BackslashesAndCaseAreTranslatedFolderByFolder) {
  struct Case {
    const char* name;
    std::string expected;
  } cases[] = {
      {"clp\\def_cbox.clp", base + "clp/def_cbox.clp"},
      {"CLP\\def_cbox.clp", base + "clp/def_cbox.clp"},
      {"CLP\\DEF_CBOX.CLP", base + "clp/def_cbox.clp"},
      {"wav\\3.wav", base + "Wav/3.WAV"},
      {"wav\\9.wav", base + "wav/9.wav"},  // no match: the translated name
      {"state0.dat", base + "state0.dat"},
  };
  for (const Case& c : cases) EXPECT_EQ(ResolvePath(c.name, base), c.expected) << c.name;
  // The one-argument form takes a name that already starts with the base.
  EXPECT_EQ(ResolvePath(base + "CLP\\Def_Cbox.clp"), base + "clp/def_cbox.clp") << "absolute";
}

// The lookup follows the disk on every call. A renamed folder, or a file re-created under another
// case, is found again. Once the folder is gone, the name comes back only with its slashes turned.
TEST_F(ResolvePathTest, AMatchFoundBeforeFollowsTheFolderWhenItIsRenamedOrRemoved) {
  EXPECT_EQ(ResolvePath("WAV\\3.wav", base), base + "Wav/3.WAV");
  fs::rename(root / "Wav", root / "wAV");
  EXPECT_EQ(ResolvePath("WAV\\3.wav", base), base + "wAV/3.WAV");
  fs::remove(root / "wAV" / "3.WAV");
  std::ofstream(root / "wAV" / "3.wav") << "x";
  EXPECT_EQ(ResolvePath("WAV\\3.WAV", base), base + "wAV/3.wav");
  fs::remove_all(root / "wAV");
  EXPECT_EQ(ResolvePath("WAV\\3.wav", base), base + "WAV/3.wav") << "no match: as written";
}

TEST(PngTest, ARoundTripKeepsEveryPixelAndBadFilesFail) {
  FrameBuffer b;
  b.Create(7, 3);  // rows padded to 24 bytes
  for (size_t i = 0; i < b.bits.size(); ++i) b.bits[i] = static_cast<uint8_t>(i * 37);
  // The final comparison covers every byte, padding included, so the padding is zeroed rather than
  // left with the pattern.
  for (int y = 0; y < 3; ++y) b.Row(y)[21] = b.Row(y)[22] = b.Row(y)[23] = 0;  // padding
  std::string path = std::string(MORVANE_BIN_DIR) + "/png_test.png";
  ASSERT_TRUE(common::WritePng(b, path));
  FrameBuffer back;
  ASSERT_TRUE(common::ReadPng(path, back));
  EXPECT_EQ(back.width, 7);
  EXPECT_EQ(back.bits, b.bits);
  std::ofstream(path, std::ios::binary) << "not a png";
  EXPECT_FALSE(common::ReadPng(path, back));
  EXPECT_EQ(back.width, 7) << "a failed read leaves the buffer";
  EXPECT_FALSE(common::WritePng(FrameBuffer{}, path));
}

TEST(PngTest, GoldenComparisonAllowsTheToleranceAndNoMore) {
  FrameBuffer a, b;
  a.Create(10, 10);
  b.Create(10, 10);
  b.Pixel(3, 3)[1] = 5;
  b.Pixel(4, 4)[2] = 9;
  // Of 100 pixels, two differ, by 5 and by 9. A tolerance of 4 counts both, giving 0.02. A
  // tolerance of 9 counts neither, so a difference equal to the tolerance passes. Buffers of
  // different sizes count as wholly bad.
  EXPECT_DOUBLE_EQ(testsupport::BadPixelFraction(a, b, 4), 0.02);
  EXPECT_DOUBLE_EQ(testsupport::BadPixelFraction(a, b, 9), 0.0);
  FrameBuffer c;
  c.Create(10, 9);
  EXPECT_DOUBLE_EQ(testsupport::BadPixelFraction(a, c, 255), 1.0);
}

// A pixel is white when its column cell and row cell sum to an odd number, so the top-left cell is
// black.
FrameBuffer Checker(int w, int h, int cell) {
  FrameBuffer b;
  b.Create(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if ((x / cell + y / cell) % 2) std::fill_n(b.Pixel(x, y), 3, 255);
    }
  }
  return b;
}

TEST(ScaleSmoothTest, HalvingAveragesAndStretchingKeepsFlatAreas) {
  FrameBuffer src = Checker(8, 8, 1), half;
  half.Create(4, 4);
  // Each 2 by 2 block of the one-pixel checker holds two white and two black pixels, whose mean of
  // 127.5 comes out as 128.
  ScaleSmooth(src, {0, 0, 8, 8}, half, {0, 0, 4, 4});
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(half.Pixel(x, y)[0], 128) << x << "," << y;
  }
  FrameBuffer big = Checker(4, 4, 2), stretched;
  stretched.Create(12, 12);
  // At three times the size, these corner pixels lie inside flat cells and keep their exact
  // values.
  ScaleSmooth(big, {0, 0, 4, 4}, stretched, {0, 0, 12, 12});
  EXPECT_EQ(stretched.Pixel(0, 0)[0], 0);
  EXPECT_EQ(stretched.Pixel(11, 0)[0], 255);
  EXPECT_EQ(stretched.Pixel(11, 11)[0], 0);
}

TEST(ScaleSmoothTest, TargetRectangleOnlyAndClippedToBothBuffers) {
  FrameBuffer src = Checker(4, 4, 4), dst;  // all black
  std::fill(src.bits.begin(), src.bits.end(), 200);
  dst.Create(10, 10);
  // Both rectangles run past their buffers. Only target columns 2 to 9 and rows 2 to 4 take the
  // colour, since right and bottom are exclusive.
  ScaleSmooth(src, {-4, -4, 8, 8}, dst, {2, 2, 20, 5});
  EXPECT_EQ(dst.Pixel(1, 2)[0], 0);
  EXPECT_EQ(dst.Pixel(2, 2)[0], 200);
  EXPECT_EQ(dst.Pixel(9, 4)[0], 200);
  EXPECT_EQ(dst.Pixel(9, 5)[0], 0);
}

}  // namespace
}  // namespace platformtest
