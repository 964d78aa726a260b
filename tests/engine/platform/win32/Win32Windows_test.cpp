// Windows of the Win32 backend: sizes for each style, the layer's handle in every message, the
// queue, destruction, resizing, regions, titles, capture and enabling.
#include <thread>

#include "Win32Fixture.h"

namespace win32test {
namespace {

using namespace plat;
using plat::HWND;  // the layer's handle, not the system's

TEST_F(Win32Window, TheClientAreaIsTheSizeAskedForAndTheFrameFollowsTheStyle) {
  struct Case {
    int32_t style;
    bool framed;
  };
  // NoCaption with NoSizing alone gives a bare client area; adding ThinFrame, ThinFrame alone, or
  // no style bits all give a frame.
  for (const Case& c : {Case{kStyleNoCaption | kStyleNoSizing, false},
                        Case{kStyleNoCaption | kStyleNoSizing | kStyleThinFrame, true},
                        Case{kStyleThinFrame, true}, Case{0, true}}) {
    HWND w = Make(160, 120, c.style);
    ASSERT_NE(w, nullptr) << "style " << c.style;
    EXPECT_EQ(GetClientRect(w), (Rect{0, 0, 160, 120})) << "style " << c.style;
    Rect outer{0, 0, 160, 120};
    // AdjustWindowRect grows the client rectangle in place to the window's outer size for that
    // style.
    ASSERT_TRUE(AdjustWindowRect(outer, c.style));
    const Rect shown = GetWindowRect(w);
    EXPECT_EQ(shown.Width(), outer.Width()) << "style " << c.style;
    EXPECT_EQ(shown.Height(), outer.Height()) << "style " << c.style;
    EXPECT_EQ(shown.Width() > 160, c.framed) << "style " << c.style;
  }
}

TEST_F(Win32Window, PostedMessagesComeBackWithTheLayersHandleFromAnyThread) {
  HWND w = Make(50, 50);
  ASSERT_NE(w, nullptr);
  // Drains what creating the window queued, so the next GetMessage returns the posted message.
  Pump();
  // Posted from another thread yet taken from this thread's queue; lparam -9 must come back
  // signed.
  std::thread([w] { EXPECT_TRUE(PostMessage(w, WM_USER + 1, 7, -9)); }).join();
  Msg msg;
  ASSERT_TRUE(GetMessage(msg));
  EXPECT_EQ(msg.window, w);
  EXPECT_EQ(msg.message, WM_USER + 1);
  EXPECT_EQ(msg.wparam, 7u);
  EXPECT_EQ(msg.lparam, -9);
  // Clearing the record first makes the one entry below come from this dispatch alone.
  Record().clear();
  DispatchMessage(msg);
  ASSERT_EQ(Record().size(), 1u);
  EXPECT_EQ(Record()[0].window, w);
  EXPECT_EQ(Record()[0].message, WM_USER + 1);
}

TEST_F(Win32Window, ThreadMessagesHaveNoWindowAndAQuitEndsTheWaitWithItsCode) {
  Pump();
  // A thread message has no window and is received here by GetMessage, though posted elsewhere.
  std::thread([] { EXPECT_TRUE(PostThreadMessage(WM_TIMER, 1, 2)); }).join();
  Msg msg;
  ASSERT_TRUE(GetMessage(msg));
  EXPECT_EQ(msg.window, nullptr);
  EXPECT_EQ(msg.message, WM_TIMER);
  plat::PostQuitMessage(3);
  // The quit makes GetMessage return false, with the code 3 in wparam.
  EXPECT_FALSE(GetMessage(msg));
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wparam, 3u);
}

TEST_F(Win32Window, AKeyPressWaitedForAlsoGivesItsCharacter) {
  HWND w = Make(50, 50);
  ASSERT_NE(w, nullptr);
  Pump();
  ASSERT_TRUE(PostMessage(w, WM_KEYDOWN, 'A', 1));
  Msg msg;
  ASSERT_TRUE(GetMessage(msg));
  EXPECT_EQ(msg.message, WM_KEYDOWN);
  // The key down is translated on the way, so a WM_CHAR follows it; either case of the letter is
  // accepted.
  ASSERT_TRUE(GetMessage(msg));
  EXPECT_EQ(msg.message, WM_CHAR);
  EXPECT_TRUE(msg.wparam == 'a' || msg.wparam == 'A');
}

TEST_F(Win32Window, DestroyingTellsTheProcedureAndLeavesAStaleHandleHarmless) {
  HWND owner = Make(80, 80);
  ASSERT_NE(owner, nullptr);
  HWND owned = Make(40, 40, kStyleNoCaption | kStyleNoSizing, owner);
  ASSERT_NE(owned, nullptr);
  DestroyWindow(owner);
  EXPECT_TRUE(Saw(owner, WM_DESTROY));
  // Destroying the owner also destroys the window it owns, and each one's procedure sees
  // WM_DESTROY.
  EXPECT_TRUE(Saw(owned, WM_DESTROY)) << "an owned window goes with its owner";
  for (HWND gone : {owner, owned}) {
    // Each query on a dead handle gives an empty answer (false, an empty Rect, null) rather than
    // failing.
    EXPECT_FALSE(IsWindow(gone));
    EXPECT_FALSE(PostMessage(gone, WM_USER, 0, 0));
    EXPECT_EQ(GetClientRect(gone), Rect{});
    EXPECT_EQ(GetUserData(gone), nullptr);
  }
  // A new window never takes the handle of a destroyed one.
  HWND next = Make(40, 40);
  EXPECT_NE(next, owner);
  EXPECT_NE(next, owned);
}

TEST_F(Win32Window, ResizingTheClientSendsItsSizeAndKeepsThePlace) {
  HWND w = Make(100, 80, kStyleNoCaption | kStyleNoSizing | kStyleThinFrame);
  ASSERT_NE(w, nullptr);
  MoveWindow(w, 30, 20);
  const Rect before = GetWindowRect(w);
  // Cleared after the move, so only the resize's messages are searched.
  Record().clear();
  ResizeClient(w, 120, 90);
  EXPECT_EQ(GetClientRect(w), (Rect{0, 0, 120, 90}));
  // The outer window keeps its top-left corner while the frame grows around the bigger client
  // area.
  EXPECT_EQ(GetWindowRect(w).left, before.left);
  EXPECT_EQ(GetWindowRect(w).top, before.top);
  bool sized = false;
  for (const Seen& s : Record()) {
    // WM_SIZE packs the width into the low word and the height into the high word, as
    // MakeLParam(120, 90) does.
    sized |= s.message == WM_SIZE && s.wparam == SIZE_RESTORED && s.lparam == MakeLParam(120, 90);
  }
  EXPECT_TRUE(sized);
}

TEST_F(Win32Window, ARoundRegionCountsFromTheClientAreaWhateverTheFrame) {
  struct Case {
    int32_t style;
    Rect r;
    int corner;
  };
  for (const Case& c :
       {Case{kStyleNoCaption | kStyleNoSizing, {0, 0, 200, 150}, 30},
        Case{kStyleNoCaption | kStyleNoSizing, {60, 0, 200, 150}, 16},
        Case{kStyleNoCaption | kStyleNoSizing | kStyleThinFrame, {60, 10, 200, 150}, 16}}) {
    // Rect and corner are given in client coordinates, but the system keeps a region in window
    // coordinates.
    HWND w = Make(200, 150, c.style);
    ASSERT_NE(w, nullptr);
    SetWindowRoundRegion(w, c.r, c.corner, c.corner);
    ::HWND system = win32::SystemHandle(w);
    POINT client{0, 0};
    ::ClientToScreen(system, &client);
    const Rect outer = GetWindowRect(w);
    // dx and dy are the frame's width on the left and top: zero without a frame, so the second
    // case's box starts at 60, and 60 + dx in the third.
    const int dx = client.x - outer.left, dy = client.y - outer.top;
    HRGN region = ::CreateRectRgn(0, 0, 0, 0);
    ASSERT_EQ(::GetWindowRgn(system, region), COMPLEXREGION);
    RECT box{};
    ::GetRgnBox(region, &box);
    EXPECT_EQ(box.left, c.r.left + dx);
    EXPECT_EQ(box.top, c.r.top + dy);
    EXPECT_FALSE(::PtInRegion(region, box.left, box.top)) << "the corner is cut";
    EXPECT_TRUE(::PtInRegion(region, box.left, (box.top + box.bottom) / 2));
    // The region's left edge is inside at its middle and outside one pixel to its left, so the box
    // is exact there.
    EXPECT_FALSE(::PtInRegion(region, box.left - 1, (box.top + box.bottom) / 2));
    ::DeleteObject(region);
  }
}

TEST_F(Win32Window, TitleUserDataCaptureAndEnablingAreKept) {
  HWND a = Make(50, 50), b = Make(50, 50);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // The byte \xe9 lies outside ASCII and must come back unchanged.
  EXPECT_TRUE(SetWindowTitle(a, "Morvane \xe9", 100));
  EXPECT_EQ(GetWindowTitle(a), "Morvane \xe9");
  int mine = 0;
  SetUserData(a, &mine);
  EXPECT_EQ(GetUserData(a), &mine);
  // User data belongs to each window: setting it on a leaves b's null.
  EXPECT_EQ(GetUserData(b), nullptr);
  ShowWindow(a, Show::Normal);
  ShowWindow(b, Show::Normal);
  SetCapture(a);
  EXPECT_EQ(plat::GetCapture(), a);
  Record().clear();
  SetCapture(b);
  EXPECT_EQ(plat::GetCapture(), b);
  // Moving the capture from a to b sends a WM_CAPTURECHANGED to a.
  EXPECT_TRUE(Saw(a, WM_CAPTURECHANGED));
  plat::ReleaseCapture();
  EXPECT_EQ(plat::GetCapture(), nullptr);
  EnableWindow(a, false);
  EXPECT_FALSE(IsWindowEnabled(a));
  EnableWindow(a, true);
  EXPECT_TRUE(IsWindowEnabled(a));
}

TEST_F(Win32Window, ScreenPositionsBecomeClientPositions) {
  HWND w = Make(100, 100, kStyleNoCaption | kStyleNoSizing | kStyleThinFrame);
  ASSERT_NE(w, nullptr);
  MoveWindow(w, 200, 150);
  POINT origin{0, 0};
  ::ClientToScreen(win32::SystemHandle(w), &origin);
  // The origin of the client area lies right of the window's corner at x = 200 because the thin
  // frame sits in between.
  EXPECT_GT(origin.x, 200) << "the frame lies between the corner and the client area";
  // ScreenToClient subtracts the client area's screen origin, so origin + (10, 12) becomes (10,
  // 12).
  EXPECT_EQ(ScreenToClient(w, {origin.x + 10, origin.y + 12}), (Point{10, 12}));
}

}  // namespace
}  // namespace win32test
