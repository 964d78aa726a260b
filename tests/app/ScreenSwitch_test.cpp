/*
 * Tests SwitchScreens, which works from the globals ScreenToClose, NextScreen, ScreenState and
 * GameCode. It posts a close to the screen that asked and hands the next state to the opener it is
 * given, or marks that screen to quit. A record-only opener and a look at the queued messages show
 * what it did without running the close. A menu state instead builds the start menu window, whose
 * size, colour, title and region are checked.
 */
#include "app/ScreenSwitch.h"

#include <gtest/gtest.h>

#include <vector>

#include "ScreenFixture.h"
#include "app/Globals.h"
#include "app/screens/Owndmenu.h"
#include "engine/EngineGlobals.h"
#include "engine/platform/headless/Headless.h"

namespace {

// Each state handed to the opener, in order; cleared in SetUp.
std::vector<int32_t> opened;
int RecordGame(int32_t state) {
  opened.push_back(state);
  return 0;
}

class Switch : public ScreenTest {
 protected:
  void SetUp() override {
    // ScreenState starts at none, so only what each test sets drives the switch.
    ScreenTest::SetUp();
    opened.clear();
    ScreenState = ScreenNone;
  }
  // Counts WM_CLOSE messages still queued for the window without draining them, which shows the
  // close was posted, not handled at once.
  static size_t ClosesPostedTo(const OWindow* window) {
    size_t count = 0;
    for (const plat::Msg& m : headless::PendingMessages()) {
      count += m.window == window->Handle && m.message == plat::WM_CLOSE;
    }
    return count;
  }
};

TEST_F(Switch, ReplacesTheScreenThatAskedAndOpensItsSuccessor) {
  StandInGame* old = OpenGame();
  ScreenToClose = old;
  NextScreen = ScreenDeuceGame;
  EXPECT_EQ(SwitchScreens(&RecordGame), 0);
  EXPECT_EQ(opened, std::vector<int32_t>{8});
  EXPECT_EQ(ScreenToClose, nullptr);
  EXPECT_EQ(ScreenState, ScreenNone);
  EXPECT_EQ(ClosesPostedTo(old), 1u);
  // A successor follows, so the closed screen is not marked to quit.
  EXPECT_FALSE(old->QuitOnClose);
}

TEST_F(Switch, NothingToReplaceWithMarksTheScreenToQuit) {
  StandInGame* old = OpenGame();
  ScreenToClose = old;
  NextScreen = ScreenQuit;
  EXPECT_EQ(SwitchScreens(&RecordGame), 0);
  EXPECT_TRUE(old->QuitOnClose);
  EXPECT_EQ(ClosesPostedTo(old), 1u);
  EXPECT_EQ(ScreenState, ScreenQuit);
  EXPECT_TRUE(opened.empty());
}

// A window already closed, and one flagged as closing, are both skipped: the request is cleared
// and no opener is called.
TEST_F(Switch, AScreenAlreadyGoneOrClosingIsNotReplacedAgain) {
  StandInGame* gone = OpenGame();
  gone->Close();
  StandInGame* closing = OpenGame();
  for (OWindow* stale : {static_cast<OWindow*>(gone), static_cast<OWindow*>(closing)}) {
    if (stale == closing) closing->Closing = true;
    ScreenToClose = stale;
    NextScreen = ScreenColumnGame;
    EXPECT_EQ(SwitchScreens(&RecordGame), 0);
    EXPECT_EQ(ScreenToClose, nullptr);
    EXPECT_EQ(ScreenState, ScreenNone);
  }
  EXPECT_TRUE(opened.empty());
  // The flag was set by hand, so it is cleared before the test ends.
  closing->Closing = false;
}

TEST_F(Switch, MenuStateOpensTheStartMenuWithNoGameType) {
  GameCode = 5;
  ScreenState = ScreenMenu;
  EXPECT_EQ(SwitchScreens(&RecordGame), 0);
  EXPECT_EQ(ScreenState, ScreenNone);
  EXPECT_EQ(GameCode, -1);
  OWndMenu* menu = nullptr;
  // Scans every window and keeps the last menu found.
  for (OWindow* w : AllWindows) {
    if (auto* m = dynamic_cast<OWndMenu*>(w)) menu = m;
  }
  ASSERT_NE(menu, nullptr);
  // The start menu has no main window over it.
  EXPECT_EQ(menu->MainWindow, nullptr);
  EXPECT_EQ(menu->LogicalWidth, 400);
  EXPECT_EQ(menu->LogicalHeight, 271);
  EXPECT_EQ(menu->BackgroundColour(), 0x00FFCCCCu);
  EXPECT_EQ(plat::GetWindowTitle(menu->Handle), "Morvane");
  headless::RegionRecord region;
  ASSERT_TRUE(headless::RegionOf(menu->Handle, region));
  EXPECT_EQ(region.rect, (plat::Rect{0, 0, 400, 271}));
  EXPECT_EQ(region.cw, 30);
  EXPECT_EQ(region.ch, 30);
  EXPECT_FALSE(menu->QuitOnClose);
}

}  // namespace
