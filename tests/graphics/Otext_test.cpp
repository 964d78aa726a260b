#include "graphics/Otext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Rounding.h"
#include "graphics/GraphicsWindow.h"
#include "graphics/Obitmap.h"
#include "support/GoldenImage.h"

namespace {

class OTextTest : public GraphicsWindowTest {
 protected:
  OText* AddText(const char* text, double x = 4, double y = 4) {
    auto* t = new OText(text);
    t->MoveTo(x, y, 0);
    window->AddObject(t);
    return t;
  }

  // The bounding box of pixels in the buffer in use that differ from the background.
  plat::Rect InkBox() {
    return BoxWhere([&](uint32_t rgb) { return rgb != BackgroundRgb(); });
  }

  // The bounding box of pixels of exactly this colour.
  plat::Rect BoxOf(uint32_t colour) {
    return BoxWhere([&](uint32_t rgb) { return rgb == colour; });
  }

  template <typename Wanted>
  plat::Rect BoxWhere(Wanted wanted) {
    const plat::FrameBuffer& fb = window->DrawBuffer();
    plat::Rect box{fb.width, fb.height, 0, 0};
    for (int y = 0; y < fb.height; ++y) {
      for (int x = 0; x < fb.width; ++x) {
        if (!wanted(PixelAt(x, y))) continue;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
               std::max(box.bottom, y + 1)};
      }
    }
    return box;
  }

  int CountPixels(uint32_t rgb) {
    const plat::FrameBuffer& fb = window->DrawBuffer();
    int count = 0;
    for (int y = 0; y < fb.height; ++y) {
      for (int x = 0; x < fb.width; ++x) count += PixelAt(x, y) == rgb ? 1 : 0;
    }
    return count;
  }
};

TEST_F(OTextTest, EmptyTextMeasuresAsTheLetterW) {
  OText* t = AddText("");
  const FontDesc font;
  EXPECT_GT(OText::TextHeightOf(window, "W", font), 0);
  EXPECT_EQ(t->TextWidth, OText::TextWidthOf(window, "W", font));
  EXPECT_EQ(t->TextHeight, OText::TextHeightOf(window, "W", font));
  EXPECT_EQ(t->Size.W, t->TextWidth);
  t->SetText("ii");
  EXPECT_EQ(t->TextWidth, OText::TextWidthOf(window, "ii", font));
  t->SetText(nullptr);
  EXPECT_EQ(t->GetText(), "");
  EXPECT_EQ(t->TextWidth, OText::TextWidthOf(window, "W", font));
}

TEST_F(OTextTest, WithoutAWindowKeepsItsSizeUntilAttached) {
  auto* t = new OText("Hello");
  t->AutoSize = false;
  t->SetSize(50, 7, 0);
  t->AutoSize = true;
  t->MeasureText();
  EXPECT_EQ(t->Size.W, 50);
  EXPECT_EQ(t->TextHeight, 7);
  EXPECT_EQ(OText::TextWidthOf(nullptr, "Hello", t->Font), 0);
  window->AddObject(t);
  EXPECT_EQ(t->Size.W, OText::TextWidthOf(window, "Hello", t->Font));
  EXPECT_GT(t->Size.W, 0);
  EXPECT_NE(t->Size.H, 7);
}

TEST_F(OTextTest, AutoSizeOverridesAskedSizesAndFontsRemeasure) {
  OText* t = AddText("Abc");
  const double width = t->Size.W, height = t->Size.H;
  t->SetSize(5, 5, 0);
  EXPECT_EQ(t->Size.W, width);
  t->SetFont(0x3131BA, 48, 1000, "Courier New");
  EXPECT_GT(t->Size.H, height);
  EXPECT_EQ(t->Font.Face, "Courier New");
  EXPECT_EQ(t->Font.Weight, 1000);
  FontDesc small;
  small.Height = 12;
  small.Face = "A face name longer than twenty bytes";
  t->SetFontDesc(small);
  EXPECT_LT(t->Size.H, height);
  EXPECT_EQ(t->Font.Face.size(), FontDesc::kFaceLength);
  t->AutoSize = false;
  t->SetSize(5, 6, 0);
  EXPECT_EQ(t->Size.W, 5);
}

TEST_F(OTextTest, SelectionIsOrderedAndLimitedToTheText) {
  OText* t = AddText("abc");
  struct Case {
    int a, b, start, end;
  } const cases[] = {{5, 2, 2, 3}, {1, 2, 1, 2}, {-4, 1, 0, 1}, {2, 2, 2, 2}, {9, 8, 3, 3}};
  for (const auto& c : cases) {
    t->SetSelection(c.a, c.b);
    int start = -1, end = -1;
    t->GetSelection(start, end);
    EXPECT_EQ(start, c.start) << c.a << ", " << c.b;
    EXPECT_EQ(end, c.end) << c.a << ", " << c.b;
  }
}

TEST_F(OTextTest, CharBoundsAndCharAtAgree) {
  OText* t = AddText("Wil");
  const int bottom = static_cast<int>(t->Size.H);
  const int whole = OText::TextWidthOf(window, "Wil", t->Font);
  int left = 0;
  for (int i = 0; i < 3; ++i) {
    const plat::Rect r = t->CharBounds(i);
    EXPECT_EQ(r.left, left) << i;
    EXPECT_GT(r.right, r.left) << i;
    EXPECT_EQ(r.bottom, bottom);
    EXPECT_EQ(t->CharAt(r.left), i);
    EXPECT_EQ(t->CharAt(r.right - 1), i);
    left = r.right;
  }
  EXPECT_EQ(left, whole);
  EXPECT_EQ(t->CharBounds(3), (plat::Rect{whole, 0, whole, bottom}));
  EXPECT_EQ(t->CharBounds(-1), (plat::Rect{0, 0, 0, bottom}));
  EXPECT_EQ(t->CharAt(whole + 10), 3);  // beyond the last character: the length
  EXPECT_EQ(t->CharAt(-1), 0);
  t->SetText("");
  EXPECT_EQ(t->CharAt(5), 0);
  EXPECT_EQ(t->CharBounds(0).right, 0);
}

TEST_F(OTextTest, SelectionDrawsAnOpaqueRunOnlyWhenItIsNotEmpty) {
  OText* t = AddText("HHHH");
  t->Font.Colour = 0xFFFFFF;
  t->SetSelection(1, 3);
  RedrawAll();
  const plat::Rect first = t->CharBounds(1), last = t->CharBounds(2);
  const int sx = static_cast<int>(t->Position.X), sy = static_cast<int>(t->Position.Y);
  // The selection's background fills the run's cell; the rest lies on the window background.
  EXPECT_EQ(PixelAt(sx + first.left, sy + 1), 0x555555u);
  EXPECT_EQ(PixelAt(sx + last.right - 1, sy + 1), 0x555555u);
  EXPECT_EQ(PixelAt(sx + first.left - 1, sy + 1), BackgroundRgb());
  EXPECT_EQ(PixelAt(sx + last.right, sy + 1), BackgroundRgb());
  EXPECT_GT(CountPixels(0xAAAAAA), 0);  // selected glyphs in their own colour
  EXPECT_GT(CountPixels(0xFFFFFF), 0);  // the others in the font's colour

  t->SetSelection(2, 2);
  RedrawAll();
  EXPECT_EQ(CountPixels(0x555555), 0);
  EXPECT_EQ(CountPixels(0xAAAAAA), 0);
}

TEST_F(OTextTest, DrawingStaysInsideTheAreaAskedFor) {
  OText* t = AddText("HHHH");
  t->Font.Colour = 0xFFFFFF;
  window->Redraw(true);
  const plat::Rect ink = InkBox();
  ASSERT_LT(ink.left, ink.right);
  window->ClearRect({0, 0, 80, 60});
  OText::RenderText(window, t, "HHHH", t->Font, 4, 4, nullptr, 0, 0);
  EXPECT_EQ(InkBox(), ink);  // without an area: the whole window
  window->ClearRect({0, 0, 80, 60});
  const int half = (ink.left + ink.right) / 2;
  t->Draw(Area{0, 0, static_cast<double>(half), 60});
  const plat::Rect cut = InkBox();
  EXPECT_EQ(cut.left, ink.left);
  EXPECT_LE(cut.right, half);
}

TEST_F(OTextTest, ScaledTextIsCentredWhereTheUnscaledTextStands) {
  OText* t = AddText("Hm", 10, 12);
  t->Font.Colour = 0xFFFFFF;
  RedrawAll();
  const plat::Rect plain = InkBox();
  ScaleWindow(120, 90);  // 1.5 in both directions
  const plat::Rect scaled = InkBox();
  ASSERT_LT(scaled.left, scaled.right);
  // The font is made 36 high: the ink grows by about half.
  EXPECT_NEAR(scaled.Height(), plain.Height() * 1.5, 2.5);
  EXPECT_NEAR((scaled.left + scaled.right) / 2.0, (plain.left + plain.right) / 2.0 * 1.5, 2.0);
  EXPECT_NEAR((scaled.top + scaled.bottom) / 2.0, (plain.top + plain.bottom) / 2.0 * 1.5, 2.0);
  // The object keeps its logical size.
  EXPECT_EQ(t->TextWidth, OText::TextWidthOf(window, "Hm", t->Font));

  // A text place 20 wider than the glyphs: the scaled text sits in its middle, 15 further on.
  t->AutoSize = false;
  t->TextWidth += 20;
  t->SetSize(t->TextWidth, t->TextHeight, 0);
  RedrawAll();
  const plat::Rect wide = InkBox();
  EXPECT_NEAR(wide.left - scaled.left, 15, 1);
  EXPECT_EQ(wide.Width(), scaled.Width());
  EXPECT_EQ(wide.top, scaled.top);
}

struct PartScale {
  const char* name;
  int width, height;  // client size of the 80 x 60 window
};

class OTextPartialRedraw : public OTextTest, public ::testing::WithParamInterface<PartScale> {};

// A text over a picture, redrawn whole and then piece by piece: the pieces give the same pixels.
TEST_P(OTextPartialRedraw, GivesThePixelsOfAFullRedraw) {
  auto* under = new OBitmap;
  under->CreateBlank(70, 30, 24, 0x806040);
  under->KeyColour = 0xFF00FF;
  under->MoveTo(3, 5, 1);
  window->AddObject(under);
  OText* t = AddText("Wavy lines", 5, 7);
  t->Font.Colour = 0xF0F0F0;
  ScaleWindow(GetParam().width, GetParam().height);
  RedrawAll();
  const plat::FrameBuffer full = window->DrawBuffer();
  const double middle = t->Position.X + t->Size.W / 2;
  for (const Area& part : {Area{0, 0, middle, 60}, Area{middle, 0, 80, 60},
                           Area{0, 0, 80, t->Position.Y + 9}, Area{21, 8, 37, 19}}) {
    window->AddDirtyRect(part);
    window->Redraw();
    EXPECT_EQ(testsupport::BadPixelFraction(window->DrawBuffer(), full, 0), 0.0)
        << "redrawing " << part.left << "," << part.top << " to " << part.right << ","
        << part.bottom;
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, OTextPartialRedraw,
                         ::testing::Values(PartScale{"Scale0_75", 60, 45},
                                           PartScale{"Scale1_33", 106, 80},
                                           PartScale{"Scale1_5", 120, 90},
                                           PartScale{"Scale2", 160, 120}),
                         [](const auto& info) { return std::string(info.param.name); });

// A fully selected text in a scaled window: the selection's opaque cell shows where the pen
// started and how large the scaled font was made. The font height and the start point are
// truncated (worked out by hand below); the centring shift is rounded.
struct ScaledCell {
  const char* name;
  int width, height;  // client size of the 80 x 60 window
  double x, y;        // the object's place
  int fontHeight;
  int scaledFontHeight;  // fontHeight x client height / 60, truncated
  int penX, penY;        // (place truncated) x scale, truncated
};

class OTextScaledCell : public OTextTest, public ::testing::WithParamInterface<ScaledCell> {};

TEST_P(OTextScaledCell, FontHeightAndStartPointAreTruncated) {
  const ScaledCell& c = GetParam();
  OText* t = AddText("HH", c.x, c.y);
  t->SetFont(0xFFFFFF, c.fontHeight, 400, "Arial");
  t->SetSelection(0, 2);
  FontDesc scaledFont = t->Font;
  scaledFont.Height = c.scaledFontHeight;
  const int cx = OText::TextWidthOf(window, "HH", scaledFont);
  const int cy = OText::TextHeightOf(window, "HH", scaledFont);
  FontDesc oneHigher = scaledFont;
  oneHigher.Height += 1;
  ASSERT_NE(OText::TextHeightOf(window, "HH", oneHigher), cy) << "the row could not tell";

  ScaleWindow(c.width, c.height);
  const double sx = c.width / 80.0, sy = c.height / 60.0;
  const int left = c.penX + EngineRound((t->TextWidth * sx - cx) / 2);
  const int top = c.penY + EngineRound((t->TextHeight * sy - cy) / 2);
  // The object's own area, rounded, cuts the cell's left and top edges; its right and bottom
  // edges are the pen's start plus the scaled text's size.
  const plat::Rect cell = BoxOf(0x555555);
  EXPECT_EQ(cell.right, left + cx);
  EXPECT_EQ(cell.bottom, top + cy);
}

// 5.75 and 9.8 truncate to 5 and 9, 8.6 to 8; 25 x 0.75 = 18.75, 5 x 0.75 = 3.75,
// 9 x 0.75 = 6.75; 26 x 4/3 = 34.67, 5 x 1.325 = 6.625, 8 x 4/3 = 10.67.
INSTANTIATE_TEST_SUITE_P(Scales, OTextScaledCell,
                         ::testing::Values(ScaledCell{"Scale0_75", 60, 45, 5.75, 9.8, 25, 18, 3, 6},
                                           ScaledCell{"Scale1_33", 106, 80, 5.75, 8.6, 26, 34, 6,
                                                      10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OTextClone, CopiesTextFontAndSize) {
  auto* model = new OText("Clone me");
  model->Font.Height = 30;
  model->AutoSize = false;
  model->SetSize(40, 20, 0);
  model->AutoSize = true;
  OText* copy = model->Clone();
  EXPECT_EQ(copy->GetText(), "Clone me");
  EXPECT_EQ(copy->Font, model->Font);
  EXPECT_TRUE(copy->AutoSize);
  EXPECT_EQ(copy->Size.W, 40);
  model->Destroy();  // the clone still shows it
  ASSERT_TRUE(OGraph::IsLive(model));
  copy->Destroy();
  EXPECT_FALSE(OGraph::IsLive(model));
}

}  // namespace
