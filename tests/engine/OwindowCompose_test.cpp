/*
 * Tests how OWindow gathers changes into dirty rectangles, redraws them and presents them, using
 * the headless platform, which records each presented rectangle. Each test opens a window through
 * the fixture and puts TestBox objects into it. It then calls Redraw and checks the presented
 * rectangles, the pixels on the window's screen, the Display records left behind and the TestBox
 * draw log. Tests that care only about a later frame first clear the presentations or the log, so
 * earlier redraws don't count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "WindowFixture.h"
#include "controls/Ocontrol.h"

namespace {

// Filters the shared presentation record down to one window and keeps the order in which
// rectangles were presented, so an expectation can compare the whole ordered list.
std::vector<plat::Rect> PresentedRects(plat::HWND window) {
  std::vector<plat::Rect> rects;
  for (const headless::Presentation& p : headless::Presentations()) {
    if (p.window == window) rects.push_back(p.rect);
  }
  return rects;
}

using Composition = WindowTest;

// One row of the AddDirtyRect table: the list before the call, the area added, and the exact list
// expected after it, in order.
struct SplitCase {
  const char* name;
  std::vector<plat::Rect> before;
  Area added;
  std::vector<plat::Rect> after;
};

// A blue box at (10, 10, 30, 30), already on screen, with the presentations forgotten.
TestBox* ShowBox(OWindow* window) {
  // The arguments are x, y, width and height, so the box covers (10, 10, 30, 30).
  auto* box = new TestBox(10, 10, 20, 20, 0x0000FF);
  window->AddObject(box);
  window->Redraw();
  // Clearing after the redraw means later checks on presented rectangles see only the next frame.
  headless::ClearPresentations();
  return box;
}

// Each case replaces DirtyRects whole, so no case sees another's leftovers. In the first case, (5,
// 5, 15, 15) overlaps (0, 0, 10, 10). The part right of x 10 becomes (10, 5, 15, 15). The part
// below y 10, limited to x 5..10, becomes (5, 10, 10, 15). No piece overlaps an existing
// rectangle. In the rounding cases, 10.5 and 20.5 become 10 and 20, while 10.2 and 10.4 both
// become 10, which leaves zero width, so nothing is added.
TEST_F(Composition, AddDirtyRectKeepsRectanglesApart) {
  const SplitCase cases[] = {
      {"overlap splits into right then bottom band",
       {{0, 0, 10, 10}},
       {5, 5, 15, 15},
       {{0, 0, 10, 10}, {10, 5, 15, 15}, {5, 10, 10, 15}}},
      {"all four bands around a hole",
       {{10, 10, 20, 20}},
       {0, 0, 30, 30},
       {{10, 10, 20, 20}, {0, 0, 30, 10}, {20, 10, 30, 30}, {0, 20, 20, 30}, {0, 10, 10, 20}}},
      {"inside an existing one adds nothing", {{0, 0, 50, 50}}, {5, 5, 15, 15}, {{0, 0, 50, 50}}},
      {"disjoint is appended whole",
       {{0, 0, 10, 10}},
       {20, 0, 30, 10},
       {{0, 0, 10, 10}, {20, 0, 30, 10}}},
      {"halves round toward zero", {}, {10.5, 10.5, 20.5, 20.5}, {{10, 10, 20, 20}}},
      {"empty after rounding is dropped", {}, {10.2, 10, 10.4, 20}, {}},
      {"second existing rectangle cuts the pieces again",
       {{0, 0, 10, 10}, {10, 0, 20, 5}},
       {5, 0, 15, 10},
       {{0, 0, 10, 10}, {10, 0, 20, 5}, {10, 5, 15, 10}}},
  };
  OWindow* window = OpenWindow();
  for (const SplitCase& c : cases) {
    window->DirtyRects = c.before;
    window->AddDirtyRect(c.added);
    EXPECT_EQ(window->DirtyRects, c.after) << c.name;
  }
  // Leaves the window with no pending rectangles once the table is done.
  window->DirtyRects.clear();
}

// A full redraw presents the whole 200 x 100 client area as one rectangle. Sampling the corners,
// edges and centre checks that the background colour reaches every edge.
TEST_F(Composition, FullRedrawOfAnEmptySceneFillsTheBackground) {
  OWindow* window = OpenWindow();
  window->Redraw(true);
  EXPECT_EQ(PresentedRects(window->Handle), (std::vector<plat::Rect>{{0, 0, 200, 100}}));
  const plat::FrameBuffer* screen = headless::ScreenOf(window->Handle);
  ASSERT_NE(screen, nullptr);
  for (int y : {0, 50, 99}) {
    for (int x : {0, 100, 199}) EXPECT_EQ(PixelAt(*screen, x, y), 0x00FFCCCCu) << x << "," << y;
  }
}

// A move dirties both the old area and the new one, and the old one is presented first. Display
// still holds a single record for the box, now with the new area, rather than a second one.
TEST_F(Composition, MovedObjectRepaintsBothPlacesAndLeavesOneDisplayRecord) {
  OWindow* window = OpenWindow();
  TestBox* box = ShowBox(window);

  box->MoveTo(100, 50, 0);
  window->Redraw();
  EXPECT_EQ(PresentedRects(window->Handle),
            (std::vector<plat::Rect>{{10, 10, 30, 30}, {100, 50, 120, 70}}));
  ASSERT_EQ(window->Display.size(), 1u);
  EXPECT_EQ(window->Display.begin()->Area, (Area{100, 50, 120, 70}));
  const plat::FrameBuffer* screen = headless::ScreenOf(window->Handle);
  EXPECT_EQ(PixelAt(*screen, 15, 15), 0x00FFCCCCu);
  EXPECT_EQ(PixelAt(*screen, 110, 60), 0x0000FFu);
}

// The box is shown and hidden again before any redraw, so the window must cancel the two out:
// nothing presented, no record and no draw call.
TEST_F(Composition, ShownThenHiddenWithinAFrameLeavesNothing) {
  OWindow* window = OpenWindow();
  auto* box = new TestBox(10, 10, 20, 20, 0x0000FF);
  box->SetVisible(false);
  window->AddObject(box);
  box->SetVisible(true);
  box->SetVisible(false);
  window->Redraw();
  EXPECT_TRUE(headless::Presentations().empty());
  EXPECT_TRUE(window->Display.empty());
  EXPECT_TRUE(TestBox::Log().empty());
}

// ShowBox drew blue at (15, 15), so finding background there proves the old place was repainted,
// not just left alone.
TEST_F(Composition, MovedAndHiddenWithinAFrameLeavesNothingAtEitherPlace) {
  OWindow* window = OpenWindow();
  TestBox* box = ShowBox(window);
  box->MoveTo(100, 50, 0);
  box->SetVisible(false);
  window->Redraw();
  EXPECT_TRUE(window->Display.empty());
  const plat::FrameBuffer& screen = *headless::ScreenOf(window->Handle);
  EXPECT_EQ(PixelAt(screen, 15, 15), 0x00FFCCCCu) << "the old place is background again";
  EXPECT_EQ(PixelAt(screen, 105, 55), 0x00FFCCCCu);
}

// Hiding and showing again within one frame still repaints the box's own area once, with exactly
// one draw call, and keeps its one record.
TEST_F(Composition, HiddenThenShownWithinAFrameStaysDisplayedAndIsRepainted) {
  OWindow* window = OpenWindow();
  TestBox* box = ShowBox(window);
  TestBox::Log().clear();

  box->SetVisible(false);
  box->SetVisible(true);
  window->Redraw();
  EXPECT_EQ(PresentedRects(window->Handle), (std::vector<plat::Rect>{{10, 10, 30, 30}}));
  EXPECT_EQ(window->Display.size(), 1u);
  ASSERT_EQ(TestBox::Log().size(), 1u);
  EXPECT_EQ(TestBox::Log()[0].box, box);
}

// Expected order: depth 5, then depth 1, then the two depth -1 roots in the order they were added,
// then the control's member last, even though the control was added first. Because the member is
// drawn last, its white is what remains at (10, 10).
TEST_F(Composition, DeeperObjectsDrawFirstAndEqualDepthsFollowRegistration) {
  OWindow* window = OpenWindow();
  auto* front = new TestBox(0, 0, 50, 50, 0x0000FF, 1);
  auto* back = new TestBox(0, 0, 50, 50, 0x00FF00, 5);
  auto* laterRoot = new TestBox(0, 0, 50, 50, 0xFF0000, -1);
  auto* firstRoot = new TestBox(0, 0, 50, 50, 0x00FFFF, -1);
  auto* control = new OControl();  // depth -1 like every control
  auto* member = new TestBox(0, 0, 50, 50, 0xFFFFFF);
  control->AddChild(member);
  window->AddObject(control);  // registered first, but controls come after plain objects
  window->AddObject(front);
  window->AddObject(firstRoot);
  window->AddObject(back);
  window->AddObject(laterRoot);
  TestBox::Log().clear();
  window->Redraw(true);

  std::vector<TestBox*> order;
  for (const TestBox::DrawCall& call : TestBox::Log()) order.push_back(call.box);
  EXPECT_EQ(order, (std::vector<TestBox*>{back, front, firstRoot, laterRoot, member}));
  EXPECT_EQ(PixelAt(*headless::ScreenOf(window->Handle), 10, 10), 0xFFFFFFu);
}

TEST_F(Composition, EqualDepthsKeepTheRootsOrderAfterAnEarlierObjectLeaves) {
  OWindow* window = OpenWindow();
  auto* leaving = new TestBox(100, 50, 10, 10, 0x000000);
  auto* one = new TestBox(0, 0, 50, 50, 0x0000FF);
  auto* two = new TestBox(20, 20, 50, 50, 0x00FF00);
  // The older root gets the higher address, so that a tie broken by addresses puts it in front.
  TestBox* older = std::max(one, two, std::less<TestBox*>());
  TestBox* newer = older == one ? two : one;
  window->AddObject(leaving);
  window->AddObject(older);
  window->Redraw();
  window->RemoveObject(leaving);
  leaving->Destroy();
  window->AddObject(newer);  // takes the number the older root had when it was shown
  ASSERT_EQ(older->Order, 1);
  ASSERT_EQ(newer->Order, 2);
  window->Redraw(true);
  // (30, 30) lies inside both boxes, one at 0..50 and the other at 20..70, so its colour shows
  // which was drawn last.
  EXPECT_EQ(PixelAt(*headless::ScreenOf(window->Handle), 30, 30), newer->Colour)
      << "the root registered later is drawn in front";
}

// The dirty rectangle (140, 5, 160, 10) touches only the right box, which spans 150..170. That box
// is drawn clipped to the overlap (150, 5, 160, 10), while the whole dirty rectangle is presented.
// Redraw then leaves DirtyRects empty.
TEST_F(Composition, RedrawPaintsOnlyTheDirtyRectanglesAndDrawsOnlyWhatTouchesThem) {
  OWindow* window = OpenWindow();
  auto* left = new TestBox(0, 0, 20, 20, 0x0000FF);
  auto* right = new TestBox(150, 0, 20, 20, 0x00FF00);
  window->AddObject(left);
  window->AddObject(right);
  window->Redraw();
  TestBox::Log().clear();
  headless::ClearPresentations();

  window->AddDirtyRect({140, 5, 160, 10});
  window->Redraw();
  ASSERT_EQ(TestBox::Log().size(), 1u);
  EXPECT_EQ(TestBox::Log()[0].box, right);
  EXPECT_EQ(TestBox::Log()[0].area, (Area{150, 5, 160, 10}));
  EXPECT_EQ(PresentedRects(window->Handle), (std::vector<plat::Rect>{{140, 5, 160, 10}}));
  EXPECT_TRUE(window->DirtyRects.empty());
}

// Ends without a word to its window, as a clip's frame ends with its clip: its display record
// and its place in the lists stay behind.
class EndsUnannounced : public TestBox {
 public:
  using TestBox::TestBox;
  // Deletes the object directly without calling RemoveObject on its window.
  void End() { delete this; }
};

// After End, the dirty area over both boxes must draw only the one underneath: its green shows at
// (15, 15) and Display drops to one record.
TEST_F(Composition, ARecordWhoseObjectEndedUnannouncedIsNeverDrawnAgain) {
  OWindow* window = OpenWindow();
  auto* gone = new EndsUnannounced(10, 10, 20, 20, 0x0000FF, 1);
  auto* under = new TestBox(10, 10, 20, 20, 0x00FF00, 2);
  window->AddObject(gone);
  window->AddObject(under);
  window->Redraw();
  // A second redraw with nothing ended in between: the records need no new look-up.
  window->AddDirtyRect({0, 0, 5, 5});
  window->Redraw();
  TestBox::Log().clear();

  gone->End();
  window->AddDirtyRect({10, 10, 30, 30});
  window->Redraw();
  ASSERT_EQ(TestBox::Log().size(), 1u);
  EXPECT_EQ(TestBox::Log()[0].box, under);
  EXPECT_EQ(PixelAt(*headless::ScreenOf(window->Handle), 15, 15), 0x00FF00u);
  EXPECT_EQ(window->Display.size(), 1u);
}

// RemoveObject alone repaints the box's area and drops its record. Removal doesn't delete the box,
// so the test destroys it at the end.
TEST_F(Composition, RemovedObjectIsForgottenAndItsAreaRepainted) {
  OWindow* window = OpenWindow();
  TestBox* box = ShowBox(window);
  window->RemoveObject(box);
  window->Redraw();
  EXPECT_TRUE(window->Display.empty());
  EXPECT_EQ(PresentedRects(window->Handle), (std::vector<plat::Rect>{{10, 10, 30, 30}}));
  EXPECT_EQ(PixelAt(*headless::ScreenOf(window->Handle), 15, 15), 0x00FFCCCCu);
  box->Destroy();
}

// Going from 200 x 100 to 400 x 200 turns on scaled mode with ScaleX 2, and drawing goes to
// ScaledBuffer. Zeroing that buffer shows exactly which pixels the redraw cleared. Logical (10,
// 10, 20, 20) becomes (20, 20, 40, 40), with the right and bottom edges excluded, so pixel 39 is
// cleared and pixel 40 isn't.
TEST_F(Composition, StretchedWindowClearsAndPresentsScaledRectangles) {
  OWindow* window = OpenWindow();
  window->ResizeClient(400, 200);
  ASSERT_TRUE(window->ScaledMode());
  EXPECT_DOUBLE_EQ(window->ScaleX, 2.0);
  ASSERT_EQ(window->ScaledBuffer.width, 400);
  EXPECT_EQ(&window->DrawBuffer(), &window->ScaledBuffer);
  headless::ClearPresentations();

  std::fill(window->ScaledBuffer.bits.begin(), window->ScaledBuffer.bits.end(), uint8_t{0});
  window->AddDirtyRect({10, 10, 20, 20});
  window->Redraw();
  EXPECT_EQ(PresentedRects(window->Handle), (std::vector<plat::Rect>{{20, 20, 40, 40}}));
  EXPECT_EQ(PixelAt(window->ScaledBuffer, 20, 20), 0x00FFCCCCu);
  EXPECT_EQ(PixelAt(window->ScaledBuffer, 39, 39), 0x00FFCCCCu);
  EXPECT_EQ(PixelAt(window->ScaledBuffer, 40, 40), 0u);
  EXPECT_EQ(PixelAt(window->ScaledBuffer, 19, 19), 0u);
}

// The buffer follows the later, larger size. 500 / 200 gives ScaleX 2.5, and the far corner shows
// background, so the new buffer is filled.
TEST_F(Composition, ASecondLargerResizeMakesALargerBufferAndFillsIt) {
  OWindow* window = OpenWindow();
  window->ResizeClient(100, 50);
  window->ResizeClient(500, 250);
  EXPECT_EQ(window->ScaledBuffer.width, 500);
  EXPECT_EQ(window->ScaledBuffer.height, 250);
  EXPECT_DOUBLE_EQ(window->ScaleX, 2.5);
  EXPECT_EQ(PixelAt(window->ScaledBuffer, 499, 249), 0x00FFCCCCu);
}

// A move changes only the position: no scaling, no scaled buffer, and the same pixel storage as
// before.
TEST_F(Composition, MovingTheWindowKeepsItsBuffers) {
  OWindow* window = OpenWindow();
  const uint8_t* pixels = window->FrameBuffer.bits.data();
  window->MoveWindowTo(10, 20);
  EXPECT_FALSE(window->ScaledMode());
  EXPECT_TRUE(window->ScaledBuffer.Empty());
  EXPECT_EQ(window->FrameBuffer.bits.data(), pixels);
  EXPECT_EQ(plat::GetWindowRect(window->Handle).left, 10);
}

TEST_F(Composition, ClearRectStaysInsideTheBuffer) {
  OWindow* window = OpenWindow();
  std::fill(window->FrameBuffer.bits.begin(), window->FrameBuffer.bits.end(), uint8_t{0});
  window->ClearRect({-10, -10, 500, 5});
  EXPECT_EQ(PixelAt(window->FrameBuffer, 0, 0), 0x00FFCCCCu);
  EXPECT_EQ(PixelAt(window->FrameBuffer, 199, 4), 0x00FFCCCCu);
  EXPECT_EQ(PixelAt(window->FrameBuffer, 0, 5), 0u);
}

// WM_PAINT sent straight to the window returns 0, presents the whole client area and redraws the
// box over its full area.
TEST_F(Composition, PaintMessageRepaintsTheWholeWindow) {
  OWindow* window = OpenWindow();
  ShowBox(window);
  TestBox::Log().clear();
  EXPECT_EQ(plat::SendMessage(window->Handle, plat::WM_PAINT, 0, 0), 0);
  EXPECT_EQ(PresentedRects(window->Handle), (std::vector<plat::Rect>{{0, 0, 200, 100}}));
  ASSERT_EQ(TestBox::Log().size(), 1u);
  EXPECT_EQ(TestBox::Log()[0].area, (Area{10, 10, 30, 30}));
}

// With Closing set, even a full redraw presents nothing. The flag is cleared again before the test
// ends.
TEST_F(Composition, ClosingWindowDoesNotRedraw) {
  OWindow* window = OpenWindow();
  window->Closing = true;
  window->Redraw(true);
  EXPECT_TRUE(headless::Presentations().empty());
  window->Closing = false;
}

}  // namespace
