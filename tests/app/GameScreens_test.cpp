#include "app/GameScreens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "app/Globals.h"
#include "app/screens/Owndmenu.h"
#include "controls/Obutton.h"
#include "engine/platform/headless/Headless.h"
#include "game/Agametetris.h"
#include "game/Agametetristriad.h"

namespace {

using namespace programtest;

// What the program had opened when the game window first showed up.
struct OpenedGame {
  bool seen = false;
  bool triad = false;
  int gameType = -1;
  int gameCode = 0;
  int width = 0;
  int height = 0;
  std::string title;
  headless::RegionRecord region{};
  plat::Rect placed{};
  bool started = false;
};

// Waits for a game window other than `before`, records it, then (with `quit`) ends the program
// as a quit from outside would.
Step RecordGameThenQuit(OpenedGame& seen, bool quit = true, AGameTetris* const* before = nullptr) {
  return [&seen, quit, before] {
    AGameTetris* game = Find<AGameTetris>();
    if (game == nullptr || (before != nullptr && game == *before)) return false;
    seen.seen = true;
    seen.triad = dynamic_cast<AGameTetrisTriad*>(game) != nullptr;
    seen.gameType = game->gameType;
    seen.gameCode = GameCode;
    seen.width = game->LogicalWidth;
    seen.height = game->LogicalHeight;
    seen.title = plat::GetWindowTitle(game->Handle);
    headless::RegionOf(game->Handle, seen.region);
    seen.placed = plat::GetWindowRect(game->Handle);
    seen.started = game->figure != nullptr && game->previewFigure != nullptr;
    if (quit) plat::PostQuitMessage(0);
    return true;
  };
}

struct RowCase {
  int y;
  int gameType;
  bool triad;
  int regionLeft;
};

class MenuOpensGame : public Program, public ::testing::WithParamInterface<RowCase> {};

TEST_P(MenuOpensGame, ThatTypeInItsRegionCentredAndStarted) {
  const RowCase c = GetParam();
  OpenedGame seen;
  const int code = RunWith(
      {SkipIntro(), AtMenu([&](OWndMenu* menu) { headless::Click(menu->Handle, 200, c.y); }),
       RecordGameThenQuit(seen)},
      &OpenGameScreen);
  EXPECT_EQ(code, 0);
  ASSERT_TRUE(seen.seen);
  EXPECT_EQ(seen.triad, c.triad);
  EXPECT_EQ(seen.gameType, c.gameType);
  EXPECT_EQ(seen.gameCode, c.gameType + 4);
  EXPECT_EQ(seen.width, 800);
  EXPECT_EQ(seen.height, 600);
  EXPECT_EQ(seen.title, "Morvane");
  EXPECT_EQ(seen.region.rect, (plat::Rect{c.regionLeft, 0, 800, 600}));
  EXPECT_EQ(seen.region.cw, 30);
  EXPECT_EQ(seen.region.ch, 30);
  // Centred with a shift of 240 on the 1600 x 1200 screen: ((1600 - 800 - 240) / 2, 300).
  EXPECT_EQ(seen.placed.left, 280);
  EXPECT_EQ(seen.placed.top, 300);
  EXPECT_TRUE(seen.started) << "the game holds its flying and its preview figure";
  ExpectAllGone();
}

INSTANTIATE_TEST_SUITE_P(Rows, MenuOpensGame,
                         ::testing::Values(RowCase{130, AGameTetris::Column, false, 240},
                                           // The row shared by the first two entries.
                                           RowCase{159, AGameTetris::Deuce, false, 240},
                                           RowCase{180, AGameTetris::Deuce, false, 240},
                                           // The row shared by the last two entries.
                                           RowCase{199, AGameTetris::Triad, true, 224},
                                           RowCase{230, AGameTetris::Triad, true, 224}));

TEST_F(Program, ADoubleClickOnAMenuEntryOpensOneGame) {
  int gamesSeen = 0;
  uint32_t firstSeenAt = 0;
  const int code = RunWith({SkipIntro(), AtMenu([](OWndMenu* menu) {
                              headless::Click(menu->Handle, 200, 180);
                              headless::Click(menu->Handle, 200, 180);
                            }),
                            // Long enough for a second game to open if the second click
                            // had been taken.
                            [&] {
                              gamesSeen = std::max(gamesSeen, CountOf<AGameTetris>());
                              if (gamesSeen == 0) return false;
                              if (firstSeenAt == 0) firstSeenAt = plat::TimeMs();
                              if (plat::TimeMs() - firstSeenAt < 1000) return false;
                              plat::PostQuitMessage(0);
                              return true;
                            }},
                           &OpenGameScreen);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(gamesSeen, 1);
  ExpectAllGone();
}

TEST_F(Program, AGameWindowThatCannotBeCreatedEndsWithTwoAndNoBox) {
  // The script window, the intro and the start menu are created; the game window is not.
  headless::FailWindowsAfter(3);
  const int code = RunWith(
      {SkipIntro(), AtMenu([](OWndMenu* menu) { headless::Click(menu->Handle, 200, 130); })},
      &OpenGameScreen);
  EXPECT_EQ(code, 2);
  EXPECT_EQ(stepsDone, 2u);
  EXPECT_TRUE(headless::MessageBoxes().empty());
  EXPECT_FALSE(fs::exists(SettingsFile())) << "only a normal end writes the settings";
  ExpectAllGone();
}

// A click in the middle of a control, moving onto it first as a pointer would.
void ClickControl(OWindow* window, const OGraph* control) {
  const int x = static_cast<int>(control->Position.X + control->Size.W / 2);
  const int y = static_cast<int>(control->Position.Y + control->Size.H / 2);
  headless::MouseMove(window->Handle, x, y);
  headless::Click(window->Handle, x, y);
}

TEST_F(Program, TheGameMenuSwitchesTheTypeThroughTheScreenSwitch) {
  AGameTetris* column = nullptr;
  OpenedGame deuce;
  bool menuOwned = false;
  const int code =
      RunWith({SkipIntro(), AtMenu([](OWndMenu* menu) { headless::Click(menu->Handle, 200, 130); }),
               [&] {
                 column = Find<AGameTetris>();
                 if (column == nullptr) return false;
                 ClickControl(column, column->buttons[AGameWindow::MenuButton]);
                 return true;
               },
               AtMenu([&](OWndMenu* menu) {
                 menuOwned = menu->Owner == column;
                 // The DEUCE row alone.
                 headless::Click(menu->Handle, 200, 180);
               }),
               RecordGameThenQuit(deuce, false, &column),
               // The switch closes the replaced game once its successor has opened.
               [&] {
                 if (IsLiveWindow(column) || CountOf<AGameTetris>() != 1) return false;
                 plat::PostQuitMessage(0);
                 return true;
               }},
              &OpenGameScreen);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(stepsDone, 6u);
  EXPECT_TRUE(menuOwned) << "the menu opened over the game";
  ASSERT_TRUE(deuce.seen);
  EXPECT_EQ(deuce.gameType, AGameTetris::Deuce);
  EXPECT_EQ(deuce.gameCode, 5);
  EXPECT_EQ(deuce.region.rect, (plat::Rect{240, 0, 800, 600}));
  ExpectAllGone();
}

}  // namespace
