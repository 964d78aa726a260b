/*
 * Drives the game-type menu window through a headless platform. It first checks the start menu's
 * layout, then how clicks, Escape, close requests and gamepad buttons become requests to the
 * start-up loop or to an owning game. Without an owner, the menu only records its answer in
 * NextScreen and ScreenToClose and stays open. With a StandInGame owner, it closes itself,
 * unpauses and re-enables the game, and may ask the game to leave. Every click is followed by
 * draining messages, so the handlers have run before any expectation is checked.
 */
#include "app/screens/Owndmenu.h"

#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "app/screens/Openers.h"
#include "game/Aballstr.h"
#include "graphics/Oclip.h"

namespace {

class Menu : public ScreenTest {
 protected:
  // The start menu as the start-up loop opens it: no owner.
  OWndMenu* OpenStartMenu() {
    // Prepares the headless platform's next window with the menu's size before the constructor
    // creates it.
    testsupport::SetNextWindow(OWndMenu::Width, OWndMenu::Height, 0x00FFCCCC);
    auto* menu = new OWndMenu(nullptr);
    EXPECT_TRUE(menu->Open());
    return menu;
  }
  static void ClickAt(OWindow* window, int x, int y) {
    headless::Click(window->Handle, x, y);
    // Click only queues the input; draining dispatches it so the menu's state can be read right
    // after.
    headless::DrainMessages();
  }
};

TEST_F(Menu, ShowsTheThreeTypesInStandingLettersOverItsBackground) {
  OWndMenu* menu = OpenStartMenu();
  // The background is the first object in the menu's list: a clip of CommonClips[10] drawn at
  // depth 10.
  auto* background = dynamic_cast<OClip*>(menu->Objects[0]);
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->Source, CommonClips[10]);
  EXPECT_EQ(background->Position.Z, 10);
  EXPECT_TRUE(background->Visible);
  // Centred in 400 pixels: "Column" 6 cells from x = 125, "DEUCE" and "TRIAD" 5 from 137.
  struct Row {
    const char* text;
    double x, y;
  };
  // Rows are 40 pixels apart. "DEUCE" gives (400 - 5 * 25) / 2 = 137.5, which truncates to 137, so
  // each letter cell is 25 pixels wide.
  const Row rows[3] = {{"Column", 125, 119}, {"DEUCE", 137, 159}, {"TRIAD", 137, 199}};
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(menu->Entries[i], nullptr);
    EXPECT_EQ(menu->Entries[i]->text, rows[i].text);
    ASSERT_FALSE(menu->Entries[i]->letters.empty());
    EXPECT_EQ(menu->Entries[i]->letters[0]->Position.X, rows[i].x) << i;
    EXPECT_EQ(menu->Entries[i]->letters[0]->Position.Y, rows[i].y) << i;
  }
  // Only the top 80 rows, across the full 400-pixel width, drag the window.
  EXPECT_EQ(menu->DragArea, (plat::Rect{0, 0, 400, 80}));
}

struct StartClick {
  int x, y;
  int32_t next;  // 0: nothing chosen
};

class StartMenuClicks : public Menu, public ::testing::WithParamInterface<StartClick> {};

TEST_P(StartMenuClicks, AskTheLoopForTheGameTypeOfTheLaterEntryHit) {
  const StartClick c = GetParam();
  OWndMenu* menu = OpenStartMenu();
  ClickAt(menu, c.x, c.y);
  EXPECT_EQ(NextScreen, c.next);
  // Without an owner the menu marks itself for closing only when a choice was made, and it never
  // closes itself.
  EXPECT_EQ(ScreenToClose, c.next != 0 ? menu : nullptr);
  EXPECT_TRUE(IsOpen(menu)) << "the loop closes it once the game is open";
}

// Entries map to screens 7, 8 and 9 in order. They answer from x 1 to 392 and from y 119 to 237.
// At y 159, where Column and DEUCE meet, the start menu takes DEUCE. The x and y values just past
// those limits choose nothing.
INSTANTIATE_TEST_SUITE_P(Rows, StartMenuClicks,
                         ::testing::Values(StartClick{200, 119, 7}, StartClick{200, 140, 7},
                                           StartClick{200, 159, 8},  // shared: the later
                                           StartClick{1, 180, 8}, StartClick{392, 199, 9},
                                           StartClick{200, 237, 9}, StartClick{200, 238, 0},
                                           StartClick{200, 118, 0}, StartClick{0, 140, 0},
                                           StartClick{393, 140, 0}));

TEST_F(Menu, StartMenuTakesOneChoiceOnly) {
  OWndMenu* menu = OpenStartMenu();
  ClickAt(menu, 200, 130);
  // Clearing the mark shows that the second click, inside TRIAD, sets neither value again.
  ScreenToClose = nullptr;  // as the loop leaves it
  ClickAt(menu, 200, 210);
  EXPECT_EQ(NextScreen, 7);
  EXPECT_EQ(ScreenToClose, nullptr);
}

TEST_F(Menu, EscapeOrAnOutsideCloseOnTheStartMenuAsksToQuit) {
  OWndMenu* menu = OpenStartMenu();
  headless::PressKey(plat::VK_ESCAPE);
  headless::DrainMessages();
  // -1 asks the loop to quit; the menu itself stays open.
  EXPECT_EQ(NextScreen, -1);
  EXPECT_EQ(ScreenToClose, menu);
  EXPECT_TRUE(IsOpen(menu));

  ScreenToClose = nullptr;
  NextScreen = 0;
  OWndMenu* second = OpenStartMenu();
  headless::RequestClose(second->Handle);
  headless::DrainMessages();
  EXPECT_TRUE(IsOpen(second)) << "the loop closes it, with the quit mark";
  EXPECT_EQ(NextScreen, -1);
  EXPECT_EQ(ScreenToClose, second);
  // The loop's own close then goes through.
  headless::RequestClose(second->Handle);
  headless::DrainMessages();
  EXPECT_FALSE(IsOpen(second));
}

class GameMenu : public Menu {};

TEST_F(GameMenu, IsTitledAndOwnedByTheGame) {
  StandInGame* game = OpenGame();
  OWndMenu* menu = OpenGameMenu(game);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->MainWindow, game);
  EXPECT_EQ(plat::GetWindowTitle(menu->Handle), "Bonus Crate");
  // The game window is disabled while its menu is open.
  EXPECT_FALSE(plat::IsWindowEnabled(game->Handle));
}

TEST_F(GameMenu, AnotherTypeMakesTheGameLeaveAndWakesItOnlyOnceTheMenuIsGone) {
  GameCode = 5;  // a Deuce game is played
  StandInGame* game = OpenGame();
  OWndMenu* menu = OpenGameMenu(game);
  // y 159 is the Column/DEUCE boundary; screen 7 is Column's, not that of the DEUCE game being
  // played.
  ClickAt(menu, 200, 159);  // with an owner the first entry hit acts: Column
  Run(100);
  EXPECT_FALSE(IsOpen(menu));
  EXPECT_EQ(NextScreen, 7);
  EXPECT_EQ(ScreenToClose, nullptr) << "the game window asks for the switch itself";
  EXPECT_TRUE(game->leaveRequested);
  EXPECT_FALSE(game->PauseMode);
  EXPECT_EQ(game->WakeUps, 1);
  // WindowsAtWakeUp of 1 means only the game window remained when it was woken.
  EXPECT_EQ(game->WindowsAtWakeUp, 1u) << "woken after the menu has gone";
  EXPECT_TRUE(plat::IsWindowEnabled(game->Handle));
}

TEST_F(GameMenu, TheTypeBeingPlayedOnlyClosesTheMenu) {
  GameCode = 6;
  StandInGame* game = OpenGame();
  NextScreen = 0;
  OWndMenu* menu = OpenGameMenu(game);
  // y 220 lies inside TRIAD, the entry this test treats as the type being played.
  ClickAt(menu, 200, 220);
  Run(100);
  EXPECT_FALSE(IsOpen(menu));
  EXPECT_EQ(NextScreen, 0);
  EXPECT_FALSE(game->leaveRequested);
  EXPECT_EQ(game->WakeUps, 0);
  EXPECT_FALSE(game->PauseMode);
}

TEST_F(GameMenu, EscapeLiftsThePauseAndClosesAClickOutsideDoesNothing) {
  StandInGame* game = OpenGame();
  OWndMenu* menu = OpenGameMenu(game);
  // x 0 is just outside the entries, so the game stays paused behind the menu.
  ClickAt(menu, 0, 140);
  Run(50);
  EXPECT_TRUE(IsOpen(menu));
  EXPECT_TRUE(game->PauseMode);
  headless::PressKey(plat::VK_ESCAPE);
  Run(50);
  EXPECT_FALSE(IsOpen(menu));
  EXPECT_FALSE(game->PauseMode);
  EXPECT_FALSE(game->leaveRequested);
  EXPECT_EQ(game->WakeUps, 0);
}

TEST_F(GameMenu, ADoubleClickActsOnce) {
  GameCode = 4;
  StandInGame* game = OpenGame();
  OWndMenu* menu = OpenGameMenu(game);
  // Both clicks are queued before any draining; only the first, on TRIAD (screen 9), acts.
  headless::Click(menu->Handle, 200, 210);
  headless::Click(menu->Handle, 200, 180);  // a second choice: DEUCE
  Run(100);
  EXPECT_EQ(NextScreen, 9);
  EXPECT_TRUE(game->leaveRequested);
  EXPECT_EQ(game->WakeUps, 1);
}

// The pad: the first touch shows the highlight, the D-pad moves it (dimming the other entries)
// and A chooses; on the start menu B does nothing, over a game it goes back to the game.
void Tap(int vk) {
  // Press and release on pad 0, then drain so the menu has handled both.
  headless::PadButton(0, vk, true);
  headless::PadButton(0, vk, false);
  headless::DrainMessages();
}

TEST_F(Menu, ThePadMovesTheHighlightAndChoosesWithA) {
  GameCode = -1;
  OWndMenu* menu = OpenStartMenu();
  headless::DrainMessages();
  // B on the start menu is ignored and does not count as the first touch, so the following A only
  // shows the highlight.
  Tap(plat::VK_GAMEPAD_B);
  Tap(plat::VK_GAMEPAD_A);  // shows the highlight on the first entry, chooses nothing yet
  EXPECT_EQ(menu->PadEntry, 0);
  EXPECT_EQ(NextScreen, 0);
  Tap(plat::VK_GAMEPAD_DPAD_DOWN);
  Tap(plat::VK_GAMEPAD_DPAD_DOWN);
  // Three moves down from entry 0 wrap back to it, and the move up below wraps from entry 0 to
  // entry 2.
  Tap(plat::VK_GAMEPAD_DPAD_DOWN);  // around to the first again
  Tap(plat::VK_GAMEPAD_DPAD_UP);
  EXPECT_EQ(menu->PadEntry, 2);
  EXPECT_EQ(menu->Entries[2]->GetTransparency(), 0);
  EXPECT_EQ(menu->Entries[0]->GetTransparency(), OWndMenu::DimmedEntry);
  EXPECT_EQ(menu->Entries[1]->GetTransparency(), OWndMenu::DimmedEntry);
  Tap(plat::VK_GAMEPAD_A);
  // ScreenColumnGame + 2 is TRIAD's screen, 9 in the click table.
  EXPECT_EQ(NextScreen, ScreenColumnGame + 2);
  EXPECT_EQ(ScreenToClose, menu);
  Tap(plat::VK_GAMEPAD_DPAD_UP);  // chosen: the pad moves nothing more
  EXPECT_EQ(menu->PadEntry, 2);
}

TEST_F(GameMenu, ThePadStartsOnTheTypePlayedAndBGoesBackToTheGame) {
  GameCode = 5;
  StandInGame* game = OpenGame();
  OWndMenu* menu = OpenGameMenu(game);
  headless::DrainMessages();
  // With GameCode 5 the highlight starts on entry 1, DEUCE, so this first touch only shows it.
  Tap(plat::VK_GAMEPAD_DPAD_DOWN);
  EXPECT_EQ(menu->PadEntry, 1);
  Tap(plat::VK_GAMEPAD_DPAD_DOWN);
  Tap(plat::VK_GAMEPAD_A);
  Run(100);
  EXPECT_FALSE(IsOpen(menu));
  EXPECT_EQ(NextScreen, ScreenColumnGame + 2);
  EXPECT_TRUE(game->leaveRequested);

  // Resets the fixture so the second half starts with a fresh game and menu.
  TearDown();
  SetUp();
  game = OpenGame();
  menu = OpenGameMenu(game);
  headless::DrainMessages();
  // Over a game, B closes the menu and unpauses the game without asking it to leave.
  Tap(plat::VK_GAMEPAD_B);
  Run(100);
  EXPECT_FALSE(IsOpen(menu));
  EXPECT_FALSE(game->PauseMode);
  EXPECT_FALSE(game->leaveRequested);
}

}  // namespace
