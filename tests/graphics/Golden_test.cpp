// Whole pictures compared with reviewed PNG files: a loaded clip, a half-transparent bitmap over
// it and a text label with a selection, at scale 1 and at scale 1.5. Rebaseline with
// scripts/rebaseline after a deliberate change, and review the new PNG files.
#include <gtest/gtest.h>

#include <sstream>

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

}  // namespace
