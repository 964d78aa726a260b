// A whole scene on the headless backend: a clip of three bitmap frames moves and animates for a
// few seconds of virtual time, driven by the frame thread's passes.

#include <gtest/gtest.h>

#include <set>

#include "WindowFixture.h"
#include "graphics/Obitmap.h"
#include "graphics/Oclip.h"

namespace {

// 0x00RRGGBB as the frame buffer helpers report it (0x00BBGGRR).
uint32_t AsBgr(uint32_t rgb) {
  return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

OBitmap* SolidFrame(uint32_t rgb) {
  auto* frame = new OBitmap();
  frame->CreateBlank(16, 16, 24, rgb);
  frame->KeyColour = 0xFFFFFF;  // nothing of the frame is transparent
  return frame;
}

bool Inside(const plat::Rect& inner, const plat::Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

using HeadlessScene = WindowTest;

TEST_F(HeadlessScene, MovingAnimatedClipPresentsOnlyWhatChanged) {
  NextWidth = 320;
  NextHeight = 100;
  const uint32_t colours[] = {0xFF0000, 0x00FF00, 0x0000FF};
  OWindow* window = OpenWindow();
  auto* still = SolidFrame(0x808080);
  still->MoveTo(280, 70, 0);
  window->AddObject(still);
  auto* clip = new OClip();
  for (uint32_t c : colours) clip->AddChild(SolidFrame(c));
  clip->FrameRate = 10;
  clip->MoveTo(10, 20, 0);
  clip->SetVelocity(1, 0, 0);
  window->AddObject(clip);
  window->Redraw(true);
  headless::ClearPresentations();

  std::set<uint32_t> shown;
  for (int step = 0; step < 30; ++step) {
    headless::Advance(100);
    const int x = EngineRound(clip->Position.X);
    shown.insert(PixelAt(*headless::ScreenOf(window->Handle), x + 8, 28));
  }

  // Three seconds at 50 ticks per second, one pixel per tick (the first tick does not move).
  EXPECT_GE(clip->Position.X, 10 + 140);
  EXPECT_LE(clip->Position.X, 10 + 151);
  EXPECT_EQ(shown, (std::set<uint32_t>{AsBgr(colours[0]), AsBgr(colours[1]), AsBgr(colours[2])}));

  // Everything presented lies on the clip's path; the still picture was never repainted.
  const plat::Rect path{10, 20, EngineRound(clip->Position.X) + 16, 36};
  const std::vector<headless::Presentation> presented = headless::Presentations();
  ASSERT_FALSE(presented.empty());
  for (const headless::Presentation& p : presented) {
    EXPECT_FALSE(p.stretched);
    EXPECT_TRUE(Inside(p.rect, path))
        << p.rect.left << "," << p.rect.top << "," << p.rect.right << "," << p.rect.bottom;
    EXPECT_LE(p.rect.Width(), 16);
  }

  // The screen matches the frame buffer, which shows the clip only where it stands now.
  const plat::FrameBuffer* screen = headless::ScreenOf(window->Handle);
  const plat::FrameBuffer& buffer = window->FrameBuffer;
  for (int y = 0; y < buffer.height; ++y) {
    ASSERT_TRUE(std::equal(buffer.Row(y), buffer.Row(y) + buffer.width * 3, screen->Row(y)))
        << "row " << y;
  }
  const int x = EngineRound(clip->Position.X);
  const uint32_t frameColour = AsBgr(colours[clip->CurrentFrame]);
  EXPECT_EQ(PixelAt(buffer, x, 20), frameColour);
  EXPECT_EQ(PixelAt(buffer, x + 15, 35), frameColour);
  EXPECT_EQ(PixelAt(buffer, x - 1, 28), 0x00FFCCCCu);
  EXPECT_EQ(PixelAt(buffer, 12, 28), 0x00FFCCCCu);
  EXPECT_EQ(PixelAt(buffer, x + 16, 28), 0x00FFCCCCu);
  EXPECT_EQ(PixelAt(buffer, 285, 75), 0x808080u);
}

}  // namespace
