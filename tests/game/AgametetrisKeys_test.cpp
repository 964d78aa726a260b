// What the game does on the UI thread: the leave questions and the save on the way out, the
// result and the skill question once each, the pause behind every window it opens, a close that
// waits for the save, the rotate key at each level, and minimising.
#include "GameWindowFixture.h"
#include "controls/Obutton.h"
#include "controls/Ocontrol.h"
#include "engine/platform/Messages.h"
#include "engine/platform/VirtualKeys.h"
#include "support/Clicks.h"

namespace {

using Screen = AGameTetris::Screen;

struct LeaveCase {
  bool quit;  // the window's close, else a switch of game type from the menu
  int score;
  bool saving;
  std::vector<Screen> asked;  // the question, or none when the game leaves at once
};

class LeaveFlow : public GameWindowTest, public ::testing::WithParamInterface<LeaveCase> {
 protected:
  void RequestLeave(bool quit) {
    if (quit) {
      headless::RequestClose(game->Handle);
      headless::DrainMessages();
      return;
    }
    // The menu opened over the game: it sets the request and the next screen, lifts the pause
    // and wakes the game.
    game->leaveRequested = true;
    NextScreen = ScreenDeuceGame;
    game->PauseMode = false;
    game->PostWakeUp();
    headless::DrainMessages();
  }
};

TEST_P(LeaveFlow, AsksOnceSavesOnceAndHandsTheWindowBackOnce) {
  const LeaveCase c = GetParam();
  Open(AGameTetris::Column);
  PlayUntilFigureWaits();
  game->score = c.score;
  SaveGameOn = c.saving;
  RequestLeave(c.quit);
  ASSERT_TRUE(IsLiveWindow(game)) << "a close request only asks";
  EXPECT_EQ(game->opened, c.asked);
  const bool asked = !c.asked.empty();
  EXPECT_EQ(game->PauseMode, asked) << "the question is asked over a paused game";
  EXPECT_FALSE(game->leaveRequested);

  if (asked) {
    // "no": the question lifts the pause and closes. Keys and wake-ups ask nothing more.
    game->PauseMode = false;
    headless::PressKey(plat::VK_LEFT);
    game->PostWakeUp();
    headless::DrainMessages();
    Tick(20);
    EXPECT_EQ(game->opened, c.asked);
    EXPECT_EQ(ScreenToClose, nullptr);
    // Asked again, then "yes".
    RequestLeave(c.quit);
    ASSERT_EQ(game->opened.size(), 2u);
    // What the question's yes does: it names where the game goes, confirms and lifts the pause.
    NextScreen = c.quit ? ScreenQuit : ScreenDeuceGame;
    game->leaveConfirmed = true;
    game->PauseMode = false;
  }
  ASSERT_TRUE(TickUntil([&] { return ScreenToClose != nullptr; }));
  EXPECT_EQ(ScreenToClose, game);
  EXPECT_TRUE(game->closeAllowed);
  EXPECT_EQ(NextScreen, c.quit ? ScreenQuit : ScreenDeuceGame);
  EXPECT_EQ(GameCode, c.score == 0 ? -1 : 4);
  // Handed back once: the save's wake-up asks no second question.
  ScreenToClose = nullptr;
  Tick(30);
  EXPECT_EQ(ScreenToClose, nullptr);
  EXPECT_EQ(game->opened.size(), asked ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(QuitOrSwitch, LeaveFlow,
                         ::testing::Values(LeaveCase{true, 0, false, {Screen::QuitQuestion}},
                                           LeaveCase{true, 0, true, {Screen::QuitQuestion}},
                                           LeaveCase{true, 120, false, {Screen::QuitQuestion}},
                                           LeaveCase{true, 120, true, {Screen::QuitQuestion}},
                                           LeaveCase{false, 0, false, {}},
                                           LeaveCase{false, 0, true, {}},
                                           LeaveCase{false, 120, false, {Screen::SwitchQuestion}},
                                           LeaveCase{false, 120, true, {}}));

using UiThread = GameWindowTest;

TEST_F(UiThread, CloseArrivingBeforeTheSaveWaitsForIt) {
  Open(AGameTetris::Column);
  PlayUntilFigureWaits();
  game->leaveConfirmed = true;
  // The pass that finds the quiet board hands the save to the UI thread...
  headless::SetTime(plat::TimeMs() + 20);
  headless::RunFramePass();
  EXPECT_TRUE(game->savePending);
  EXPECT_FALSE(game->closeAllowed);
  // ...and a close that comes before the wake-up (the window manager, a SIGTERM) must wait.
  plat::SendMessage(game->Handle, plat::WM_CLOSE, 0, 0);
  ASSERT_TRUE(IsLiveWindow(game));
  EXPECT_EQ(NextScreen, ScreenQuit);
  headless::DrainMessages();
  EXPECT_FALSE(game->savePending);
  EXPECT_TRUE(game->closeAllowed);
  EXPECT_EQ(ScreenToClose, game);
  EXPECT_TRUE(game->opened.empty()) << "a leave under way asks nothing";
  plat::SendMessage(game->Handle, plat::WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsLiveWindow(game));
  game = nullptr;
  ScreenToClose = nullptr;
}

struct ResultCase {
  int score;
  std::vector<Screen> opened;
  bool restarted;
};

class ResultOnce : public GameWindowTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultOnce, OneResultPerGameEndWhateverWakeUpsFollow) {
  const ResultCase c = GetParam();
  Open(AGameTetris::Column);
  PlayUntilFigureWaits();
  game->figure->ClearBalls();
  game->score = c.score;
  game->gameOverStage = 1;
  game->EndGame();
  // The fifth explosion posts a wake-up; a click and two more wake-ups wait in the queue too.
  for (int i = 0; i < 200 && !game->endShown; ++i) {
    headless::SetTime(plat::TimeMs() + 20);
    headless::RunFramePass();
  }
  ASSERT_TRUE(game->endShown);
  headless::Click(game->Handle, 300, 300);
  game->PostWakeUp();
  game->PostWakeUp();
  headless::DrainMessages();
  Tick(600);
  EXPECT_EQ(game->opened, c.opened);
  EXPECT_EQ(game->gameOverStage == 0, c.restarted);
}

INSTANTIATE_TEST_SUITE_P(Scores, ResultOnce,
                         ::testing::Values(ResultCase{0, {}, true},
                                           ResultCase{240, {Screen::Result}, false}));

// Every window the game opens over itself finds the game paused: nothing flies or falls while
// the player reads.
enum class Opener { SwitchQuestion, SkillQuestion, HelpKey };

struct PauseCase {
  Opener opener;
  Screen screen;
};

class PausedBehind : public GameWindowTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PausedBehind, GameStandsStillBehindTheWindow) {
  const PauseCase c = GetParam();
  Open(AGameTetris::Column);
  PlayUntilFigureWaits();
  game->score = 90;
  game->figure->FastMove();
  Tick(3);
  ASSERT_TRUE(game->figure->flying);
  switch (c.opener) {
    case Opener::SwitchQuestion:
      game->leaveRequested = true;
      NextScreen = ScreenColumnGame;
      game->PostWakeUp();
      break;
    case Opener::SkillQuestion:
      game->skillLevel = AGameTetris::Master;
      game->skillToRestore = AGameTetris::Novice + 1;
      game->PostWakeUp();
      break;
    case Opener::HelpKey:
      headless::PressKey(plat::VK_F1);
      break;
  }
  headless::DrainMessages();
  EXPECT_EQ(game->opened, std::vector<Screen>{c.screen});
  EXPECT_TRUE(game->PauseMode);
  const double y = game->figure->y;
  Tick(40);
  EXPECT_EQ(game->figure->y, y);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PausedBehind,
    ::testing::Values(PauseCase{Opener::SwitchQuestion, Screen::SwitchQuestion},
                      PauseCase{Opener::SkillQuestion, Screen::NewGameQuestion},
                      PauseCase{Opener::HelpKey, Screen::Help}));

TEST_F(UiThread, SkillQuestionIsAskedOncePerChange) {
  Open(AGameTetris::Column);
  PlayUntilFigureWaits();
  game->skillLevel = AGameTetris::Expert;
  game->skillToRestore = AGameTetris::Novice + 1;
  game->PostWakeUp();
  game->PostWakeUp();
  headless::DrainMessages();
  EXPECT_EQ(game->opened, std::vector<Screen>{Screen::NewGameQuestion});
  // "no": the old level comes back and the pause is lifted.
  game->skillLevel = game->skillToRestore - 1;
  game->skillToRestore = 0;
  game->PauseMode = false;
  Tick();
  // A later change asks again.
  game->skillToRestore = game->skillLevel + 1;
  game->skillLevel = AGameTetris::Master;
  game->PostWakeUp();
  headless::DrainMessages();
  EXPECT_EQ(game->opened, (std::vector<Screen>{Screen::NewGameQuestion, Screen::NewGameQuestion}));
}

// The buttons' commands: which window each asks for, always later, on the UI thread.
struct CommandCase {
  AGameWindow::ButtonId button;
  std::vector<Screen> opened;
  bool paused;
};

class ButtonCommand : public GameWindowTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(ButtonCommand, OpensItsWindowOnTheNextWakeUp) {
  const CommandCase c = GetParam();
  Open(AGameTetris::Column);
  PlayUntilFigureWaits();
  game->score = 30;
  game->OnCommand(game->buttons[c.button], NotifyClick);
  EXPECT_TRUE(game->opened.empty()) << "nothing opens inside the command";
  EXPECT_EQ(game->PauseMode, c.paused);
  headless::DrainMessages();
  EXPECT_EQ(game->opened, c.opened);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonCommand,
    ::testing::Values(CommandCase{AGameWindow::HelpButton, {Screen::Help}, true},
                      CommandCase{AGameWindow::MenuButton, {Screen::Menu}, true},
                      CommandCase{AGameWindow::OptionsButton, {Screen::Options}, true},
                      CommandCase{AGameWindow::ScoresButton, {Screen::Scores}, true},
                      CommandCase{AGameWindow::NewGameButton, {Screen::NewGameQuestion}, true},
                      CommandCase{AGameWindow::CloseButton, {Screen::QuitQuestion}, true},
                      CommandCase{AGameWindow::WebButton, {}, false}));

TEST_F(UiThread, WebButtonOpensTheMakersPageLater) {
  Open(AGameTetris::Column);
  game->OnCommand(game->buttons[AGameWindow::WebButton], NotifyClick);
  EXPECT_TRUE(headless::UrlsOpened().empty());
  headless::DrainMessages();
  EXPECT_EQ(headless::UrlsOpened().size(), 1u);
}

TEST_F(UiThread, PauseKeyTogglesAndGameKeysSteer) {
  Open(AGameTetris::Column);
  PlayUntilFigureWaits();
  headless::PressKey('P');
  headless::DrainMessages();
  EXPECT_TRUE(game->PauseMode);
  headless::PressKey(plat::VK_PAUSE);
  headless::DrainMessages();
  EXPECT_FALSE(game->PauseMode);
  // Rotate on Novice turns the colours and leaves the figure waiting; fast move launches it.
  std::vector<int> before;
  for (const ATetrisBall* ball : game->figure->balls) before.push_back(ball->colour);
  headless::PressKey(plat::VK_DOWN);
  headless::DrainMessages();
  EXPECT_EQ(game->figure->balls[0]->colour, before[1]);
  EXPECT_FALSE(game->figure->flying);
  headless::PressKey(plat::VK_UP);
  headless::DrainMessages();
  EXPECT_TRUE(game->figure->flying);
  EXPECT_DOUBLE_EQ(game->figure->speed, 9.1);
}

}  // namespace

namespace {

// A leave confirmed while the last balls explode: with points it waits for the result's answer
// (whose Restart hands the window back instead of starting anew), so that the result is never
// destroyed unanswered; with no points there is no result, and it goes ahead once the end is over.
struct EndLeaveCase {
  int score;
  bool waitsForTheResult;
};

class LeaveDuringTheEnd : public GameWindowTest,
                          public ::testing::WithParamInterface<EndLeaveCase> {};

TEST_P(LeaveDuringTheEnd, GoesAheadOnlyOnceTheResultIsAnswered) {
  const EndLeaveCase c = GetParam();
  Open(AGameTetris::Column);
  PlayUntilFigureWaits();
  game->figure->ClearBalls();
  game->score = c.score;
  game->gameOverStage = 1;
  game->EndGame();
  game->leaveConfirmed = true;
  Tick(5);
  EXPECT_EQ(ScreenToClose, nullptr) << "the end sequence runs first";
  ASSERT_TRUE(TickUntil([&] { return game->EndSequenceOver(); }));
  Tick(20);
  if (c.waitsForTheResult) {
    EXPECT_EQ(game->opened, std::vector<Screen>{Screen::Result});
    EXPECT_EQ(ScreenToClose, nullptr) << "the result waits for its answer";
    // The result window's answer asks its owner to restart.
    game->Restart();
  }
  EXPECT_EQ(ScreenToClose, game);
  EXPECT_NE(game->gameOverStage, 0) << "no new game was started on the way out";
  EXPECT_EQ(GameCode, c.score != 0 ? 4 : -1);
}

INSTANTIATE_TEST_SUITE_P(Scores, LeaveDuringTheEnd,
                         ::testing::Values(EndLeaveCase{300, true}, EndLeaveCase{0, false}));

// While the game stands paused with P, only the pause keys, F1 and the minimise key (Enter) act.
struct PausedKeyCase {
  int key;
  bool acts;
};

class PausedKeys : public GameWindowTest, public ::testing::WithParamInterface<PausedKeyCase> {};

TEST_P(PausedKeys, OnlyPauseHelpAndMinimiseAct) {
  const PausedKeyCase c = GetParam();
  Open(AGameTetris::Column);
  PlayUntilFigureWaits();
  game->skillLevel = AGameTetris::Expert;  // a rotation would launch the figure
  headless::PressKey('P');
  headless::ReleaseKey('P');
  headless::DrainMessages();
  ASSERT_TRUE(game->PauseMode);
  std::vector<int> colours;
  for (const ATetrisBall* ball : game->figure->balls) colours.push_back(ball->colour);

  headless::PressKey(c.key);
  headless::ReleaseKey(c.key);
  headless::DrainMessages();
  std::vector<int> after;
  for (const ATetrisBall* ball : game->figure->balls) after.push_back(ball->colour);
  EXPECT_FALSE(game->figure->flying) << "nothing launches the figure unseen";
  EXPECT_EQ(after, colours) << "nothing turns it";
  const bool acted = !game->PauseMode || !game->opened.empty() || plat::IsMinimized(game->Handle);
  EXPECT_EQ(acted, c.acts);
}

INSTANTIATE_TEST_SUITE_P(Keys, PausedKeys,
                         ::testing::Values(PausedKeyCase{plat::VK_DOWN, false},   // rotate
                                           PausedKeyCase{plat::VK_UP, false},     // fast move
                                           PausedKeyCase{plat::VK_SPACE, false},  // any other key
                                           PausedKeyCase{'P', true},
                                           PausedKeyCase{plat::VK_PAUSE, true},
                                           PausedKeyCase{plat::VK_F1, true},
                                           PausedKeyCase{plat::VK_RETURN, true}));

}  // namespace

namespace {

// The rotate key turns the figure at every level; from Expert up it also sends a waiting figure
// up, and on Master the figure does not wait at all.
struct RotateCase {
  const char* name;
  int skill;
  bool launchedBeforeTheKey;
  bool launchedByTheKey;
};

class RotateByLevel : public GameWindowTest, public ::testing::WithParamInterface<RotateCase> {
 protected:
  std::vector<int> Colours() const {
    int c[3];
    game->figure->GetColours(c[0], c[1], c[2]);
    return {c[0], c[1], c[2]};
  }
  bool Launched() const { return game->figure->launchPending || game->figure->flying; }
};

TEST_P(RotateByLevel, TheRotateKeyTurnsTheFigureAndLaunchesItFromExpertUp) {
  const RotateCase c = GetParam();
  Open(AGameTetris::Column);
  game->skillLevel = c.skill;
  ASSERT_TRUE(TickUntil([&] { return !game->figure->balls.empty(); }));
  EXPECT_EQ(Launched(), c.launchedBeforeTheKey) << "as the first figure starts";
  Tick(3);
  EXPECT_EQ(Launched(), c.launchedBeforeTheKey) << "the figure waits for a key";
  const std::vector<int> before = Colours();
  ASSERT_FALSE(before[0] == before[1] && before[1] == before[2]) << "a turn would show nothing";

  headless::PressKey(game->keys[AGameTetris::KeyRotate]);
  headless::ReleaseKey(game->keys[AGameTetris::KeyRotate]);
  headless::DrainMessages();
  EXPECT_NE(Colours(), before) << "turned";
  EXPECT_EQ(Launched(), c.launchedByTheKey);
}

INSTANTIATE_TEST_SUITE_P(Levels, RotateByLevel,
                         ::testing::Values(RotateCase{"Novice", AGameTetris::Novice, false, false},
                                           RotateCase{"Expert", AGameTetris::Expert, false, true},
                                           RotateCase{"Master", AGameTetris::Master, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Enter and the minimise button both pause the game and minimise its window; the window is
// minimised on the UI thread, and restoring it leaves the game paused until P.
enum class MinimiseBy { EnterKey, Button };

class Minimise : public GameWindowTest, public ::testing::WithParamInterface<MinimiseBy> {};

TEST_P(Minimise, PausesTheGameAndMinimisesItsWindowUntilTheRestoreAndP) {
  Open(AGameTetris::Column);
  PlayUntilFigureWaits();
  ASSERT_FALSE(plat::IsMinimized(game->Handle));
  if (GetParam() == MinimiseBy::EnterKey) {
    headless::PressKey(plat::VK_RETURN);
    headless::ReleaseKey(plat::VK_RETURN);
    headless::DrainMessages();
  } else {
    testsupport::ClickMiddle(game, game->buttons[AGameWindow::MinimiseButton]);
    ASSERT_TRUE(TickUntil([&] { return plat::IsMinimized(game->Handle); }, 200));
  }
  EXPECT_TRUE(plat::IsMinimized(game->Handle));
  EXPECT_TRUE(game->PauseMode);
  EXPECT_FALSE(game->minimiseRequested);
  EXPECT_TRUE(game->opened.empty());
  EXPECT_FALSE(game->figure->flying || game->figure->launchPending) << "the figure stays put";

  plat::ShowWindow(game->Handle, plat::Show::Restore);
  Tick(5);
  EXPECT_FALSE(plat::IsMinimized(game->Handle));
  EXPECT_TRUE(game->PauseMode) << "the game waits for the player";
  headless::PressKey('P');
  headless::ReleaseKey('P');
  headless::DrainMessages();
  EXPECT_FALSE(game->PauseMode);
}

INSTANTIATE_TEST_SUITE_P(Ways, Minimise,
                         ::testing::Values(MinimiseBy::EnterKey, MinimiseBy::Button),
                         [](const auto& info) {
                           return std::string(info.param == MinimiseBy::EnterKey ? "EnterKey"
                                                                                 : "Button");
                         });

}  // namespace
