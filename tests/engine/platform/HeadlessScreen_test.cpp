// Presentation: the recorded rectangles and the picture they compose on the window's screen.
#include "HeadlessFixture.h"
#include "engine/platform/common/Rects.h"

namespace platformtest {
namespace {

using namespace plat;

class ScreenTest : public HeadlessTest {};

// A new window's screen starts in the background colour, stored as blue 0x30, green 0x20, red 0x10
// in byte order. Present copies the named rectangle of the frame to the same place on that screen.
TEST_F(ScreenTest, RectanglesComposeOntoTheBackgroundAtTheSamePlace) {
  HWND w = Make(64, 32);
  const FrameBuffer* screen = headless::ScreenOf(w);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->Pixel(5, 5)[0], 0x30) << "background blue";
  EXPECT_EQ(screen->Pixel(5, 5)[2], 0x10) << "background red";
  FrameBuffer frame;
  frame.Create(64, 32);
  common::Fill(frame, {0, 0, 64, 32}, 0x00FFFFFF);
  Present(w, frame, {10, 4, 20, 8});
  Present(w, frame, {60, 30, 90, 90});  // reaches past the buffer: the rest is skipped
  Present(w, frame, {70, 0, 80, 10});   // wholly outside: nothing
  auto shown = headless::Presentations();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].rect, (Rect{10, 4, 20, 8}));
  // The second rectangle is clipped to the 64 x 32 buffer, and the third is dropped entirely. Only
  // non-empty rectangles are recorded, and each one as clipped.
  EXPECT_EQ(shown[1].rect, (Rect{60, 30, 64, 32}));
  EXPECT_FALSE(shown[0].stretched);
  EXPECT_EQ(screen->Pixel(10, 4)[0], 255);
  EXPECT_EQ(screen->Pixel(19, 7)[1], 255);
  EXPECT_EQ(screen->Pixel(20, 7)[1], 0x20) << "right edge exclusive";
  EXPECT_EQ(screen->Pixel(10, 8)[1], 0x20) << "bottom edge exclusive";
  EXPECT_EQ(screen->Pixel(63, 31)[1], 255);
  headless::ClearPresentations();
  EXPECT_TRUE(headless::Presentations().empty());
}

// A 20 x 10 frame on a 40 x 20 client is doubled, so source column 10, where the red half starts,
// lands at x 20. The left half of the frame was never filled and shows as red 0.
TEST_F(ScreenTest, AStretchedPresentFillsTheClientArea) {
  HWND w = Make(40, 20);
  FrameBuffer frame;
  frame.Create(20, 10);
  common::Fill(frame, {10, 0, 20, 10}, 0x000000FF);  // right half red
  PresentStretched(w, frame);
  const FrameBuffer* screen = headless::ScreenOf(w);
  EXPECT_EQ(screen->Pixel(19, 10)[2], 0);
  EXPECT_EQ(screen->Pixel(20, 10)[2], 255);
  EXPECT_EQ(screen->Pixel(39, 19)[2], 255);
  ASSERT_EQ(headless::Presentations().size(), 1u);
  EXPECT_TRUE(headless::Presentations()[0].stretched);
  EXPECT_EQ(headless::Presentations()[0].rect, (Rect{0, 0, 40, 20}));
}

// After a resize to 30 x 10, the old picture keeps its top-left. Columns 20 and beyond show the
// background blue 0x30, and rows past 10 are cut. The PNG round trip must give back identical
// bytes.
TEST_F(ScreenTest, ResizingKeepsTheTopLeftOfThePicture) {
  HWND w = Make(20, 20);
  FrameBuffer frame;
  frame.Create(20, 20);
  common::Fill(frame, {0, 0, 20, 20}, 0x00FFFFFF);
  Present(w, frame, {0, 0, 20, 20});
  ResizeClient(w, 30, 10);
  const FrameBuffer* screen = headless::ScreenOf(w);
  ASSERT_EQ(screen->width, 30);
  EXPECT_EQ(screen->Pixel(19, 9)[0], 255);
  EXPECT_EQ(screen->Pixel(20, 9)[0], 0x30);
  std::string path = std::string(MORVANE_BIN_DIR) + "/screen_test.png";
  EXPECT_TRUE(headless::WritePng(*screen, path));
  FrameBuffer back;
  ASSERT_TRUE(headless::ReadPng(path, back));
  EXPECT_EQ(back.bits, screen->bits);
}

}  // namespace
}  // namespace platformtest
