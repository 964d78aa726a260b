// The windows the game opens over itself, for real: the leave question and the new-game
// question, answered with their buttons.
#include "GameWindowFixture.h"
#include "app/screens/Owndexit.h"
#include "app/screens/Owndrest.h"
#include "controls/Obutton.h"
#include "controls/Ocontrol.h"
#include "engine/platform/VirtualKeys.h"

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

}  // namespace
