// Presenting frame buffers and drawing text on the Win32 backend, read back from the window.
#include <algorithm>
#include <thread>

#include "Win32Fixture.h"

namespace win32test {
namespace {

using namespace plat;
using plat::HWND;  // the layer's handle, not the system's

// Each pixel tells where it lies: red = 4x, green = 4y, blue 0x80.
FrameBuffer Pattern(int w, int h) {
  FrameBuffer b;
  b.Create(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // The bytes go blue, green, red, so pixel (9, 5) holds 0x80, 20, 36, which PatternAt gives
      // back as RGB(36, 20, 0x80); with sizes up to 64 the largest value is 4 * 63 = 252, so the
      // cast never wraps.
      uint8_t* p = b.Pixel(x, y);
      p[0] = 0x80;
      p[1] = static_cast<uint8_t>(4 * y);
      p[2] = static_cast<uint8_t>(4 * x);
    }
  }
  return b;
}

// The colour an unscaled Present of Pattern should leave at client (x, y), whatever rectangle it
// was presented through.
COLORREF PatternAt(int x, int y) {
  return RGB(4 * x, 4 * y, 0x80);
}

class Win32Present : public Win32Window {
 protected:
  // Moves and shows the window, then pumps once so the messages queued by showing are handled
  // before anything is presented or read back.
  HWND Shown(int w, int h) {
    HWND window = Make(w, h);
    MoveWindow(window, 100, 100);
    ShowWindow(window, Show::Normal);
    Pump();
    return window;
  }
  // Reads from the window's client area, so x and y are client coordinates; GdiFlush first makes
  // this thread's batched GDI drawing land before GetPixel.
  COLORREF At(HWND w, int x, int y) {
    ::GdiFlush();
    return ::GetPixel(::GetDC(win32::SystemHandle(w)), x, y);
  }
};

TEST_F(Win32Present, ARectangleLandsAtItsOwnPlaceRowsTheRightWayUp) {
  struct Case {
    Rect r;
    Point inside;
    Point outside;
  };
  // Rect is left, top, right, bottom with right and bottom exclusive: for {8, 4, 40, 30}, (39, 29)
  // is the last pixel inside and (39, 30) the first below. The third case checks the bottom rows,
  // and the last reaches past the 64-pixel width, so only its part within the width shows.
  for (const Case& c :
       {Case{{8, 4, 40, 30}, {9, 5}, {7, 5}}, Case{{8, 4, 40, 30}, {39, 29}, {39, 30}},
        Case{{0, 40, 64, 48}, {63, 47}, {0, 39}}, Case{{50, 10, 90, 20}, {63, 19}, {49, 15}}}) {
    HWND w = Shown(64, 48);
    ASSERT_NE(w, nullptr);
    FrameBuffer blank;
    blank.Create(64, 48);
    // The test relies on Create leaving the buffer black, and this clears whatever the window
    // showed before.
    Present(w, blank, {0, 0, 64, 48});
    // The inside point must show its own coordinates' colour, so the rectangle is taken from the
    // same place in the buffer, not from its origin.
    Present(w, Pattern(64, 48), c.r);
    EXPECT_EQ(At(w, c.inside.x, c.inside.y), PatternAt(c.inside.x, c.inside.y))
        << "inside (" << c.inside.x << ", " << c.inside.y << ")";
    EXPECT_EQ(At(w, c.outside.x, c.outside.y), RGB(0, 0, 0))
        << "outside (" << c.outside.x << ", " << c.outside.y << ")";
    // TearDown destroys it again through made_, which the stale-handle test shows to be harmless.
    DestroyWindow(w);
  }
}

TEST_F(Win32Present, ARectanglePresentedByAnotherThreadIsShownByTheUiThread) {
  HWND w = Shown(64, 48);
  ASSERT_NE(w, nullptr);
  FrameBuffer blank;
  blank.Create(64, 48);
  Present(w, blank, {0, 0, 64, 48});
  FrameBuffer picture = Pattern(64, 48);
  // The join makes sure Present has returned before the buffer below is changed.
  std::thread([&] { Present(w, picture, {8, 4, 40, 30}); }).join();
  // The buffer may change as soon as Present has returned.
  picture.Create(64, 48);
  // The worker's Present only queues work, so until this thread pumps, the window still shows the
  // black frame.
  EXPECT_EQ(At(w, 20, 10), RGB(0, 0, 0)) << "nothing is drawn outside the UI thread";
  Pump();
  EXPECT_EQ(At(w, 20, 10), PatternAt(20, 10));
  EXPECT_EQ(At(w, 39, 29), PatternAt(39, 29));
  // Column 40 is the exclusive right edge of {8, 4, 40, 30}, so it stays black.
  EXPECT_EQ(At(w, 40, 29), RGB(0, 0, 0));
}

TEST_F(Win32Present, AStretchedPresentFillsTheClientArea) {
  HWND w = Shown(64, 48);
  ASSERT_NE(w, nullptr);
  FrameBuffer quarters;
  quarters.Create(2, 2);
  const uint8_t colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  // Pixel i goes to column i % 2 and row i / 2; the bytes are blue, green, red, so {255, 0, 0} is
  // blue. Stretched to 64 x 48, each source pixel fills a 32 x 24 quarter, and the points below
  // lie well inside their quarters.
  for (int i = 0; i < 4; ++i) std::copy_n(colours[i], 3, quarters.Pixel(i % 2, i / 2));
  PresentStretched(w, quarters);
  EXPECT_EQ(At(w, 5, 5), RGB(0, 0, 255));   // top left: blue in BGR order
  EXPECT_EQ(At(w, 60, 5), RGB(0, 255, 0));  // top right
  EXPECT_EQ(At(w, 5, 44), RGB(255, 0, 0));  // bottom left
  EXPECT_EQ(At(w, 60, 44), RGB(255, 255, 255));
}

// Text tests draw into a white buffer.
FrameBuffer White(int w, int h) {
  FrameBuffer b;
  b.Create(w, h);
  // Every byte 0xFF is white, so any byte below that marks ink.
  std::fill(b.bits.begin(), b.bits.end(), 0xFF);
  return b;
}

// The box starts inverted so the first inked pixel sets all four sides; right and bottom are
// exclusive (x + 1, y + 1). With no ink the box stays inverted.
struct Ink {
  int dark = 0, partial = 0;
  Rect box{1 << 20, 1 << 20, -1, -1};
};

Ink InkOf(const FrameBuffer& b) {
  Ink ink;
  for (int y = 0; y < b.height; ++y) {
    for (int x = 0; x < b.width; ++x) {
      // Only the green byte is read: for black ink on white it stands for the darkness. Below 0x40
      // counts as dark, and anything else short of white counts as partial.
      const uint8_t v = b.Pixel(x, y)[1];
      if (v == 0xFF) continue;
      (v < 0x40 ? ink.dark : ink.partial)++;
      ink.box = {std::min(ink.box.left, x), std::min(ink.box.top, y),
                 std::max(ink.box.right, x + 1), std::max(ink.box.bottom, y + 1)};
    }
  }
  return ink;
}

TEST(Win32Text, APositiveHeightIsTheCellAndWidthsAddUp) {
  Font font = CreateFont(FontSpec{"Arial", 24});
  ASSERT_NE(font, nullptr);
  const Size w = MeasureText(font, "W"), ww = MeasureText(font, "WW");
  // The ascent and the descent are each rounded to whole pixels.
  EXPECT_NEAR(w.cy, 24, 1) << FontFamily(font);
  EXPECT_GT(w.cx, 0);
  EXPECT_EQ(ww.cx, 2 * w.cx);
  // Empty text has width zero; just above, "WW" must be exactly twice "W", with no spacing added
  // between letters.
  EXPECT_EQ(MeasureText(font, "").cx, 0);
  Font bold = CreateFont(FontSpec{.face = "Arial", .height = 24, .weight = 1000});
  EXPECT_GT(MeasureText(bold, "tirt").cx, MeasureText(font, "tirt").cx);
  DeleteFont(bold);
  DeleteFont(font);
}

TEST(Win32Text, TextIsAntiAliasedInItsCellAndClipped) {
  Font font = CreateFont(FontSpec{"Arial", 32});
  ASSERT_NE(font, nullptr);
  FrameBuffer whole = White(120, 60);
  // The last three arguments, as the opaque test shows, are the text colour, whether to fill the
  // background and the background's colour.
  DrawText(whole, font, 10, 12, {0, 0, 120, 60}, "Wave", 0x000000, false, 0);
  const Ink all = InkOf(whole);
  EXPECT_GT(all.dark, 0);
  EXPECT_GT(all.partial, 0) << "edges are mixed with the picture below";
  EXPECT_GE(all.box.left, 10);
  EXPECT_GE(all.box.top, 12);
  // The ink stays within the 32-pixel cell that starts at the drawing point (10, 12).
  EXPECT_LE(all.box.bottom, 12 + 32);

  FrameBuffer left = White(120, 60);
  // The clip's right edge, 40, is exclusive, so no ink may reach column 40 even though "Wave" runs
  // past it.
  DrawText(left, font, 10, 12, {0, 0, 40, 60}, "Wave", 0x000000, false, 0);
  const Ink clipped = InkOf(left);
  EXPECT_GT(clipped.dark, 0);
  EXPECT_LE(clipped.box.right, 40);
  DeleteFont(font);
}

TEST(Win32Text, AnOpaqueBackgroundFillsTheCellOnly) {
  Font font = CreateFont(FontSpec{"Arial", 20});
  ASSERT_NE(font, nullptr);
  const Size cell = MeasureText(font, "ab");
  FrameBuffer b = White(100, 50);
  // White text on a black background: a green byte of 0 therefore means background, never glyph.
  DrawText(b, font, 5, 6, {0, 0, 100, 50}, "ab", 0xFFFFFF, true, 0x000000);
  EXPECT_EQ(b.Pixel(5, 6)[1], 0) << "the cell's corner is background";
  // The cell runs from (5, 6) to (5 + cx - 1, 6 + cy - 1), the size MeasureText gives for the same
  // text.
  EXPECT_EQ(b.Pixel(5 + cell.cx - 1, 6 + cell.cy - 1)[1], 0);
  EXPECT_EQ(b.Pixel(5 + cell.cx + 1, 6)[1], 0xFF) << "right of the cell stays";
  EXPECT_EQ(b.Pixel(5, 6 + cell.cy + 1)[1], 0xFF) << "below the cell stays";
  DeleteFont(font);
}

}  // namespace
}  // namespace win32test
