// Windows of the headless backend: sizes and frames, regions, placement, showing, focus,
// capture, z-order and destruction.
#include "HeadlessFixture.h"

namespace platformtest {
namespace {

using namespace plat;

class WindowsTest : public HeadlessTest {};

// For style 0 the outer rectangle adds 4 pixels left, right and bottom and 23 on top: 108 x 77 for
// a 100 x 50 client. The created window must have the same outer size, with its outer corner at
// the origin.
TEST_F(WindowsTest, OuterSizeFollowsStyleBitsAndMatchesTheCreatedWindow) {
  struct Case {
    int32_t style;
    Rect outer;  // of a 100 x 50 client at (0, 0)
  } cases[] = {
      {0, {-4, -23, 104, 54}},  // caption, sizing frame
      {3, {0, 0, 100, 50}},     // frameless
      {7, {-3, -3, 103, 53}},   // no caption, dialog frame
      {6, {-1, -20, 101, 51}},  // caption with a thin border
  };
  for (const Case& c : cases) {
    Rect r{0, 0, 100, 50};
    ASSERT_TRUE(AdjustWindowRect(r, c.style));
    EXPECT_EQ(r, c.outer) << "style " << c.style;
    HWND w = Make(100, 50, c.style);
    EXPECT_EQ(GetClientRect(w), (Rect{0, 0, 100, 50}));
    EXPECT_EQ(GetWindowRect(w).Width(), c.outer.Width());
    EXPECT_EQ(GetWindowRect(w).Height(), c.outer.Height());
    EXPECT_EQ(GetWindowRect(w).left, 0) << "created at (0, 0)";
  }
}

TEST_F(WindowsTest, MoveKeepsSizeAndResizeSendsSize) {
  HWND w = Make(800, 600, 0);
  MoveWindow(w, 40, 30);
  // From outer (40, 30) with frame 4/23/4/4: 40 + 800 + 8 = 848 and 30 + 600 + 27 = 657. The
  // client origin is (44, 53), which the ScreenToClient check below uses.
  EXPECT_EQ(GetWindowRect(w), (Rect{40, 30, 848, 657}));
  // Resizing keeps the outer top-left and grows the outer rectangle by the client's change. It
  // sends one WM_SIZE with the width in the low word and the height in the high word; the move
  // before it sent none.
  ResizeClient(w, 1000, 750);
  EXPECT_EQ(GetClientRect(w), (Rect{0, 0, 1000, 750}));
  EXPECT_EQ(GetWindowRect(w), (Rect{40, 30, 1048, 807}));
  auto sizes = Of(WM_SIZE);
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_EQ(sizes[0].wparam, SIZE_RESTORED);
  EXPECT_EQ(LoWord(static_cast<uintptr_t>(sizes[0].lparam)), 1000);
  EXPECT_EQ(HiWord(static_cast<uintptr_t>(sizes[0].lparam)), 750);
  EXPECT_EQ(ScreenToClient(w, {44 + 10, 30 + 23 + 5}), (Point{10, 5}));
}

// RegionOf reports nothing until a region is set. The round region's rectangle and corner sizes
// then stay as given through a later resize.
TEST_F(WindowsTest, RegionIsRecordedAndKeptAcrossResize) {
  HWND w = Make();
  headless::RegionRecord region{};
  EXPECT_FALSE(headless::RegionOf(w, region));
  SetWindowRoundRegion(w, {240, 0, 800, 600}, 30, 30);
  ResizeClient(w, 900, 700);
  ASSERT_TRUE(headless::RegionOf(w, region));
  EXPECT_EQ(region.rect, (Rect{240, 0, 800, 600}));
  EXPECT_EQ(region.cw, 30);
  EXPECT_EQ(region.ch, 30);
}

// Showing a window activates it. Switching from a to b sends a its WM_KILLFOCUS, and each
// activation sends WM_SETFOCUS. WM_PAINT is queued rather than sent, so it shows up as pending and
// not in the log.
TEST_F(WindowsTest, ShowActivatesPaintsAndMinimiseRestoreReportSizes) {
  HWND a = Make();
  HWND b = Make();
  ShowWindow(a, Show::Normal);
  EXPECT_EQ(GetActiveWindow(), a);
  ShowWindow(b, Show::Normal);
  EXPECT_EQ(GetActiveWindow(), b);
  auto kills = Of(WM_KILLFOCUS);
  ASSERT_EQ(kills.size(), 1u);
  EXPECT_EQ(kills[0].window, a);
  EXPECT_EQ(Of(WM_SETFOCUS).size(), 2u);
  EXPECT_EQ(headless::PendingMessages().size(), 2u) << "one WM_PAINT per shown window";

  // Clearing the log leaves only the WM_SIZE of the minimise and the restore. The restore reports
  // Make's default 800 x 600 client.
  log.clear();
  ShowWindow(b, Show::Minimized);
  EXPECT_TRUE(IsMinimized(b));
  ShowWindow(b, Show::Restore);
  EXPECT_FALSE(IsMinimized(b));
  auto sizes = Of(WM_SIZE);
  ASSERT_EQ(sizes.size(), 2u);
  EXPECT_EQ(sizes[0].wparam, SIZE_MINIMIZED);
  EXPECT_EQ(sizes[1].wparam, SIZE_RESTORED);
  EXPECT_EQ(sizes[1].lparam, MakeLParam(800, 600));
}

// Each change of capture tells the window losing it, including the final release, so a and then b
// each get one WM_CAPTURECHANGED.
TEST_F(WindowsTest, CaptureChangeTellsTheLoser) {
  HWND a = Make();
  HWND b = Make();
  SetCapture(a);
  EXPECT_EQ(GetCapture(), a);
  SetCapture(b);
  ReleaseCapture();
  EXPECT_EQ(GetCapture(), nullptr);
  auto changes = Of(WM_CAPTURECHANGED);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].window, a);
  EXPECT_EQ(changes[1].window, b);
}

TEST_F(WindowsTest, TitleUserDataEnableAndZOrder) {
  HWND owner = Make();
  // A frameless 200 x 100 window owned by `owner`.
  HWND dialog = Make(200, 100, 3, owner);
  EXPECT_TRUE(SetWindowTitle(dialog, "Dialog window", 20));
  EXPECT_EQ(GetWindowTitle(dialog), "Dialog window");
  int cookie = 0;
  SetUserData(dialog, &cookie);
  EXPECT_EQ(GetUserData(dialog), &cookie);
  EnableWindow(owner, false);
  EXPECT_FALSE(IsWindowEnabled(owner));
  SetActiveWindow(dialog);
  // The owner is placed behind the dialog, and ZOrder lists the front window first.
  PlaceBehind(owner, dialog);
  EXPECT_EQ(headless::ZOrder(), (std::vector<HWND>{dialog, owner}));
}

// Destroying the owner destroys its owned dialog first. It also releases the dialog's capture,
// drops messages queued for either window, and makes the old handle reject posts. The handle is
// not handed out again.
TEST_F(WindowsTest, DestroyGoesOwnedFirstAndLeavesNoHandleBehind) {
  HWND owner = Make();
  HWND dialog = Make(200, 100, 3, owner);
  PostMessage(owner, WM_USER, 0, 0);
  SetCapture(dialog);
  DestroyWindow(owner);
  auto destroys = Of(WM_DESTROY);
  ASSERT_EQ(destroys.size(), 2u);
  EXPECT_EQ(destroys[0].window, dialog);
  EXPECT_EQ(destroys[1].window, owner);
  EXPECT_FALSE(IsWindow(owner));
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_TRUE(headless::PendingMessages().empty()) << "a destroyed window's messages go";
  EXPECT_FALSE(PostMessage(owner, WM_USER, 0, 0));
  EXPECT_TRUE(headless::Windows().empty());
  EXPECT_NE(Make(), owner) << "a new window never reuses a stale handle";
}

}  // namespace
}  // namespace platformtest
