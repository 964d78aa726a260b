// The windows the game opens over itself, for real: the questions answered with their buttons,
// and the options, Top10 and result windows acting on the game that opened them.
#include "GameWindowFixture.h"
#include "app/screens/Owndexit.h"
#include "app/screens/Owndoptions.h"
#include "app/screens/Owndrest.h"
#include "app/screens/Owndresult.h"
#include "app/screens/Owndscores.h"
#include "controls/Astringb.h"
#include "controls/Obutton.h"
#include "controls/Ocheckbox.h"
#include "controls/Ocontrol.h"
#include "controls/Oedit.h"
#include "data/Top10.h"
#include "engine/platform/VirtualKeys.h"
#include "game/Aballstr.h"
#include "graphics/Obitmap.h"
#include "graphics/Otext.h"
#include "support/Clicks.h"
#include "support/GoldenImage.h"

namespace {

// Scans AllWindows in order and returns the first window of type Screen that is not closing, or
// nullptr if none is. Skipping closing windows lets the tests treat a window on its way out as
// already gone.
template <typename Screen>
Screen* OpenScreenOf() {
  for (OWindow* window : AllWindows) {
    if (auto* screen = dynamic_cast<Screen*>(window); screen != nullptr && !screen->Closing) {
      return screen;
    }
  }
  return nullptr;
}

// Answers a question window with the button of `tag` (15 yes, 11 no).
void Answer(OKillWindowButton* question, int32_t tag) {
  // Every control whose Tag matches gets the click command; if none matches, nothing is clicked.
  // The drain afterwards runs whatever the answer posted, so callers can check the game's state
  // right away.
  for (OControl* control : question->Controls) {
    if (control->Tag == tag) question->OnCommand(control, NotifyClick);
  }
  headless::DrainMessages();
}

// A click in the middle of `control`; the dialog's delayed command needs ticks after it.
void ClickMiddle(OWindow* window, const OGraph* control) {
  // Unlike Answer, this goes through a real mouse click on the control.
  testsupport::ClickMiddle(window, control);
  headless::DrainMessages();
}

// Returns the first control carrying `tag`, or nullptr; callers pass the result straight to
// ClickMiddle or Answer.
OControl* Tagged(OWindow* window, int32_t tag) {
  for (OControl* control : window->Controls) {
    if (control->Tag == tag) return control;
  }
  return nullptr;
}

using RealScreens = GameWindowTest;

TEST_F(RealScreens, QuitQuestionNoKeepsPlayingYesSavesAndHandsTheWindowBack) {
  Open(AGameTetris::Column);
  // Set before any play, so the screens opened below show up as windows that OpenScreenOf can find
  // in AllWindows.
  game->realWindows = true;
  PlayUntilFigureWaits();
  // A nonzero score, so the game has something to save or lose when it is closed or restarted.
  game->score = 40;
  headless::RequestClose(game->Handle);
  headless::DrainMessages();
  OWndExit* question = OpenScreenOf<OWndExit>();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->Lines.first.text, "QUIT THE");
  EXPECT_EQ(question->Lines.second.text, "GAME ?");
  EXPECT_TRUE(game->PauseMode);
  EXPECT_TRUE(game->Disabled);

  // No: the question must close and lift the pause it set.
  Answer(question, 11);
  EXPECT_EQ(OpenScreenOf<OWndExit>(), nullptr);
  EXPECT_FALSE(game->PauseMode);
  // A wake-up after the no must not bring the question back; opened staying at 1 shows only the
  // one question was ever opened.
  game->PostWakeUp();
  headless::DrainMessages();
  EXPECT_EQ(OpenScreenOf<OWndExit>(), nullptr) << "no is no";
  EXPECT_EQ(game->opened.size(), 1u);

  headless::RequestClose(game->Handle);
  headless::DrainMessages();
  question = OpenScreenOf<OWndExit>();
  ASSERT_NE(question, nullptr);
  // The second close asks again, and this time the answer is yes.
  Answer(question, 15);
  // Right after the yes, the game may be in any of three stages of leaving. The check only demands
  // that one of them was reached.
  EXPECT_TRUE(game->leaveConfirmed || game->savePending || ScreenToClose == game);
  // The leave may wait on a save, so ticks run until the game is handed back to be closed.
  ASSERT_TRUE(TickUntil([&] { return ScreenToClose != nullptr; }));
  EXPECT_EQ(ScreenToClose, game);
  EXPECT_EQ(NextScreen, ScreenQuit);
  // Two questions in all: the save's own wake-up must not open a third.
  EXPECT_EQ(game->opened.size(), 2u) << "the save's wake-up asks nothing";
}

TEST_F(RealScreens, NewGameQuestionYesRestarts) {
  Open(AGameTetris::Column);
  game->realWindows = true;
  PlayUntilFigureWaits();
  game->score = 40;
  // Pressing the new-game button over a scored game asks first, with the game paused.
  game->OnCommand(game->buttons[AGameWindow::NewGameButton], NotifyClick);
  headless::DrainMessages();
  OWndRest* question = OpenScreenOf<OWndRest>();
  ASSERT_NE(question, nullptr);
  EXPECT_TRUE(game->PauseMode);
  Answer(question, 15);
  // Yes restarts: the score goes back to 0, 40 new ball cells are laid out, and the pause is
  // lifted.
  EXPECT_EQ(game->score, 0);
  EXPECT_EQ(game->newBallCells.size(), 40u);
  EXPECT_FALSE(game->PauseMode);
}

// One case of the options test: the answer given to the new-game question and what the game must
// show afterwards.
struct LevelAnswer {
  const char* name;
  int32_t tag;  // of the new-game question: 15 yes, 11 no
  int level;    // the game's level after the answer
  int32_t score;
};

class OptionsOverTheGame : public GameWindowTest,
                           public ::testing::WithParamInterface<LevelAnswer> {};

TEST_P(OptionsOverTheGame, ChangeTheGamesOwnSpeedAndAskBeforeALevelChangeAfterPoints) {
  const LevelAnswer c = GetParam();
  Open(AGameTetris::Column);
  game->realWindows = true;
  PlayUntilFigureWaits();
  game->score = 40;
  // Starting point the expectations rely on: skill level 0 and speed setting 1.
  ASSERT_EQ(game->skillLevel, 0);
  ASSERT_EQ(game->speedSetting, 1);
  game->OnCommand(game->buttons[AGameWindow::OptionsButton], NotifyClick);
  ASSERT_TRUE(TickUntil([] { return OpenScreenOf<OWndOptions>() != nullptr; }, 200));
  OWndOptions* options = OpenScreenOf<OWndOptions>();
  // Any key over the third cell of the speed bar.
  headless::MouseMove(options->Handle, 160, 237);
  // The key is sent while the mouse is over the speed bar, and the speed takes the hovered cell's
  // value. Here the setting moves from 1 to 2.
  headless::PressKey('A');
  headless::DrainMessages();
  EXPECT_EQ(game->speedSetting, 2) << "the game's own setting changes at once";
  // Picks skill box 2. The Tick(100) gives the dialog's delayed command time to run before OK is
  // clicked.
  ClickMiddle(options, options->SkillBoxes[2]);
  Tick(100);
  // OK on the options. Because the game has points, the level change is not applied yet; the
  // options close and the new-game question opens.
  ClickMiddle(options, Tagged(options, 15));
  ASSERT_TRUE(TickUntil([] { return OpenScreenOf<OWndRest>() != nullptr; }, 600))
      << "a level change after points asks first";
  EXPECT_EQ(OpenScreenOf<OWndOptions>(), nullptr);
  Answer(OpenScreenOf<OWndRest>(), c.tag);
  // Yes applies level 2 and starts anew with score 0; no keeps level 0 and the 40 points.
  EXPECT_EQ(game->skillLevel, c.level);
  EXPECT_EQ(game->score, c.score);
  // Two ticks let the pause be lifted. The speed change stays whichever answer was given, so the
  // frame rate is SpeedRate(2) in both cases.
  Tick(2);
  EXPECT_FALSE(game->PauseMode);
  EXPECT_EQ(game->FrameRate, AGameTetris::SpeedRate(2));
}

// The third argument turns each case's name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(Answers, OptionsOverTheGame,
                         ::testing::Values(LevelAnswer{"yes_starts_anew", 15, 2, 0},
                                           LevelAnswer{"no_keeps_the_old_level", 11, 0, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RealScreens, ScoresButtonListsTheCategoryOfTheGamesTypeAndLevel) {
  const std::string table = (dataFolder / "table.dat").string();
  // Three results in three type and level combinations. The 900 result outscores the 700 one, so
  // seeing only "Deuce expert" proves filtering by category, not ranking by score.
  ASSERT_TRUE(AddResult(table, "2026-1-2", 5, 2, 700, "Deuce expert"));
  ASSERT_TRUE(AddResult(table, "2026-1-2", 5, 0, 900, "Deuce novice"));
  ASSERT_TRUE(AddResult(table, "2026-1-2", 4, 2, 800, "Column expert"));
  Open(AGameTetris::Deuce);
  game->realWindows = true;
  game->skillLevel = 2;
  PlayUntilFigureWaits();
  game->OnCommand(game->buttons[AGameWindow::ScoresButton], NotifyClick);
  ASSERT_TRUE(TickUntil([] { return OpenScreenOf<OWndScores>() != nullptr; }, 200));
  OWndScores* scores = OpenScreenOf<OWndScores>();
  // A Deuce game at skill level 2 must open the scores on category 53.
  EXPECT_EQ(scores->Category(), 53);
  EXPECT_EQ(scores->NameTexts[0]->GetText(), "Deuce expert");
  EXPECT_EQ(scores->NameTexts[1]->GetText(), "") << "other levels and types are not listed";
  EXPECT_TRUE(game->PauseMode);
  // Closing the scores window from outside must lift the pause it set.
  headless::RequestClose(scores->Handle);
  ASSERT_TRUE(TickUntil([] { return OpenScreenOf<OWndScores>() == nullptr; }, 600));
  EXPECT_FALSE(game->PauseMode);
}

TEST_F(RealScreens, AGameEndWithPointsOpensTheResultWhoseOkStoresOnceAndRestarts) {
  Open(AGameTetris::Column);
  game->realWindows = true;
  PlayUntilFigureWaits();
  // The figure is emptied and the end stage set, so EndGame runs as if the board had filled up
  // with these points.
  game->figure->ClearBalls();
  game->score = 345;
  game->bonus = 45;
  game->gameOverStage = 1;
  game->EndGame();
  // The result window opens only after the end animation, hence the long tick budget.
  ASSERT_TRUE(TickUntil([] { return OpenScreenOf<OWndResult>() != nullptr; }, 3000));
  OWndResult* result = OpenScreenOf<OWndResult>();
  EXPECT_EQ(result->TotalLine.text, "345");
  EXPECT_EQ(result->BonusLine.text, "45");
  // The name the field offers is read before OK, because the stored entry is expected to carry it.
  const std::string offered = result->NameField->Text();
  // OK is clicked twice. The table check below, with exactly one entry, shows the second click
  // stores nothing more.
  ClickMiddle(result, Tagged(result, 15));
  ClickMiddle(result, Tagged(result, 15));
  ASSERT_TRUE(TickUntil([] { return OpenScreenOf<OWndResult>() == nullptr; }, 600));
  Tick(10);
  EXPECT_EQ(TenBest((dataFolder / "table.dat").string(), 41),
            std::vector<ScoreEntry>{(ScoreEntry{offered, 345})});
  // After the result closes, a new game runs: end stage 0, score 0, no pause.
  EXPECT_EQ(game->gameOverStage, 0) << "a new game runs";
  EXPECT_EQ(game->score, 0);
  EXPECT_FALSE(game->PauseMode);
}

}  // namespace

namespace {

// A close from outside (the window manager, Alt+F4) counts as Cancel or No on every window the
// game opens: the pause that window set is lifted, a skill change waiting for its question is
// taken back, and the game neither leaves nor restarts.
struct OutsideCloseCase {
  // Name of the case; it becomes the test's suffix.
  const char* name;
  // Which window the game opens over itself.
  AGameTetris::Screen screen;
  // Whether a skill change waits for the new-game question when that window is closed.
  bool skillChangeWaits;
};

class ClosedFromOutside : public GameWindowTest,
                          public ::testing::WithParamInterface<OutsideCloseCase> {};

TEST_P(ClosedFromOutside, CountsAsCancelOrNo) {
  const OutsideCloseCase c = GetParam();
  Open(AGameTetris::Column);
  game->realWindows = true;
  PlayUntilFigureWaits();
  game->score = 40;
  if (c.skillChangeWaits) {
    // The options changed Novice to Master and asked the question.
    game->skillLevel = AGameTetris::Master;
    // Writes Novice + 1 here. After the outside close, the test expects the level to read Novice
    // and this field to read 0.
    game->skillToRestore = AGameTetris::Novice + 1;
  }
  // The switch question needs a target game before it can be shown.
  if (c.screen == AGameTetris::Screen::SwitchQuestion) game->switchTarget = ScreenDeuceGame;
  game->Show(c.screen);
  headless::DrainMessages();
  // The last live window other than the game is taken as the one Show opened.
  OWindow* shown = nullptr;
  for (OWindow* window : AllWindows) {
    if (window != game && !window->Closing) shown = window;
  }
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(game->PauseMode);
  headless::RequestClose(shown->Handle);
  // Waits until the window is destroyed. The five extra ticks let the game react to the close
  // before the checks.
  ASSERT_TRUE(TickUntil([&] { return !IsLiveWindow(shown); }, 200));
  Tick(5);
  EXPECT_FALSE(game->PauseMode) << "the pause the window set is lifted";
  EXPECT_EQ(game->skillLevel, AGameTetris::Novice) << "the old level stays";
  EXPECT_EQ(game->skillToRestore, 0);
  EXPECT_FALSE(game->leaveConfirmed);
  EXPECT_EQ(ScreenToClose, nullptr);
  EXPECT_EQ(game->score, 40) << "no new game";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ClosedFromOutside,
    ::testing::Values(OutsideCloseCase{"help", AGameTetris::Screen::Help, false},
                      OutsideCloseCase{"menu", AGameTetris::Screen::Menu, false},
                      OutsideCloseCase{"quit", AGameTetris::Screen::QuitQuestion, false},
                      OutsideCloseCase{"switch", AGameTetris::Screen::SwitchQuestion, false},
                      OutsideCloseCase{"new_game", AGameTetris::Screen::NewGameQuestion, false},
                      OutsideCloseCase{"skill_change", AGameTetris::Screen::NewGameQuestion, true},
                      OutsideCloseCase{"options", AGameTetris::Screen::Options, false},
                      OutsideCloseCase{"scores", AGameTetris::Screen::Scores, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A switch of game type confirmed while the board still resolves, then a close: the quit
// question's answer decides between quitting and the switch, and a no keeps the switch.
struct QuitOverSwitchCase {
  // Name of the case; it becomes the test's suffix.
  const char* name;
  int32_t tag;  // 15 yes, 11 no
  // The NextScreen expected once the game is handed back to be closed.
  int32_t next;
};

class QuitOverASwitch : public GameWindowTest,
                        public ::testing::WithParamInterface<QuitOverSwitchCase> {};

TEST_P(QuitOverASwitch, OnlyAYesTurnsTheSwitchIntoAQuit) {
  const QuitOverSwitchCase c = GetParam();
  Open(AGameTetris::Column);
  game->realWindows = true;
  PlayUntilFigureWaits();
  SaveGameOn = true;  // a switch then goes ahead without a question
  game->score = 40;
  // The menu opened over the game chose Deuce.
  game->leaveRequested = true;
  NextScreen = ScreenDeuceGame;
  game->PostWakeUp();
  headless::DrainMessages();
  ASSERT_TRUE(game->leaveConfirmed);
  // The board is still busy (here: paused), and the player closes the window.
  game->PauseMode = true;
  headless::RequestClose(game->Handle);
  headless::DrainMessages();
  OWndExit* question = OpenScreenOf<OWndExit>();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->Lines.first.text, "QUIT THE");
  Answer(question, c.tag);
  // The game is handed back with either answer; only NextScreen tells a quit from the switch.
  ASSERT_TRUE(TickUntil([] { return ScreenToClose != nullptr; }, 600));
  EXPECT_EQ(ScreenToClose, game);
  EXPECT_EQ(NextScreen, c.next);
}

INSTANTIATE_TEST_SUITE_P(Answers, QuitOverASwitch,
                         ::testing::Values(QuitOverSwitchCase{"no_keeps_the_switch", 11,
                                                              ScreenDeuceGame},
                                           QuitOverSwitchCase{"yes_quits", 15, ScreenQuit}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RealScreens, AResultIsFiledUnderTheLevelTheGameWasPlayedAt) {
  Open(AGameTetris::Column);
  game->realWindows = true;
  PlayUntilFigureWaits();
  game->figure->ClearBalls();
  game->score = 345;
  game->gameOverStage = 1;
  // The skill change is made after EndGame, while the end animation still runs and before the
  // result opens.
  game->EndGame();
  // The options, opened while the last balls explode, change Novice to Master.
  game->skillLevel = AGameTetris::Master;
  game->skillToRestore = AGameTetris::Novice + 1;
  ASSERT_TRUE(TickUntil([] { return OpenScreenOf<OWndResult>() != nullptr; }, 3000));
  OWndResult* result = OpenScreenOf<OWndResult>();
  const std::string offered = result->NameField->Text();
  // OK through its command rather than a click; the result still uses the level the game ended at.
  Answer(result, 15);
  ASSERT_TRUE(TickUntil([] { return OpenScreenOf<OWndResult>() == nullptr; }, 600));
  const std::string table = (dataFolder / "table.dat").string();
  // The entry lands in category 41, and category 43 stays empty. The Master level switched in
  // afterwards is not what files the result.
  EXPECT_EQ(TenBest(table, 41), std::vector<ScoreEntry>{(ScoreEntry{offered, 345})});
  EXPECT_TRUE(TenBest(table, 43).empty());
}

using PauseLook = GameWindowTest;

// Whether (x, y) lies inside a rounded-rectangle region (pixel centres against the corner
// ellipses).
bool InRoundRect(const headless::RegionRecord& region, int x, int y) {
  // Pixels outside the bounding rectangle are rejected at once.
  const plat::Rect& r = region.rect;
  if (x < r.left || y < r.top || x >= r.right || y >= r.bottom) return false;
  // The corner ellipses have radii of half the region's corner width and height.
  const double rx = region.cw / 2.0, ry = region.ch / 2.0;
  // The pixel centre is clamped into the rectangle shrunk by the radii. Along the straight edges
  // the clamp leaves the centre as it is, so dx or dy is 0 and the pixel counts as inside. In a
  // corner it measures against the ellipse: with left 0 and cw 20, rx is 10, so x = 0 gives dx =
  // (0.5 − 10) / 10 = −0.95. With the same dy, 0.9025 + 0.9025 > 1, so the corner pixel is
  // outside.
  const double cx = x + 0.5 < r.left + rx    ? r.left + rx
                    : x + 0.5 > r.right - rx ? r.right - rx
                                             : x + 0.5;
  const double cy = y + 0.5 < r.top + ry      ? r.top + ry
                    : y + 0.5 > r.bottom - ry ? r.bottom - ry
                                              : y + 0.5;
  const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
  return dx * dx + dy * dy <= 1.0;
}

// The window's frame buffer with `dialog` drawn over it where the dialog stands on the screen,
// inside the dialog's region: what the player sees of the two.
plat::FrameBuffer Composite(OWindow* game, OWindow* dialog) {
  // Starts from the game's frame buffer, then paints the dialog into it.
  plat::FrameBuffer picture = game->FrameBuffer;
  const plat::Rect g = plat::GetWindowRect(game->Handle);
  const plat::Rect d = plat::GetWindowRect(dialog->Handle);
  headless::RegionRecord region;
  const bool shaped = headless::RegionOf(dialog->Handle, region);
  for (int y = 0; y < dialog->FrameBuffer.height; ++y) {
    for (int x = 0; x < dialog->FrameBuffer.width; ++x) {
      // The dialog's pixel is placed by the offset between the two window rectangles on screen.
      // Parts falling off the game's picture are skipped.
      const int px = d.left - g.left + x, py = d.top - g.top + y;
      if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) continue;
      // The corner test applies only when the dialog has a region; otherwise its whole rectangle
      // is painted.
      if (shaped && !InRoundRect(region, x, y)) continue;
      // Three bytes per pixel are moved.
      std::copy_n(dialog->FrameBuffer.Pixel(x, y), 3, picture.Pixel(px, py));
    }
  }
  return picture;
}

// The letters of a ball-letter line: their left, top, right and bottom.
plat::Rect Bounds(const BallLetterLine& line) {
  // Starts inverted at ±2^20, so the first letter sets every side. A line with no letters returns
  // this inverted rectangle unchanged.
  plat::Rect r{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
  for (const ABallStr* letter : line.letters) {
    r.left = std::min(r.left, static_cast<int>(letter->Position.X));
    r.top = std::min(r.top, static_cast<int>(letter->Position.Y));
    r.right = std::max(r.right, static_cast<int>(letter->Position.X + letter->Size.W));
    r.bottom = std::max(r.bottom, static_cast<int>(letter->Position.Y + letter->Size.H));
  }
  return r;
}

TEST_F(PauseLook, PauseStandsCentredOverAFullBoardOnAPlate) {
  // Effects are off so the picture compared with the golden image stays steady.
  EffectsOn = false;
  Open(AGameTetris::Column);
  PlayUntilFigureWaits();
  std::vector<std::pair<int, int>> full;
  // Fills every cell, with values cycling 0 to 4.
  for (int cell = 0; cell < AGameTetris::CellCount; ++cell) full.push_back({cell, cell % 5});
  DrawBoard(full);
  game->PauseMode = true;
  // One tick draws the pause lines and the plate.
  Tick();
  ASSERT_EQ(game->PauseLine->text, "PAUSE");
  ASSERT_EQ(game->ContinueLine->text, "P - CONTINUE");
  const int boardLeft = game->BoardLeft(), boardRight = game->BoardRight();
  for (const BallLetterLine* line : {static_cast<BallLetterLine*>(game->PauseLine.get()),
                                     static_cast<BallLetterLine*>(game->ContinueLine.get())}) {
    const plat::Rect r = Bounds(*line);
    EXPECT_GE(r.left, boardLeft) << line->text;
    EXPECT_LE(r.right, boardRight) << line->text;
    // Centred: the cells of 25 pixels, the last letter's ball a little narrower than its cell.
    const int cells = 25 * static_cast<int>(line->text.size());
    EXPECT_NEAR(r.left + cells / 2.0, (boardLeft + boardRight) / 2.0, 1.0) << line->text;
  }
  ASSERT_TRUE(OGraph::IsLive(game->PausePlate));
  EXPECT_TRUE(game->PausePlate->Visible);
  // The plate sits below the dim overlay in Z.
  EXPECT_LT(game->PausePlate->Position.Z, game->DimOverlay->Position.Z) << "not dimmed itself";
  ExpectMatchesGolden(game->FrameBuffer, "tests/game/golden/paused_full_board.png", 12, 0.01);
}

TEST_F(PauseLook, ADialogOverThePausedGameHidesTheLinesAndStandsOnTheVisiblePart) {
  EffectsOn = false;
  Open(AGameTetris::Column);
  game->realWindows = true;
  PlayUntilFigureWaits();
  struct Case {
    AGameWindow::ButtonId button;
    int width;
  };
  // The options and help dialogs, each with the logical width it is expected to have.
  for (const Case c : {Case{AGameWindow::OptionsButton, 336}, Case{AGameWindow::HelpButton, 600}}) {
    ClickMiddle(game, game->buttons[c.button]);
    Tick(5);
    OKillWindowButton* dialog = nullptr;
    for (OWindow* window : AllWindows) {
      if (window != game && !window->Closing) dialog = static_cast<OKillWindowButton*>(window);
    }
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->LogicalWidth, c.width);
    EXPECT_TRUE(game->PauseMode);
    // While a dialog stands over the paused game, both pause lines are emptied.
    EXPECT_TRUE(game->PauseLine->letters.empty()) << "no line peeks out beside the dialog";
    EXPECT_TRUE(game->ContinueLine->letters.empty());
    const plat::Rect g = plat::GetWindowRect(game->Handle);
    const plat::Rect d = plat::GetWindowRect(dialog->Handle);
    // The game shows x 240 to 800 of itself.
    EXPECT_NEAR((d.left + d.right) / 2.0, g.left + (240 + 800) / 2.0, 1.0) << c.width;
    // The dialog is centred vertically on the game window, and horizontally on the part of the
    // game it leaves in view.
    EXPECT_NEAR((d.top + d.bottom) / 2.0, (g.top + g.bottom) / 2.0, 1.0) << c.width;
    if (c.button == AGameWindow::OptionsButton) {
      ExpectMatchesGolden(Composite(game, dialog), "tests/game/golden/dialog_over_game.png", 12,
                          0.01);
    }
    // Closes the dialog and lifts the pause, then runs a few ticks, so the next case starts from a
    // running game.
    dialog->Close();
    game->PauseMode = false;
    Tick(3);
    headless::DrainMessages();
  }
}

TEST_F(PauseLook, LevelLettersCaughtByAPauseStandOnTheirLabel) {
  Open(AGameTetris::Column);
  game->realWindows = true;
  // Only three ticks, so the level letters are still falling when the scores button pauses the
  // game.
  Tick(3);
  ClickMiddle(game, game->buttons[AGameWindow::ScoresButton]);
  ASSERT_TRUE(TickUntil([&] { return game->PauseMode; }, 200));
  bool inTheAir = false;
  // Row 327 is where the letters rest; any letter off that row was still in the air when the pause
  // came.
  for (const ABallStr* letter : game->levelLine->letters) inTheAir |= letter->Position.Y != 327;
  ASSERT_TRUE(inTheAir) << "the pause came after the letters had landed";
  Tick(10);
  ASSERT_NE(OpenScreenOf<OWndScores>(), nullptr);
  // Ten ticks later, with the scores window open and the game paused, every letter stands on row
  // 327.
  for (const ABallStr* letter : game->levelLine->letters) EXPECT_EQ(letter->Position.Y, 327);
}

}  // namespace
