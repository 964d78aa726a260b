// Input delivery: keys and characters to the active window, mouse messages in client
// coordinates, the drag a HTCAPTION answer starts, capture, regions and disabled windows.
#include "HeadlessFixture.h"

namespace platformtest {
namespace {

using namespace plat;

// Each test starts with one shown 800 by 600 window whose client origin sits at screen (100, 50).
// The queue is drained and the log cleared, so only the test's own messages remain.
class InputTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    window = Make(800, 600, 3);
    MoveWindow(window, 100, 50);
    ShowWindow(window, Show::Normal);
    headless::DrainMessages();
    log.clear();
  }
  // Dispatches what the input queued and returns the messages of the window, in order.
  std::vector<UINT> Delivered() {
    headless::DrainMessages();
    std::vector<UINT> messages;
    for (const Logged& l : log) messages.push_back(l.message);
    return messages;
  }
  HWND window = nullptr;
};

// Letters follow the shift state. Keys with no character, such as arrows and F1, give a key down
// and a key up but no WM_CHAR.
TEST_F(InputTest, KeysReachTheActiveWindowWithTheirCharacters) {
  struct Case {
    int vk;
    bool shift;
    int ch;  // 0: no WM_CHAR
  } cases[] = {
      {'A', false, 'a'},        {'A', true, 'A'},    {'7', false, '7'},   {VK_SPACE, false, ' '},
      {VK_RETURN, false, '\r'}, {VK_BACK, false, 8}, {VK_LEFT, false, 0}, {VK_F1, false, 0},
  };
  for (const Case& c : cases) {
    log.clear();
    // Shift is set for every case, so a shifted case does not leak into the next one.
    headless::SetKeyDown(VK_SHIFT, c.shift);
    headless::PressKey(c.vk);
    // The high bit of the key state is set only while the key is down.
    EXPECT_NE(GetAsyncKeyState(c.vk) & 0x8000, 0);
    headless::ReleaseKey(c.vk);
    EXPECT_EQ(GetAsyncKeyState(c.vk), 0);
    headless::DrainMessages();
    ASSERT_EQ(Of(WM_KEYDOWN).size(), 1u);
    EXPECT_EQ(Of(WM_KEYDOWN)[0].wparam, static_cast<WPARAM>(c.vk));
    EXPECT_EQ(Of(WM_KEYUP).size(), 1u);
    auto chars = Of(WM_CHAR);
    if (c.ch == 0) {
      EXPECT_TRUE(chars.empty()) << "vk " << c.vk;
    } else {
      ASSERT_EQ(chars.size(), 1u) << "vk " << c.vk;
      EXPECT_EQ(chars[0].wparam, static_cast<WPARAM>(c.ch));
    }
  }
  // Key codes outside 0 to 255 read as not down.
  EXPECT_EQ(GetAsyncKeyState(-1), 0);
  EXPECT_EQ(GetAsyncKeyState(256), 0);
}

TEST_F(InputTest, MouseMessagesCarryClientCoordinatesAndButtonFlags) {
  headless::MouseMove(window, 300, 200);
  // Button 2 is the right button.
  headless::MouseDown(window, 2, 310, 210);
  headless::MouseMove(window, 320, 220);
  headless::MouseUp(window, 2, 320, 220);
  EXPECT_EQ(Delivered(),
            (std::vector<UINT>{WM_MOUSEMOVE, WM_RBUTTONDOWN, WM_MOUSEMOVE, WM_RBUTTONUP}));
  EXPECT_EQ(log[1].lparam, MakeLParam(310, 210));
  EXPECT_EQ(log[2].wparam & MK_RBUTTON, MK_RBUTTON);
  EXPECT_EQ(GetCursorPos(window), (Point{320, 220}));
}

TEST_F(InputTest, ALeftPressAsksTheHitTestWithTheScreenPosition) {
  // The hit test comes before the move and the button messages; its point is client (400, 30) plus
  // the window's (100, 50).
  headless::Click(window, 400, 30);
  EXPECT_EQ(Delivered(),
            (std::vector<UINT>{WM_NCHITTEST, WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}));
  EXPECT_EQ(log[0].lparam, MakeLParam(500, 80)) << "screen position of client (400, 30)";
}

TEST_F(InputTest, HtCaptionDragsTheWindowWithThePointer) {
  hitTestAnswer = HTCAPTION;
  // Traced: the grab is at client (400, 30). The move to (450, 40) shifts the window by (50, 10)
  // to (150, 60). The move to (410, 35) of the moved window shifts it by (10, 5) to (160, 65).
  headless::MouseDown(window, 1, 400, 30);
  headless::MouseMove(window, 450, 40);  // client coordinates of the moving window
  headless::MouseMove(window, 410, 35);
  headless::MouseUp(window, 1, 410, 35);
  EXPECT_EQ(GetWindowRect(window).left, 100 + 50 + 10);
  EXPECT_EQ(GetWindowRect(window).top, 50 + 10 + 5);
  EXPECT_EQ(Delivered(), (std::vector<UINT>{WM_NCHITTEST})) << "a drag delivers nothing else";
  hitTestAnswer = HTCLIENT;
  // After the release, a move no longer shifts the window.
  headless::MouseMove(window, 500, 40);
  EXPECT_EQ(GetWindowRect(window).left, 160) << "the release ended the drag";
}

TEST_F(InputTest, OutsideTheRegionTheWindowTakesNoInputUnlessItHasTheCapture) {
  // The region starts at x 240 with corners rounded by 30, so (241, 1) falls outside it.
  SetWindowRoundRegion(window, {240, 0, 800, 600}, 30, 30);
  headless::Click(window, 100, 100);  // left of the region
  headless::Click(window, 241, 1);    // in the cut-off corner
  EXPECT_TRUE(Delivered().empty());
  headless::Click(window, 300, 100);
  headless::DrainMessages();
  EXPECT_EQ(Of(WM_LBUTTONDOWN).size(), 1u);

  log.clear();
  // Under capture, moves outside the region, and outside the window itself, still arrive.
  SetCapture(window);
  headless::MouseMove(window, 100, 100);
  headless::MouseMove(window, -20, 700);  // outside the window altogether
  auto moves = (headless::DrainMessages(), Of(WM_MOUSEMOVE));
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(SignedLo(static_cast<uintptr_t>(moves[1].lparam)), -20);
  // An x of -20 is packed as a 16-bit word, 65536 - 20 = 65516, and SignedLo turns it back into
  // -20.
  EXPECT_EQ(LoWord(static_cast<uintptr_t>(moves[1].lparam)), 65516) << "read as unsigned";
}

TEST_F(InputTest, ADisabledWindowReceivesNoInput) {
  // Every kind of input is dropped here: key, character, click, close request and caption drag. So
  // the window stays at x 100.
  EnableWindow(window, false);
  headless::PressKey('A');
  headless::TypeChar('x');
  headless::Click(window, 300, 300);
  headless::RequestClose(window);
  hitTestAnswer = HTCAPTION;
  headless::MouseDown(window, 1, 300, 30);
  headless::MouseMove(window, 350, 30);
  EXPECT_TRUE(Delivered().empty());
  EXPECT_EQ(GetWindowRect(window).left, 100);
  EXPECT_NE(GetAsyncKeyState('A'), 0) << "the key is still down on the keyboard";
}

TEST_F(InputTest, APressActivatesTheWindowClicked) {
  HWND other = Make(200, 200, 3);
  MoveWindow(other, 1000, 0);
  ASSERT_EQ(GetActiveWindow(), window);
  // A press on another window makes it active, and the next key goes to that window.
  headless::Click(other, 50, 50);
  EXPECT_EQ(GetActiveWindow(), other);
  headless::PressKey(VK_ESCAPE);
  headless::DrainMessages();
  ASSERT_EQ(Of(WM_KEYDOWN).size(), 1u);
  EXPECT_EQ(Of(WM_KEYDOWN)[0].window, other);
}

// Keeps the aspect ratio 4:3 as the engine's sizing handler does.
LRESULT KeepAspect(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  HeadlessTest::log.push_back({w, m, wp, lp});
  if (m == WM_SIZING) {
    auto* r = reinterpret_cast<Rect*>(lp);
    // A right-edge drag to 1000 across gives 1000 * 3 / 4 = 750 down.
    r->bottom = r->top + r->Width() * 3 / 4;
    return 1;
  }
  return DefWindowProc(w, m, wp, lp);
}

TEST_F(InputTest, EdgeDragAsksSizingThenResizesToItsAnswer) {
  WindowParams params;
  params.style = 3;
  params.proc = &KeepAspect;
  HWND w = CreateWindow(params);
  // Clearing drops the messages from creating the window, so exactly one WM_SIZE and one WM_SIZING
  // are counted.
  log.clear();
  // The drag proposes 1000 by 600, and the client ends at the handler's 1000 by 750.
  headless::DragEdge(w, WMSZ_RIGHT, {0, 0, 1000, 600});
  EXPECT_EQ(GetClientRect(w), (Rect{0, 0, 1000, 750}));
  auto sizes = Of(WM_SIZE);
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_EQ(sizes[0].lparam, MakeLParam(1000, 750));
  ASSERT_EQ(Of(WM_SIZING).size(), 1u);
  EXPECT_EQ(Of(WM_SIZING)[0].wparam, WMSZ_RIGHT);
}

}  // namespace
}  // namespace platformtest

namespace platformtest {
namespace {

using namespace plat;

// Same start as InputTest, but the window is not moved.
class PadInputTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    window = Make(800, 600, 3);
    ShowWindow(window, Show::Normal);
    headless::DrainMessages();
    log.clear();
  }
  HWND window = nullptr;
};

// Pad 0 presses A and pad 1 pushes its left stick left. After the repeat delay, the held direction
// sends a second key down with bit 0x40000000 set. The two releases send two key ups, and pad keys
// produce no WM_CHAR.
TEST_F(PadInputTest, PadsReachTheActiveWindowAsKeysThatRepeatWhileADirectionIsHeld) {
  headless::PadButton(0, VK_GAMEPAD_A, true);
  EXPECT_NE(GetAsyncKeyState(VK_GAMEPAD_A) & 0x8000, 0);
  headless::PadStick(1, common::PadAxis::LeftX, -0.9);
  EXPECT_NE(GetAsyncKeyState(VK_GAMEPAD_LEFT_THUMBSTICK_LEFT) & 0x8000, 0);
  headless::Advance(common::kPadRepeatDelayMs);
  headless::PadButton(0, VK_GAMEPAD_A, false);
  // Unplugging the pad releases the direction it held.
  headless::UnplugPad(1);
  EXPECT_EQ(GetAsyncKeyState(VK_GAMEPAD_A), 0);
  EXPECT_EQ(GetAsyncKeyState(VK_GAMEPAD_LEFT_THUMBSTICK_LEFT), 0);
  headless::DrainMessages();
  const std::vector<Logged> downs = Of(WM_KEYDOWN);
  ASSERT_EQ(downs.size(), 3u);
  EXPECT_EQ(downs[0].wparam, static_cast<WPARAM>(VK_GAMEPAD_A));
  EXPECT_EQ(downs[1].wparam, static_cast<WPARAM>(VK_GAMEPAD_LEFT_THUMBSTICK_LEFT));
  EXPECT_EQ(downs[1].lparam & 0x40000000, 0);
  EXPECT_EQ(downs[2].wparam, static_cast<WPARAM>(VK_GAMEPAD_LEFT_THUMBSTICK_LEFT));
  EXPECT_NE(downs[2].lparam & 0x40000000, 0);  // the repeat
  EXPECT_EQ(Of(WM_KEYUP).size(), 2u);
  EXPECT_TRUE(Of(WM_CHAR).empty());
}

TEST_F(PadInputTest, ADisabledWindowHearsNoPadButItsKeysStillCount) {
  EnableWindow(window, false);
  headless::PadButton(0, VK_GAMEPAD_B, true);
  EXPECT_NE(GetAsyncKeyState(VK_GAMEPAD_B) & 0x8000, 0);
  headless::DrainMessages();
  EXPECT_TRUE(Of(WM_KEYDOWN).empty());
}

}  // namespace
}  // namespace platformtest
