// The windows the game opens over itself, for real: the questions answered with their buttons,
// and the options, Top10 and result windows acting on the game that opened them.
#include "GameWindowFixture.h"
#include "app/screens/Owndexit.h"
#include "app/screens/Owndoptions.h"
#include "app/screens/Owndrest.h"
#include "app/screens/Owndresult.h"
#include "app/screens/Owndscores.h"
#include "controls/Obutton.h"
#include "controls/Ocheckbox.h"
#include "controls/Ocontrol.h"
#include "controls/Oedit.h"
#include "data/Top10.h"
#include "engine/platform/VirtualKeys.h"
#include "graphics/Otext.h"
#include "support/Clicks.h"

namespace {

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
  for (OControl* control : question->Controls) {
    if (control->Tag == tag) question->OnCommand(control, NotifyClick);
  }
  headless::DrainMessages();
}

// A click in the middle of `control`; the dialog's delayed command needs ticks after it.
void ClickMiddle(OWindow* window, const OGraph* control) {
  testsupport::ClickMiddle(window, control);
  headless::DrainMessages();
}

OControl* Tagged(OWindow* window, int32_t tag) {
  for (OControl* control : window->Controls) {
    if (control->Tag == tag) return control;
  }
  return nullptr;
}

using RealScreens = GameWindowTest;

TEST_F(RealScreens, QuitQuestionNoKeepsPlayingYesSavesAndHandsTheWindowBack) {
  Open(AGameTetris::Column);
  game->realWindows = true;
  PlayUntilFigureWaits();
  game->score = 40;
  headless::RequestClose(game->Handle);
  headless::DrainMessages();
  OWndExit* question = OpenScreenOf<OWndExit>();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->Lines.first.text, "QUIT THE");
  EXPECT_EQ(question->Lines.second.text, "GAME ?");
  EXPECT_TRUE(game->PauseMode);
  EXPECT_TRUE(game->Disabled);

  Answer(question, 11);
  EXPECT_EQ(OpenScreenOf<OWndExit>(), nullptr);
  EXPECT_FALSE(game->PauseMode);
  game->PostWakeUp();
  headless::DrainMessages();
  EXPECT_EQ(OpenScreenOf<OWndExit>(), nullptr) << "no is no";
  EXPECT_EQ(game->opened.size(), 1u);

  headless::RequestClose(game->Handle);
  headless::DrainMessages();
  question = OpenScreenOf<OWndExit>();
  ASSERT_NE(question, nullptr);
  Answer(question, 15);
  EXPECT_TRUE(game->leaveConfirmed || game->savePending || ScreenToClose == game);
  ASSERT_TRUE(TickUntil([&] { return ScreenToClose != nullptr; }));
  EXPECT_EQ(ScreenToClose, game);
  EXPECT_EQ(NextScreen, ScreenQuit);
  EXPECT_EQ(game->opened.size(), 2u) << "the save's wake-up asks nothing";
}

TEST_F(RealScreens, NewGameQuestionYesRestarts) {
  Open(AGameTetris::Column);
  game->realWindows = true;
  PlayUntilFigureWaits();
  game->score = 40;
  game->OnCommand(game->buttons[AGameWindow::NewGameButton], NotifyClick);
  headless::DrainMessages();
  OWndRest* question = OpenScreenOf<OWndRest>();
  ASSERT_NE(question, nullptr);
  EXPECT_TRUE(game->PauseMode);
  Answer(question, 15);
  EXPECT_EQ(game->score, 0);
  EXPECT_EQ(game->newBallCells.size(), 40u);
  EXPECT_FALSE(game->PauseMode);
}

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
  ASSERT_EQ(game->skillLevel, 0);
  ASSERT_EQ(game->speedSetting, 1);
  game->OnCommand(game->buttons[AGameWindow::OptionsButton], NotifyClick);
  ASSERT_TRUE(TickUntil([] { return OpenScreenOf<OWndOptions>() != nullptr; }, 200));
  OWndOptions* options = OpenScreenOf<OWndOptions>();
  // Any key over the third cell of the speed bar.
  headless::MouseMove(options->Handle, 160, 237);
  headless::PressKey('A');
  headless::DrainMessages();
  EXPECT_EQ(game->speedSetting, 2) << "the game's own setting changes at once";
  ClickMiddle(options, options->SkillBoxes[2]);
  Tick(100);
  ClickMiddle(options, Tagged(options, 15));
  ASSERT_TRUE(TickUntil([] { return OpenScreenOf<OWndRest>() != nullptr; }, 600))
      << "a level change after points asks first";
  EXPECT_EQ(OpenScreenOf<OWndOptions>(), nullptr);
  Answer(OpenScreenOf<OWndRest>(), c.tag);
  EXPECT_EQ(game->skillLevel, c.level);
  EXPECT_EQ(game->score, c.score);
  Tick(2);
  EXPECT_FALSE(game->PauseMode);
  EXPECT_EQ(game->FrameRate, AGameTetris::SpeedRate(2));
}

INSTANTIATE_TEST_SUITE_P(Answers, OptionsOverTheGame,
                         ::testing::Values(LevelAnswer{"yes_starts_anew", 15, 2, 0},
                                           LevelAnswer{"no_keeps_the_old_level", 11, 0, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RealScreens, ScoresButtonListsTheCategoryOfTheGamesTypeAndLevel) {
  const std::string table = (dataFolder / "table.dat").string();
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
  EXPECT_EQ(scores->Category(), 53);
  EXPECT_EQ(scores->NameTexts[0]->GetText(), "Deuce expert");
  EXPECT_EQ(scores->NameTexts[1]->GetText(), "") << "other levels and types are not listed";
  EXPECT_TRUE(game->PauseMode);
  headless::RequestClose(scores->Handle);
  ASSERT_TRUE(TickUntil([] { return OpenScreenOf<OWndScores>() == nullptr; }, 600));
  EXPECT_FALSE(game->PauseMode);
}

TEST_F(RealScreens, AGameEndWithPointsOpensTheResultWhoseOkStoresOnceAndRestarts) {
  Open(AGameTetris::Column);
  game->realWindows = true;
  PlayUntilFigureWaits();
  game->figure->ClearBalls();
  game->score = 345;
  game->bonus = 45;
  game->gameOverStage = 1;
  game->EndGame();
  ASSERT_TRUE(TickUntil([] { return OpenScreenOf<OWndResult>() != nullptr; }, 3000));
  OWndResult* result = OpenScreenOf<OWndResult>();
  EXPECT_EQ(result->TotalLine.text, "345");
  EXPECT_EQ(result->BonusLine.text, "45");
  const std::string offered = result->NameField->Text();
  ClickMiddle(result, Tagged(result, 15));
  ClickMiddle(result, Tagged(result, 15));
  ASSERT_TRUE(TickUntil([] { return OpenScreenOf<OWndResult>() == nullptr; }, 600));
  Tick(10);
  EXPECT_EQ(TenBest((dataFolder / "table.dat").string(), 41),
            std::vector<ScoreEntry>{(ScoreEntry{offered, 345})});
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
  const char* name;
  AGameTetris::Screen screen;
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
    game->skillToRestore = AGameTetris::Novice + 1;
  }
  if (c.screen == AGameTetris::Screen::SwitchQuestion) game->switchTarget = ScreenDeuceGame;
  game->Show(c.screen);
  headless::DrainMessages();
  OWindow* shown = nullptr;
  for (OWindow* window : AllWindows) {
    if (window != game && !window->Closing) shown = window;
  }
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(game->PauseMode);
  headless::RequestClose(shown->Handle);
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
  const char* name;
  int32_t tag;  // 15 yes, 11 no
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
  game->EndGame();
  // The options, opened while the last balls explode, change Novice to Master.
  game->skillLevel = AGameTetris::Master;
  game->skillToRestore = AGameTetris::Novice + 1;
  ASSERT_TRUE(TickUntil([] { return OpenScreenOf<OWndResult>() != nullptr; }, 3000));
  OWndResult* result = OpenScreenOf<OWndResult>();
  const std::string offered = result->NameField->Text();
  Answer(result, 15);
  ASSERT_TRUE(TickUntil([] { return OpenScreenOf<OWndResult>() == nullptr; }, 600));
  const std::string table = (dataFolder / "table.dat").string();
  EXPECT_EQ(TenBest(table, 41), std::vector<ScoreEntry>{(ScoreEntry{offered, 345})});
  EXPECT_TRUE(TenBest(table, 43).empty());
}

}  // namespace
