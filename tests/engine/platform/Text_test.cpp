// Fonts and text: the family fontconfig picks, the cell-height rule, measuring, and drawing
// anti-aliased, clipped, transparent or opaque into the bottom-up buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/platform/Platform.h"
#include "engine/platform/common/Png.h"
#include "engine/platform/common/Rects.h"

namespace platformtest {
namespace {

using namespace plat;

// Lets unique_ptr free fonts with DeleteFont, so each font made below is released at the end of
// its scope even when an assertion stops the test.
struct FontDeleter {
  void operator()(FontImpl* f) const { DeleteFont(f); }
};
using FontPtr = std::unique_ptr<FontImpl, FontDeleter>;

// Weight 400 is the regular default; the tests pass 700 and 1000 for heavier faces.
FontPtr Make(const std::string& face, int height, int weight = 400, bool italic = false,
             bool underline = false) {
  FontSpec spec;
  spec.face = face;
  spec.height = height;
  spec.weight = weight;
  spec.italic = italic;
  spec.underline = underline;
  return FontPtr(CreateFont(spec));
}

// The background colour is turned into pixel bytes by filling a 1 x 1 buffer. Only the first three
// bytes of each pixel are compared. The rectangle is clipped to the buffer first, so one reaching
// past it reads only pixels inside.
int CountInk(const FrameBuffer& b, Rect r, uint32_t background) {
  FrameBuffer plain;
  plain.Create(1, 1);
  common::Fill(plain, {0, 0, 1, 1}, background);
  int ink = 0;
  r = common::Intersect(r, {0, 0, b.width, b.height});
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      if (std::memcmp(b.Pixel(x, y), plain.Pixel(0, 0), 3) != 0) ++ink;
    }
  }
  return ink;
}

// Windows face names are looked up through fontconfig and land on metric-compatible Liberation
// families. An unknown face still yields a font rather than null.
TEST(TextTest, WindowsFacesMapToTheirMetricCompatibleFamilies) {
  EXPECT_EQ(FontFamily(Make("Arial", 24).get()), "Liberation Sans");
  EXPECT_EQ(FontFamily(Make("Courier New", 32, 1000).get()), "Liberation Mono");
  EXPECT_NE(Make("No Such Face At All", 24), nullptr) << "a missing face gets a substitute";
}

// A positive height is taken as the whole cell, so the height measured for "Hg" equals it exactly.
TEST(TextTest, APositiveHeightIsTheCellHeightANegativeOneTheEm) {
  for (int height : {10, 24, 25, 32, 37}) {
    EXPECT_EQ(MeasureText(Make("Arial", height).get(), "Hg").cy, height);
  }
  // Liberation Sans: em 2048, win ascent 1854 + descent 434 = 2288, so an em of 24 pixels
  // gives a cell of 24 * 2288 / 2048 = 26.8 pixels.
  int cell = MeasureText(Make("Arial", -24).get(), "Hg").cy;
  EXPECT_GE(cell, 26);
  EXPECT_LE(cell, 28);
}

// Widths add up with no change between A and B. Empty text is 0 wide, bold is wider, a monospaced
// face gives every letter one width, and a null font measures 0 x 0.
TEST(TextTest, WidthsAddUpAndFollowWeightAndFace) {
  auto arial = Make("Arial", 24);
  Size ab = MeasureText(arial.get(), "AB");
  EXPECT_EQ(ab.cx, MeasureText(arial.get(), "A").cx + MeasureText(arial.get(), "B").cx);
  EXPECT_EQ(MeasureText(arial.get(), "").cx, 0);
  EXPECT_GT(MeasureText(Make("Arial", 24, 700).get(), "Morvane").cx,
            MeasureText(arial.get(), "Morvane").cx);
  auto mono = Make("Courier New", 25, 1000);
  EXPECT_EQ(MeasureText(mono.get(), "iiii").cx, MeasureText(mono.get(), "MMMM").cx);
  EXPECT_EQ(MeasureText(nullptr, "x"), (Size{0, 0}));
}

TEST(TextTest, DrawnTextIsAntiAliasedColouredAndInItsCell) {
  FrameBuffer b;
  b.Create(200, 60);
  auto font = Make("Arial", 40);
  Size size = MeasureText(font.get(), "Mo");
  // The buffer from Create is all zero (black), so red text may change only byte 2. Anti-aliased
  // edges give values between 0 and 255.
  DrawText(b, font.get(), 10, 5, {0, 0, 200, 60}, "Mo", 0x000000FF, false, 0);  // red
  EXPECT_GT(CountInk(b, {10, 5, 10 + size.cx, 5 + size.cy}, 0), 100);
  EXPECT_EQ(CountInk(b, {0, 0, 200, 60}, 0), CountInk(b, {10, 5, 10 + size.cx, 5 + size.cy}, 0))
      << "no ink outside the cell";
  bool partial = false, full = false;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 200; ++x) {
      const uint8_t* p = b.Pixel(x, y);
      EXPECT_EQ(p[0], 0);  // blue
      EXPECT_EQ(p[1], 0);  // green
      partial |= p[2] > 0 && p[2] < 255;
      full |= p[2] == 255;
    }
  }
  EXPECT_TRUE(partial) << "edges are anti-aliased";
  EXPECT_TRUE(full);
  // Row 0 of the engine is the last row in memory.
  EXPECT_EQ(b.Row(0), b.bits.data() + static_cast<size_t>(59) * b.stride);
}

// The 40-pixel cell at (10, 5) is wider and taller than the clip, so the opaque background covers
// every clip pixel and all of them count as ink. 0x00204080 is stored as blue 0x20, green 0x40,
// red 0x80.
TEST(TextTest, DrawingIsClippedAndAnOpaqueBackgroundFillsTheClippedCell) {
  FrameBuffer b;
  b.Create(200, 60);
  auto font = Make("Arial", 40);
  Rect clip{20, 10, 60, 40};
  DrawText(b, font.get(), 10, 5, clip, "Morvane", 0x00FFFFFF, true, 0x00204080);
  Size size = MeasureText(font.get(), "Morvane");
  ASSERT_GT(size.cx, 60);
  EXPECT_EQ(CountInk(b, {0, 0, 200, 60}, 0), CountInk(b, clip, 0)) << "nothing outside the clip";
  EXPECT_EQ(CountInk(b, clip, 0), clip.Width() * clip.Height()) << "the background is filled";
  const uint8_t* corner = b.Pixel(20, 10);
  EXPECT_EQ(corner[0], 0x20);  // 0x00BBGGRR: blue 0x20
  EXPECT_EQ(corner[2], 0x80);
  // Clips reaching outside the buffer, and text starting left of it, stay inside.
  DrawText(b, font.get(), -30, -10, {-100, -100, 500, 500}, "Morvane", 0x00FFFFFF, true, 0);
}

// The picture with italic must differ from the plain one, and underlining must add ink.
TEST(TextTest, UnderlineAndItalicChangeThePicture) {
  auto draw = [](bool italic, bool underline) {
    FrameBuffer b;
    b.Create(120, 40);
    auto font = Make("Arial", 30, 400, italic, underline);
    DrawText(b, font.get(), 2, 2, {0, 0, 120, 40}, "lll", 0x00FFFFFF, false, 0);
    return b;
  };
  FrameBuffer plain = draw(false, false);
  EXPECT_NE(draw(true, false).bits, plain.bits);
  FrameBuffer underlined = draw(false, true);
  EXPECT_GT(CountInk(underlined, {0, 0, 120, 40}, 0), CountInk(plain, {0, 0, 120, 40}, 0));
}

// The picture is kept in the build folder so it can be looked at. Writing it as PNG and reading it
// back must give identical bytes.
TEST(TextTest, WritesAPictureOfTheNameInBothFaces) {
  FrameBuffer b;
  b.Create(320, 100);
  common::Fill(b, {0, 0, 320, 100}, 0x00FFFFFF);
  auto arial = Make("Arial", 40);
  auto courier = Make("Courier New", 40);
  DrawText(b, arial.get(), 10, 5, {0, 0, 320, 100}, "Morvane", 0, false, 0);
  DrawText(b, courier.get(), 10, 52, {0, 0, 320, 100}, "Morvane", 0x00313BBA, false, 0);
  std::string path = std::string(MORVANE_BIN_DIR) + "/text_morvane.png";
  ASSERT_TRUE(common::WritePng(b, path));
  FrameBuffer back;
  ASSERT_TRUE(common::ReadPng(path, back));
  EXPECT_EQ(back.bits, b.bits);
  EXPECT_EQ(FontFamily(arial.get()), "Liberation Sans");
  EXPECT_EQ(FontFamily(courier.get()), "Liberation Mono");
}

}  // namespace
}  // namespace platformtest
