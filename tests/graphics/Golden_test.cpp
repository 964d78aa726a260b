// Whole pictures compared with reviewed PNG files: a loaded clip, a half-transparent bitmap over
// it and a text label with a selection, at scale 1 and at scale 1.5. Rebaseline with
// scripts/rebaseline after a deliberate change, and review the new PNG files.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "graphics/GraphicsWindow.h"
#include "graphics/Obitmap.h"
#include "graphics/Oclip.h"
#include "graphics/Otext.h"
#include "support/ClipBuilder.h"
#include "support/GoldenImage.h"

namespace {

constexpr uint32_t kKey = 0x00FF00FF;  // 0x00RRGGBB
// Channel differences from font rendering and smoothing up to this much are not faults.
constexpr int kTolerance = 12;
constexpr double kMaxBadFraction = 0.01;
constexpr const char* kFace = "DejaVu Sans";

// A diagonal gradient with a round hole of the key colour, through which the window shows.
uint32_t Backdrop(int x, int y) {
  const int dx = x - 30, dy = y - 28;
  if (dx * dx + dy * dy < 12 * 12) return kKey;
  const auto r = static_cast<uint32_t>(30 + x * 2), g = static_cast<uint32_t>(60 + y * 2);
  return (r << 16) | (g << 8) | 0x90;
}

class GoldenTest : public GraphicsWindowTest {
 protected:
  GoldenTest() {
    logicalWidth = 120;
    logicalHeight = 80;
  }

  // The scene: clip at the back, the bitmap over it, the label in front.
  void BuildScene() {
    testsupport::ClipBuilder builder;
    builder.AddFrame(static_cast<int16_t>(builder.AddBitmap(110, 70, &Backdrop, kKey)), 5, 5, 0);
    std::istringstream file(builder.Build());
    auto* clip = new OClip;
    ASSERT_TRUE(clip->Load(file, -1));
    clip->MoveTo(0, 0, 10);
    window->AddObject(clip);

    auto* glass = new OBitmap;
    glass->CreateBlank(50, 30, 24, 0xE06020);
    glass->KeyColour = 0x000000;
    for (int x = 0; x < 50; ++x) glass->SetPixel(x, 15, 0x000000);  // a keyed line across
    glass->SetTransparency(128);
    glass->MoveTo(55, 12, 5);
    window->AddObject(glass);

    auto* label = new OText("Morvane");
    label->SetFont(0x00FFFFFF, 16, 700, kFace);
    label->MoveTo(10, 50, 0);
    window->AddObject(label);
    label->SetSelection(2, 5);
  }

  bool FaceAvailable() {
    FontDesc desc;
    desc.Face = kFace;
    plat::Font font = plat::CreateFont(desc.Spec());
    const bool found = font != nullptr && plat::FontFamily(font) == kFace;
    plat::DeleteFont(font);
    return found;
  }
};

TEST_F(GoldenTest, SceneAtScaleOne) {
  if (!FaceAvailable()) GTEST_SKIP() << "the golden pictures are drawn with " << kFace;
  BuildScene();
  RedrawAll();
  ExpectMatchesGolden(window->FrameBuffer, "tests/graphics/golden/scene_scale1.png", kTolerance,
                      kMaxBadFraction);
}

TEST_F(GoldenTest, SceneAtScaleOneAndAHalf) {
  if (!FaceAvailable()) GTEST_SKIP() << "the golden pictures are drawn with " << kFace;
  BuildScene();
  ScaleWindow(180, 120);
  RedrawAll();
  ASSERT_TRUE(window->ScaledMode());
  ExpectMatchesGolden(window->ScaledBuffer, "tests/graphics/golden/scene_scale15.png", kTolerance,
                      kMaxBadFraction);
}

// Tiles of 32 x 32 that touch at scale 1, in an 800 x 600 window shown at the game window's
// zoom sizes and at 1.5: a band of 17 x 3 on whole pixels and a row placed on halves.
struct TileScale {
  const char* name;
  int width, height;
};

class TouchingTiles : public GraphicsWindowTest, public ::testing::WithParamInterface<TileScale> {
 protected:
  static constexpr int kColumns = 17;
  static constexpr int kTile = 32;

  TouchingTiles() {
    logicalWidth = 800;
    logicalHeight = 600;
  }

  void AddTile(double x, double y, int column, int row) {
    auto* tile = new OBitmap;
    const bool dark = (column + row) % 2 == 0;
    const auto shade = static_cast<uint32_t>(column * 8);
    tile->CreateBlank(kTile, kTile, 24, dark ? 0x302000u + shade : 0xF0D000u - (shade << 8));
    tile->KeyColour = kKey;
    tile->MoveTo(x, y, 0);
    window->AddObject(tile);
  }

  void BuildTiles() {
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        AddTile(16 + column * kTile, 100 + row * kTile, column, row);
      }
    }
    for (int column = 0; column < kColumns; ++column) {
      AddTile(16.5 + column * kTile, 300.5, column, 1);
    }
  }

  // Buffer pixels equal to the background along a scanline or a column, between two
  // logical coordinates scaled as the window scales them.
  int SeamPixels(bool across, int logicalLine, int from, int to) {
    const double k = across ? window->ScaleX : window->ScaleY;
    const double kLine = across ? window->ScaleY : window->ScaleX;
    const int line = EngineRound((logicalLine + 0.5) * kLine);
    int seams = 0;
    for (int i = EngineRound(from * k); i < EngineRound(to * k); ++i) {
      seams += (across ? PixelAt(i, line) : PixelAt(line, i)) == BackgroundRgb() ? 1 : 0;
    }
    return seams;
  }
};

TEST_P(TouchingTiles, TouchAtEveryScale) {
  BuildTiles();
  ScaleWindow(GetParam().width, GetParam().height);
  RedrawAll();
  const int right = 16 + kColumns * kTile;
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(SeamPixels(true, 100 + row * kTile + kTile / 2, 16, right), 0) << "row " << row;
  }
  EXPECT_EQ(SeamPixels(true, 300 + kTile / 2, 16, right), 0) << "the row placed on halves";
  for (int column = 0; column < kColumns; ++column) {
    EXPECT_EQ(SeamPixels(false, 16 + column * kTile + kTile / 2, 100, 100 + 3 * kTile), 0)
        << "column " << column;
  }
  ExpectMatchesGolden(
      window->ScaledBuffer,
      std::string("tests/graphics/golden/touching_tiles_") + GetParam().name + ".png", kTolerance,
      0.0);
}

INSTANTIATE_TEST_SUITE_P(Scales, TouchingTiles,
                         ::testing::Values(TileScale{"512x384", 512, 384},
                                           TileScale{"640x480", 640, 480},
                                           TileScale{"1200x900", 1200, 900}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
