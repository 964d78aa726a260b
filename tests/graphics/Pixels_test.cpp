#include "graphics/Pixels.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Bgr = std::array<int, 3>;

// One source pixel blended over one destination pixel.
Bgr BlendOne(Bgr s, Bgr d, int level, uint32_t key = 0x000000, int tolerance = 0, int bits = 24) {
  const int bytes = bits / 8;
  std::vector<uint8_t> src(static_cast<size_t>(bytes), 0);
  for (int i = 0; i < 3; ++i) src[i] = static_cast<uint8_t>(s[i]);
  std::vector<uint8_t> dst{static_cast<uint8_t>(d[0]), static_cast<uint8_t>(d[1]),
                           static_cast<uint8_t>(d[2])};
  EXPECT_TRUE(
      pixels::BlendRect(dst, src, {0, 0, 1, 1}, {0, 0, 1, 1}, 4, 4, level, key, bits, tolerance));
  return {dst[0], dst[1], dst[2]};
}

struct LevelCase {
  int level;
  Bgr expected;
};

TEST(BlendRect, LevelDecidesBetweenCopyMixAndNothing) {
  const Bgr s{200, 100, 50}, d{100, 200, 50};
  const LevelCase cases[] = {
      {0, s},                 // opaque
      {-7, s},                // below the range counts as opaque
      {1, {199, 100, 50}},    // floor(-100 / 256) = -1, floor(100 / 256) = 0
      {128, {150, 150, 50}},  // 200 + floor(-100 * 128 / 256), 100 + floor(100 * 128 / 256)
      {239, {106, 193, 50}},  // still mixes: floor(-93.4) = -94, floor(93.4) = 93
      {240, d},               // invisible from here on
      {255, d},
      {1000, d},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BlendOne(s, d, c.level), c.expected) << "level " << c.level;
  }
}

TEST(BlendRect, KeyColourIsNeverDrawnWhateverTheToleranceOrLevel) {
  const Bgr key{30, 20, 10};  // 0x000A141E
  for (int tolerance : {0, 1, 25, 255}) {
    for (int level : {0, 128}) {
      EXPECT_EQ(BlendOne(key, {1, 2, 3}, level, 0x0A141E, tolerance), (Bgr{1, 2, 3}))
          << "tolerance " << tolerance << " level " << level;
    }
  }
}

struct ToleranceCase {
  const char* what;
  Bgr s;
  uint32_t key;
  int level;
  Bgr expected;
};

TEST(BlendRect, ToleranceFadesPixelsNearTheKey) {
  const Bgr d{0, 0, 0};
  const ToleranceCase cases[] = {
      // D = 255 / 75 = 3: one step away weighs 252, invisible.
      {"one step from the key", {101, 100, 100}, 0x646464, 0, d},
      // Ten steps in each channel: w = 255 - 3 * 30 = 165; 110 + floor(-110 * 165 / 256).
      {"ten steps in each channel", {110, 110, 110}, 0x646464, 0, {39, 39, 39}},
      // One channel beyond the tolerance: the object's own level, here opaque.
      {"outside the tolerance", {126, 100, 100}, 0x646464, 0, {126, 100, 100}},
      // At level 128, D = 127 / 75 = 1: w = 255 - 30 = 225.
      {"level 128 near the key", {110, 110, 110}, 0x646464, 128, {13, 13, 13}},
      // Key bytes near 0 and 255: the window is cut at the byte range.
      // Key blue 0, green 250, red 10; distance 5 + 5 + 10 = 20, w = 255 - 60 = 195.
      {"window cut at the byte range", {5, 255, 0}, 0x0AFA00, 0, {1, 60, 0}},
      // The window's edges belong to it: 75 and 125 lie 25 from the key, w = 255 - 75 = 180;
      // 75 + floor(-75 * 180 / 256) = 22, 125 + floor(-125 * 180 / 256) = 37,
      // 100 + floor(-100 * 180 / 256) = 29.
      {"lower edge of the window", {75, 100, 100}, 0x646464, 0, {22, 29, 29}},
      {"upper edge of the window", {125, 100, 100}, 0x646464, 0, {37, 29, 29}},
      // Five steps: w = 255 - 15 = 240, which leaves the destination as it is; six steps:
      // w = 237, 106 + floor(-106 * 237 / 256) = 7, 100 + floor(-100 * 237 / 256) = 7.
      {"weight 240 is invisible", {105, 100, 100}, 0x646464, 0, d},
      {"weight 237 still mixes", {106, 100, 100}, 0x646464, 0, {7, 7, 7}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BlendOne(c.s, d, c.level, c.key, 25), c.expected) << c.what;
  }
}

TEST(BlendRect, ThirtyTwoBitSourcesUseTheirLowThreeBytes) {
  EXPECT_EQ(BlendOne({200, 100, 50}, {100, 200, 50}, 128, 0, 0, 32), (Bgr{150, 150, 50}));
  EXPECT_EQ(BlendOne({1, 2, 3}, {9, 9, 9}, 0, 0x030201, 0, 32), (Bgr{9, 9, 9}));
}

TEST(BlendRect, RefusesRectanglesOutsideTheirBuffersAndUnknownFormats) {
  std::vector<uint8_t> dst(2 * 8, 7), src(2 * 8, 1);
  const std::vector<uint8_t> before = dst;
  const plat::Rect whole{0, 0, 2, 2};
  EXPECT_FALSE(pixels::BlendRect(dst, src, {0, 0, 3, 2}, {0, 0, 3, 2}, 8, 8, 0, 0, 24, 0));
  EXPECT_FALSE(pixels::BlendRect(dst, src, {0, 1, 2, 3}, whole, 8, 8, 0, 0, 24, 0));
  EXPECT_FALSE(pixels::BlendRect(dst, src, {-1, 0, 1, 2}, whole, 8, 8, 0, 0, 24, 0));
  EXPECT_FALSE(pixels::BlendRect(dst, src, whole, whole, 8, 8, 0, 0, 16, 0));
  EXPECT_FALSE(pixels::BlendRect(dst, src, whole, whole, 8, 16, 0, 0, 24, 0));
  EXPECT_EQ(dst, before);
  EXPECT_TRUE(pixels::BlendRect(dst, src, whole, whole, 8, 8, 0, 0, 24, 0));
}

TEST(BlendRect, LastPixelOfAnUnpaddedBufferIsReadWithoutOverrun) {
  // The source ends right after its last pixel; AddressSanitizer watches every read.
  const int stride = 8;
  std::vector<uint8_t> src(stride + 6);
  for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint8_t>(10 + i);
  std::vector<uint8_t> dst(2 * stride, 0);
  ASSERT_TRUE(
      pixels::BlendRect(dst, src, {0, 0, 2, 2}, {0, 0, 2, 2}, stride, stride, 0, 0xFFFFFF, 24, 0));
  EXPECT_EQ(dst[stride + 5], src[stride + 5]);
  ASSERT_TRUE(pixels::BlendRect(dst, src, {0, 0, 2, 2}, {0, 0, 2, 2}, stride, stride, 100, 0xFFFFFF,
                                24, 30));
}

TEST(BlendRect, RectanglesOfDifferentSizesAreCutToTheSmaller) {
  std::vector<uint8_t> dst(3 * 12, 0), src(3 * 12, 9);
  ASSERT_TRUE(pixels::BlendRect(dst, src, {0, 0, 3, 3}, {0, 0, 2, 1}, 12, 12, 0, 0, 24, 0));
  EXPECT_EQ(dst[5], 9);   // (1, 0) drawn
  EXPECT_EQ(dst[6], 0);   // (2, 0) not
  EXPECT_EQ(dst[12], 0);  // (0, 1) not
}

// ---- Drawing a picture into a frame buffer: clipping and row order ------------------------

// A picture of w x h distinct pixels, stored in either row order.
struct Picture {
  int width, height;
  bool bottomUp;
  std::vector<uint8_t> bits;

  Picture(int w, int h, bool bottomUp_) : width(w), height(h), bottomUp(bottomUp_) {
    const int stride = plat::FrameBuffer::StrideFor(w);
    bits.assign(static_cast<size_t>(stride) * h, 0);
    for (int y = 0; y < h; ++y) {
      const int row = bottomUp ? h - 1 - y : y;
      for (int x = 0; x < w; ++x) {
        uint8_t* p = bits.data() + static_cast<size_t>(row) * stride + x * 3;
        p[0] = static_cast<uint8_t>(1 + x), p[1] = static_cast<uint8_t>(1 + y), p[2] = 200;
      }
    }
  }
  pixels::SourcePixels Source() const {
    return {bits, width, bottomUp ? height : -height, plat::FrameBuffer::StrideFor(width), 24};
  }
};

// Draws with the routine and compares with a plain per-pixel reference.
void ExpectDrawnLikeReference(plat::Rect dst, plat::Rect src, bool bottomUp) {
  const Picture pic(5, 4, bottomUp);
  plat::FrameBuffer fb;
  fb.Create(9, 7);
  pixels::DrawPixels(fb, dst, pic.Source(), src, 0, 0, 0);
  for (int y = 0; y < fb.height; ++y) {
    for (int x = 0; x < fb.width; ++x) {
      const int px = src.left + x - dst.left, py = src.top + y - dst.top;
      const bool inside = x >= dst.left && x < dst.right && y >= dst.top && y < dst.bottom &&
                          px >= src.left && px < src.right && py >= src.top && py < src.bottom &&
                          px >= 0 && px < pic.width && py >= 0 && py < pic.height;
      const uint8_t* p = fb.Pixel(x, y);
      const Bgr got{p[0], p[1], p[2]};
      const Bgr want = inside ? Bgr{1 + px, 1 + py, 200} : Bgr{0, 0, 0};
      ASSERT_EQ(got, want) << "pixel (" << x << ", " << y << ") dst (" << dst.left << ", "
                           << dst.top << ") bottom-up " << bottomUp;
    }
  }
}

TEST(DrawPixels, ClipsAtEveryEdgeOfTargetAndPicture) {
  const plat::Rect placements[] = {
      {2, 1, 7, 5},     // wholly inside
      {-2, 1, 3, 5},    // cut at the left: starts at source column 2
      {1, -3, 6, 1},    // cut at the top
      {6, 2, 11, 6},    // cut at the right
      {3, 5, 8, 9},     // cut at the bottom
      {-3, -2, 2, 2},   // top-left corner
      {7, 5, 12, 9},    // bottom-right corner
      {-10, 0, -5, 4},  // wholly outside, left
      {9, 0, 14, 4},    // wholly outside, right
      {0, 7, 5, 11},    // wholly outside, below
  };
  for (bool bottomUp : {true, false}) {
    for (const auto& dst : placements) {
      ExpectDrawnLikeReference(dst, {0, 0, 5, 4}, bottomUp);
    }
  }
}

TEST(DrawPixels, SourceRectanglesBeyondThePictureMoveTheDestination) {
  for (bool bottomUp : {true, false}) {
    ExpectDrawnLikeReference({2, 2, 7, 6}, {-2, -1, 3, 3}, bottomUp);  // before the picture
    ExpectDrawnLikeReference({0, 0, 6, 6}, {2, 1, 8, 7}, bottomUp);    // past its far edges
    ExpectDrawnLikeReference({1, 1, 4, 3}, {1, 1, 4, 3}, bottomUp);    // an inner part
  }
}

TEST(DrawPixels, BothRowOrdersDrawTheSamePicture) {
  plat::FrameBuffer a, b;
  a.Create(6, 5), b.Create(6, 5);
  const Picture up(5, 4, true), down(5, 4, false);
  ASSERT_TRUE(pixels::DrawPixels(a, {1, 1, 6, 5}, up.Source(), {0, 0, 5, 4}, 0, 0, 0));
  ASSERT_TRUE(pixels::DrawPixels(b, {1, 1, 6, 5}, down.Source(), {0, 0, 5, 4}, 0, 0, 0));
  EXPECT_EQ(a.bits, b.bits);
  EXPECT_EQ(a.Pixel(1, 1)[1], 1);  // the picture's top row lands on top
  EXPECT_EQ(a.Pixel(1, 4)[1], 4);
}

TEST(DrawPixels, NothingOutsideTheTargetIsDrawn) {
  plat::FrameBuffer fb;
  fb.Create(4, 4);
  const Picture pic(5, 4, true);
  EXPECT_FALSE(pixels::DrawPixels(fb, {4, 0, 9, 4}, pic.Source(), {0, 0, 5, 4}, 0, 0, 0));
  EXPECT_FALSE(pixels::DrawPixels(fb, {0, -4, 5, 0}, pic.Source(), {0, 0, 5, 4}, 0, 0, 0));
  EXPECT_FALSE(pixels::DrawPixels(fb, {0, 0, 5, 4}, pic.Source(), {5, 0, 10, 4}, 0, 0, 0));
  for (uint8_t byte : fb.bits) ASSERT_EQ(byte, 0);
}

}  // namespace
