/*
 * Tests OBitmap against byte strings built by ClipBuilder: loading and refusing resources, blank
 * pictures, pixel access at each depth and row order, clones that share pixels, same-size copies,
 * and drawing into a headless window at scale 1 and scaled. Rows24 lays out pixel rows, LoadBytes
 * feeds them to Load through a stream, and Owned destroys bitmaps that no window holds. The
 * drawing tests use GraphicsWindowTest, whose PixelAt reads whichever buffer the window draws
 * into, so the same checks work before and after ScaleWindow.
 */
#include "graphics/Obitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <sstream>
#include <string>

#include "graphics/GraphicsWindow.h"
#include "support/ClipBuilder.h"

namespace {

using testsupport::ClipBuilder;

// Pixel rows of 24-bit colours given top row first, stored in the order the height asks for.
std::string Rows24(int width, int height, const std::vector<uint32_t>& topFirst) {
  // Rows are padded to a multiple of four bytes: width 3 gives (72 + 31) / 32 = 3 words, so 12
  // bytes, the Stride the first load test expects.
  const int stride = ((24 * width + 31) / 32) * 4, rows = std::abs(height);
  std::string bytes(static_cast<size_t>(stride) * rows, '\0');
  for (int y = 0; y < rows; ++y) {
    // A positive height stores the bottom row first, so top row y = 0 goes to memory row rows - 1;
    // a negative height keeps the rows top-down as given.
    const int memoryRow = height > 0 ? rows - 1 - y : y;
    for (int x = 0; x < width; ++x) {
      const uint32_t c = topFirst[static_cast<size_t>(y * width + x)];
      for (int i = 0; i < 3; ++i) {
        // The colour's lowest byte is written first, so 0x112233 is stored as 0x33, 0x22, 0x11.
        bytes[static_cast<size_t>(memoryRow * stride + x * 3 + i)] =
            static_cast<char>(c >> (8 * i));
      }
    }
  }
  return bytes;
}

// The default -2 stands for the whole string's size; any other value, including -1, reaches Load
// unchanged, so tests can pass a wrong byte count.
bool LoadBytes(OBitmap* bitmap, const std::string& bytes, int byteCount = -2) {
  std::istringstream in(bytes);
  return bitmap->Load(in, byteCount == -2 ? static_cast<int>(bytes.size()) : byteCount);
}

// A scope that destroys bitmaps made outside any window.
struct Owned {
  OBitmap* bitmap = new OBitmap;
  ~Owned() {
    // Destroy runs only while OGraph still counts the bitmap live, so a test that has already
    // destroyed or released it does not destroy it twice.
    if (OGraph::IsLive(bitmap)) bitmap->Destroy();
  }
  OBitmap* operator->() const { return bitmap; }
};

// ---- Loading ---------------------------------------------------------------------------

TEST(OBitmapLoad, ReadsSizeKeyAndRowsInEitherOrder) {
  const std::vector<uint32_t> colours{0x112233, 0x445566, 0x778899, 0xAABBCC, 0xDDEEFF, 0x010203};
  for (int height : {2, -2}) {
    Owned b;
    const std::string bytes =
        ClipBuilder::BitmapBytes(3, height, 0x00445566, 8, 8, 8, Rows24(3, height, colours));
    ASSERT_TRUE(LoadBytes(b.bitmap, bytes)) << "height " << height;
    EXPECT_EQ(b->Size.W, 3);
    EXPECT_EQ(b->Size.H, 2);
    // Size.H is 2 for both orders while PixelInfo keeps the sign of the stored height.
    EXPECT_EQ(b->PixelInfo->height, height);
    EXPECT_EQ(b->BitsPerPixel(), 24);
    EXPECT_EQ(b->Stride, 12);
    EXPECT_EQ(b->KeyColour, 0x445566u);
    EXPECT_EQ(b->KeyTolerance, 0);
    EXPECT_EQ(b->PixelInfoSize, OBitmap::kPixelInfoSize);
    // GetPixel's row 0 is the picture's bottom row in both orders.
    EXPECT_EQ(b->GetPixel(0, 0), 0xAABBCCu);
    // Row 1 is the top row, so column 2 is colours[2].
    EXPECT_EQ(b->GetPixel(2, 1), 0x778899u);
  }
}

TEST(OBitmapLoad, WidensFiveSixFivePixelsAndTheirKey) {
  // Two pixels, pure red and pure green in 5-6-5; the key is the green one.
  const std::string rows{'\x00', '\xF8', '\xE0', '\x07'};
  Owned b;
  ASSERT_TRUE(LoadBytes(b.bitmap, ClipBuilder::BitmapBytes(2, 1, 0x07E0, 5, 6, 5, rows)));
  EXPECT_EQ(b->BitsPerPixel(), 24);
  EXPECT_EQ(b->GetPixel(0, 0), 0xFF0000u);
  EXPECT_EQ(b->GetPixel(1, 0), 0x00FF00u);
  EXPECT_EQ(b->KeyColour, 0x00FF00u);
}

struct DamagedCase {
  const char* what;
  std::string bytes;
  int byteCount;  // -2: the size of the bytes
};

// Each case must fail and leave no pixels behind, whether the byte count, header, channel layout
// or picture size is wrong.
TEST(OBitmapLoad, RefusesDamagedAndUnknownResources) {
  const std::string rows(8, '\x10');  // 2 x 2 pixels of 24 bits
  const std::string good = ClipBuilder::BitmapBytes(2, 2, 0, 8, 8, 8, rows);
  const DamagedCase cases[] = {
      {"16 bytes or fewer", good, 16},
      {"negative size", good, -1},
      {"short header", good.substr(0, 10), -2},
      {"short pixel block", good.substr(0, good.size() - 1), -2},
      {"pixel block larger than the resource", good + "xxxx", 20},
      {"5-5-5 channels", ClipBuilder::BitmapBytes(2, 2, 0, 5, 5, 5, rows), -2},
      {"8-bit pixels", ClipBuilder::BitmapBytes(2, 2, 0, 8, 0, 0, rows), -2},
      {"32 bits in three channels", ClipBuilder::BitmapBytes(2, 2, 0, 8, 8, 16, rows), -2},
      {"negative width", ClipBuilder::BitmapBytes(-2, 2, 0, 8, 8, 8, rows), -2},
      {"smallest height", ClipBuilder::BitmapBytes(2, INT_MIN, 0, 8, 8, 8, rows), -2},
      {"huge picture", ClipBuilder::BitmapBytes(INT_MAX, INT_MAX, 0, 8, 8, 8, rows), INT_MAX},
  };
  for (const auto& c : cases) {
    Owned b;
    EXPECT_FALSE(LoadBytes(b.bitmap, c.bytes, c.byteCount)) << c.what;
    EXPECT_FALSE(b->HasPixels()) << c.what;
  }
}

TEST(OBitmapLoad, RefusedWhileClonesShareTheContent) {
  Owned b;
  ASSERT_TRUE(b->CreateBlank(2, 2, 24, 0x123456));
  OBitmap* clone = b->Clone();
  // While a clone shares the content, Load is refused and the existing 2 x 2 pixels stay readable.
  EXPECT_FALSE(LoadBytes(b.bitmap, ClipBuilder::BitmapBytes(1, 1, 0, 8, 8, 8, "abcd")));
  EXPECT_EQ(b->GetPixel(0, 0), 0x123456u);
  clone->Destroy();
}

// ---- Blank pictures, pixels and clones ---------------------------------------------------

TEST(OBitmapPixels, CreateBlankRoundsFillsAndTakesTheFillAsKey) {
  Owned b;
  b->KeyTolerance = 9;
  // 10.5 becomes 10 and 3.6 becomes 4; a row of 10 pixels is 30 bytes, padded to a Stride of 32,
  // and the tolerance set before drops back to 0.
  ASSERT_TRUE(b->CreateBlank(10.5, 3.6, 24, 0x0A0B0C));
  EXPECT_EQ(b->PixelWidth(), 10);  // a half goes toward zero
  EXPECT_EQ(b->PixelRows(), 4);
  EXPECT_EQ(b->Size.W, 10);
  EXPECT_EQ(b->Stride, 32);
  EXPECT_EQ(b->KeyColour, 0x0A0B0Cu);
  EXPECT_EQ(b->KeyTolerance, 0);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 10; ++x) ASSERT_EQ(b->GetPixel(x, y), 0x0A0B0Cu);
  }
  ASSERT_TRUE(b->CreateBlank(3, 2, 24, 0));
  for (uint8_t byte : *b->Pixels) ASSERT_EQ(byte, 0);
}

TEST(OBitmapPixels, SetAndGetAddressMemoryRowsForEachDepth) {
  for (int bits : {16, 24, 32}) {
    Owned b;
    ASSERT_TRUE(b->CreateBlank(4, 3, bits, 0));
    // The mask keeps only the bits a pixel of this depth can hold.
    const uint32_t mask = bits == 16 ? 0xFFFF : bits == 24 ? 0xFFFFFF : 0xFFFFFFFF;
    b->SetPixel(1, 2, 0xA1B2C3D4);
    EXPECT_EQ(b->GetPixel(1, 2), 0xA1B2C3D4 & mask) << bits;
    // Memory row 2 times the stride plus one pixel's bytes; for 16 bits that is 2 * 8 + 2 = 18,
    // and the colour's low byte 0xD4 sits there first.
    const size_t offset = static_cast<size_t>(2 * b->Stride + (bits / 8));
    EXPECT_EQ((*b->Pixels)[offset], 0xD4) << bits;  // memory row 2, column 1
    // Column 4, column -1 and row 3 all lie outside a 4 x 3 picture and change nothing.
    b->SetPixel(4, 0, 0x111111);                    // outside: ignored
    b->SetPixel(-1, 0, 0x111111);
    b->SetPixel(0, 3, 0x111111);
    EXPECT_EQ(b->GetPixel(3, 0), 0u) << bits;
    // Reads outside the picture take the nearest edge pixel instead of failing.
    EXPECT_EQ(b->GetPixel(9, 9), b->GetPixel(3, 2)) << bits;  // clamped
    EXPECT_EQ(b->GetPixel(-5, 7), b->GetPixel(0, 2)) << bits;
  }
}

TEST(OBitmapPixels, NegativeHeightCountsRowsFromTheOtherEnd) {
  Owned b;
  const std::vector<uint32_t> colours{0x010101, 0x020202};  // top, bottom
  ASSERT_TRUE(
      LoadBytes(b.bitmap, ClipBuilder::BitmapBytes(1, -2, 0, 8, 8, 8, Rows24(1, -2, colours))));
  // Each one-pixel row pads to 4 bytes, so memory row 1 starts at byte 4, while byte 0 keeps the
  // top colour's low byte.
  b->SetPixel(0, 0, 0x0F0F0F);  // row 0 is the bottom: memory row 1 of a top-down picture
  EXPECT_EQ((*b->Pixels)[4], 0x0F);
  EXPECT_EQ((*b->Pixels)[0], 0x01);
}

TEST(OBitmapPixels, EmptyBitmapReadsZero) {
  Owned b;
  EXPECT_EQ(b->GetPixel(0, 0), 0u);
  // SetPixel on a bitmap with no pixels neither writes nor creates any.
  b->SetPixel(0, 0, 5);
  EXPECT_FALSE(b->HasPixels());
}

TEST(OBitmapClone, SharesPixelsUntilTheLastOneGoes) {
  const size_t before = OGraph::LiveCount();
  OBitmap* first = new OBitmap;
  ASSERT_TRUE(first->CreateBlank(2, 2, 24, 0x445566));
  // A negative tolerance is taken by the clone as its absolute value, 12.
  first->KeyTolerance = -12;
  OBitmap* a = first->Clone();
  // Cloning a clone refers back to first, so first counts both clones and all three share one
  // pixel block.
  OBitmap* b = a->Clone();  // a clone of a clone shows the first bitmap
  EXPECT_EQ(b->Source, first);
  EXPECT_EQ(first->ShareCount, 2);
  EXPECT_EQ(b->Pixels, first->Pixels);
  EXPECT_EQ(a->KeyColour, 0x445566u);
  EXPECT_EQ(a->KeyTolerance, 12);
  EXPECT_EQ(b->Size.W, 2);
  EXPECT_FALSE(first->CreateBlank(5, 5, 24, 0));  // shared content stays
  // Destroy on a shared bitmap leaves it alive; it goes only after both clones are destroyed, and
  // the live count returns to its starting value.
  first->Destroy();                               // shared: survives
  ASSERT_TRUE(OGraph::IsLive(first));
  a->Destroy();
  b->Destroy();
  EXPECT_FALSE(OGraph::IsLive(first));
  EXPECT_EQ(OGraph::LiveCount(), before);
}

TEST(OBitmapScale, SameSizeCopiesKeepThePictureUprightInEitherRowOrder) {
  const std::vector<uint32_t> colours{0x0000FF, 0x00FF00};  // top, bottom
  Owned topDown, bottomUp, into;
  ASSERT_TRUE(LoadBytes(topDown.bitmap,
                        ClipBuilder::BitmapBytes(1, -2, 0, 8, 8, 8, Rows24(1, -2, colours))));
  ASSERT_TRUE(LoadBytes(bottomUp.bitmap,
                        ClipBuilder::BitmapBytes(1, 2, 0, 8, 8, 8, Rows24(1, 2, colours))));
  for (const OBitmap* from : {topDown.bitmap, bottomUp.bitmap}) {
    ASSERT_TRUE(into->CreateBlank(1, 2, 24, 0));
    // With a null first argument and equal sizes, the pixels are copied across whichever row order
    // the source uses.
    OBitmap::ScaleInto(nullptr, into.bitmap, from);
    EXPECT_EQ(into->GetPixel(0, 1), 0x0000FFu);  // row 1 of a bottom-up picture is its top
    EXPECT_EQ(into->GetPixel(0, 0), 0x00FF00u);
  }
}

// ---- Drawing into a window ----------------------------------------------------------------

class OBitmapDrawTest : public GraphicsWindowTest {
 protected:
  OBitmap* AddBlank(double x, double y, int w, int h, uint32_t fill, uint32_t key) {
    auto* b = new OBitmap;
    // The key is set after CreateBlank because CreateBlank makes the fill the key, which would
    // leave the whole bitmap transparent.
    b->CreateBlank(w, h, 24, fill);
    b->KeyColour = key;
    b->MoveTo(x, y, 0);
    window->AddObject(b);
    return b;
  }
};

// A bitmap's scaled place: its rounded position and far edge, each times the scale and rounded
// (halves toward zero), at uneven scales where truncating would give other pixels.
TEST_F(OBitmapDrawTest, ScaledPlaceRoundsEachEdgeAtUnevenScales) {
  struct Case {
    const char* name;
    int clientWidth, clientHeight;  // of the 80 x 60 window
    double x, y;
    plat::Rect expected;
  } cases[] = {
      // 1.325 x 1.333: (2, 2) to (12, 12) -> 2.65, 2.67, 15.9, 16 -> 3, 3, 16, 16.
      {"1.33 on whole pixels", 106, 80, 2, 2.5, {3, 3, 16, 16}},
      // (3, 4) to (13, 14) -> 3.975, 5.33, 17.2, 18.67 -> 4, 5, 17, 19.
      {"1.33 on halves", 106, 80, 3.5, 4.5, {4, 5, 17, 19}},
      // 0.75: (5, 7) to (15, 17) -> 3.75, 5.25, 11.25, 12.75 -> 4, 5, 11, 13.
      {"0.75", 60, 45, 5, 7, {4, 5, 11, 13}},
  };
  for (const Case& c : cases) {
    OBitmap* b = AddBlank(c.x, c.y, 10, 10, 0x00C81E, 0xFFFFFF);
    ScaleWindow(c.clientWidth, c.clientHeight);
    RedrawAll();
    const plat::FrameBuffer& buffer = window->DrawBuffer();
    // The box starts inverted, left at the width and right at 0, so the first green pixel sets
    // every edge and later ones only widen it.
    plat::Rect box{buffer.width, buffer.height, 0, 0};
    for (int y = 0; y < buffer.height; ++y) {
      for (int x = 0; x < buffer.width; ++x) {
        if (PixelAt(x, y) != 0x00C81Eu) continue;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
               std::max(box.bottom, y + 1)};
      }
    }
    EXPECT_EQ(box, c.expected) << c.name;
    // Removing and destroying the bitmap leaves the next case with a single green bitmap to
    // measure.
    window->RemoveObject(b);
    b->Destroy();
  }
}

TEST_F(OBitmapDrawTest, DrawsOpaqueMixedAndKeyPixels) {
  // A key of 0x000001 differs from the fill, so the bitmap is opaque except where a pixel is set
  // to the key.
  OBitmap* b = AddBlank(10, 5, 4, 3, 0xC8C8C8, 0x000001);
  b->SetPixel(0, 2, 0x000001);  // top-left corner (row 2 counts from the bottom) is the key
  RedrawAll();
  EXPECT_EQ(PixelAt(11, 6), 0xC8C8C8u);
  EXPECT_EQ(PixelAt(10, 5), BackgroundRgb());  // key colour: background shows
  EXPECT_EQ(PixelAt(14, 6), BackgroundRgb());  // right of the bitmap
  EXPECT_EQ(PixelAt(9, 6), BackgroundRgb());
  b->SetTransparency(128);
  window->Redraw();
  // Background 0x604020 under 0xC8C8C8 at 128: 200 + floor((d - 200) / 2).
  EXPECT_EQ(PixelAt(11, 6), 0x948474u);
  b->SetTransparency(240);
  window->Redraw();
  // At 240 the mix leaves the read-back pixel equal to the background.
  EXPECT_EQ(PixelAt(11, 6), BackgroundRgb());
}

TEST_F(OBitmapDrawTest, PartlyOutsideTheWindowDrawsTheMatchingPart) {
  // Placed at (-2, -1), window pixel (0, 0) is bitmap column 2 of the top row, and the bitmap ends
  // before window column 2.
  OBitmap* b = AddBlank(-2, -1, 4, 3, 0x101010, 0x000001);
  b->SetPixel(3, 0, 0x202020);  // bottom-right corner
  RedrawAll();
  EXPECT_EQ(PixelAt(0, 0), 0x101010u);
  // Bottom-right corner (3, 0) lands at window (3 - 2, 1) because the top row is at y = -1.
  EXPECT_EQ(PixelAt(1, 1), 0x202020u);
  EXPECT_EQ(PixelAt(2, 0), BackgroundRgb());
}

TEST_F(OBitmapDrawTest, MovesRedrawOnlyForWholePixels) {
  OBitmap* b = AddBlank(10, 10, 4, 4, 0x101010, 0x000001);
  window->Redraw();
  // 10.4 rounds to the pixel already drawn, so no redraw is queued.
  b->MoveTo(10.4, 10, 0);
  EXPECT_TRUE(window->Pending.empty());
  b->MoveTo(12, 10, 0);
  // A whole-pixel move queues two entries: one hiding the old place, then one drawing the new.
  ASSERT_EQ(window->Pending.size(), 2u);
  EXPECT_TRUE(window->Pending[0].Hiding);
  EXPECT_FALSE(window->Pending[1].Hiding);
  window->Redraw();
  // The bitmap now spans columns 12 to 15, so column 10 shows background and column 15 the fill.
  EXPECT_EQ(PixelAt(10, 10), BackgroundRgb());
  EXPECT_EQ(PixelAt(15, 10), 0x101010u);
}

TEST_F(OBitmapDrawTest, UnscaledWindowMakesNoScaledCopy) {
  OBitmap* b = AddBlank(0, 0, 4, 4, 0x101010, 0x000001);
  RedrawAll();
  EXPECT_EQ(b->ScaledCopy, nullptr);
}

TEST_F(OBitmapDrawTest, ScaledWindowMakesOneCopyAndReusesIt) {
  // Far from the key colour, so that the copy's tolerance leaves it opaque.
  OBitmap* b = AddBlank(10, 10, 4, 4, 0xC8C8C8, 0x000001);
  b->KeyTolerance = 5;
  // 160 x 120 doubles the 80 x 60 window; the pixel checks below run before RedrawAll, so the
  // resize has already drawn the copy, 4 pixels becoming 8 from (20, 20) to (27, 27).
  ScaleWindow(160, 120);
  OBitmap* copy = b->ScaledCopy;
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->PixelWidth(), 8);
  EXPECT_EQ(copy->PixelRows(), 8);
  EXPECT_EQ(copy->ScaledFrom, b);
  EXPECT_EQ(copy->KeyTolerance, 5) << "blocks of whole pixels blur no edge";
  EXPECT_EQ(copy->KeyColour, 0x000001u);
  EXPECT_EQ(PixelAt(20, 20), 0xC8C8C8u);
  EXPECT_EQ(PixelAt(27, 27), 0xC8C8C8u);
  EXPECT_EQ(PixelAt(28, 28), BackgroundRgb());
  RedrawAll();
  // A second full redraw at the same scale keeps the same copy instead of making a new one.
  EXPECT_EQ(b->ScaledCopy, copy);
  // A bitmap that is released drops its copy.
  const size_t live = OGraph::LiveCount();
  b->Release();
  EXPECT_FALSE(OGraph::IsLive(copy));
  // The live count falls by exactly one, the scaled copy.
  EXPECT_EQ(OGraph::LiveCount(), live - 1);
}

// At twice the size each pixel becomes a 2 x 2 block: no colour is mixed, so a pixel one step
// from the key colour is drawn as it is beside a transparent one. At 1.5 the smoothing blurs
// the key's edge and the copy needs the wider tolerance.
TEST_F(OBitmapDrawTest, TwiceTheSizeDrawsSharpBlocksWithTheExactKey) {
  constexpr uint32_t kKey = 0x000001, kNearKey = 0x000002, kA = 0x3060C0, kB = 0xC06030;
  OBitmap* b = AddBlank(10, 10, 4, 1, kA, kKey);
  b->SetPixel(1, 0, kKey);
  b->SetPixel(2, 0, kNearKey);
  b->SetPixel(3, 0, kB);
  ScaleWindow(2 * static_cast<int>(window->LogicalWidth),
              2 * static_cast<int>(window->LogicalHeight));
  ASSERT_NE(b->ScaledCopy, nullptr);
  EXPECT_EQ(b->ScaledCopy->KeyColour, kKey);
  EXPECT_EQ(b->ScaledCopy->KeyTolerance, 0);
  // Each source pixel covers two buffer columns, hence the index x / 2; the key pixel shows the
  // background.
  const uint32_t expected[4] = {kA, BackgroundRgb(), kNearKey, kB};
  for (int x = 0; x < 8; ++x) {
    for (int y = 20; y < 22; ++y) EXPECT_EQ(PixelAt(20 + x, y), expected[x / 2]) << x << "," << y;
  }
  EXPECT_EQ(PixelAt(28, 20), BackgroundRgb());
  EXPECT_EQ(PixelAt(20, 22), BackgroundRgb());

  // Half again the size, 120 x 90, where smoothing is used.
  ScaleWindow(3 * static_cast<int>(window->LogicalWidth) / 2,
              3 * static_cast<int>(window->LogicalHeight) / 2);
  ASSERT_NE(b->ScaledCopy, nullptr);
  EXPECT_EQ(b->ScaledCopy->KeyTolerance, OBitmap::kScaledToleranceStep);
}

TEST_F(OBitmapDrawTest, AMovingBitmapAtAnUnevenScaleIsScaledOnce) {
  OBitmap* b = AddBlank(0, 10, 10, 10, 0x00C81E, 0xFFFFFF);
  // Left edge round(x * 1.325), right edge round((x + 10) * 1.325): x = 0 gives 0 to 13, a span of
  // 13; x = 1 gives 1 to 15, a span of 14.
  ScaleWindow(106, 80);  // 1.325 x 1.333: ten pixels span 13 or 14 by turns as the edges round
  std::set<OBitmap*> copies;
  std::set<int> spans;
  for (int x = 0; x < 12; ++x) {
    // The vertical place steps by halves, so both whole and half positions are drawn.
    b->MoveTo(x, 10 + x / 2.0, 0);
    window->Redraw();
    copies.insert(b->ScaledCopy);
    int span = 0;
    for (int cx = 0; cx < window->DrawBuffer().width; ++cx) {
      // Logical row 15 + x / 2 lies inside the bitmap, below its top at 10 + x / 2, for every x in
      // the loop.
      span += PixelAt(cx, EngineRound((15 + x / 2) * window->ScaleY)) == 0x00C81Eu ? 1 : 0;
    }
    spans.insert(span);
  }
  EXPECT_EQ(spans, (std::set<int>{13, 14}));
  ASSERT_EQ(copies.size(), 1u) << "one copy, at the wider span, serves every place";
  // The single copy is 14 pixels on each side, the wider of the two spans.
  EXPECT_EQ((*copies.begin())->Size.W, 14);
  EXPECT_EQ((*copies.begin())->Size.H, 14);
}

TEST_F(OBitmapDrawTest, ScaledCopyOfATopDownPictureStaysUpright) {
  auto* b = new OBitmap;
  const std::vector<uint32_t> colours{0x0000FF, 0x0000FF, 0x00FF00, 0x00FF00};  // blue over green
  ASSERT_TRUE(
      LoadBytes(b, ClipBuilder::BitmapBytes(2, -2, 0x000001, 8, 8, 8, Rows24(2, -2, colours))));
  window->AddObject(b);
  ScaleWindow(160, 120);
  EXPECT_EQ(PixelAt(0, 0), 0x0000FFu);
  // At twice the size each source pixel is a 2 x 2 block, so the picture's blue top reaches (0, 0)
  // and its green bottom (3, 3).
  EXPECT_EQ(PixelAt(3, 3), 0x00FF00u);
}

}  // namespace
