// The windows the game opens over itself, each through its screen's opening function. They run
// on the UI thread, from OnKeyDown (a deferred action or pending work).
#include "app/screens/OpenersToCome.h"
#include "game/Agametetris.h"

void AGameTetris::OpenScreen(Screen screen) {
  switch (screen) {
    case Screen::Help:
      // FIXME: the help window is opened here once its screen has landed.
      break;
    case Screen::Menu:
      // FIXME: the game menu ("Bonus Crate") is opened here once its screen has landed.
      break;
    case Screen::QuitQuestion:
      // FIXME: the leave window asks "QUIT THE" / "GAME ?" here once its screen has landed.
      break;
    case Screen::SwitchQuestion:
      // FIXME: the leave window asks "START NEW" / "GAME ?" here once its screen has landed.
      break;
    case Screen::NewGameQuestion:
      // FIXME: the new-game window is opened here once its screen has landed.
      break;
    case Screen::Options:
      OpenOptionsWindow(this, speedSetting);
      break;
    case Screen::Scores:
      OpenScoresWindow(this, TopCategory());
      break;
    case Screen::Result:
      OpenResultWindow(this, score, bonus, skillLevel);
      break;
  }
}

int AGameTetris::TopCategory() const {
  return (gameType + 4) * 10 + skillLevel + 1;
}

void AGameTetris::OpenHelpScreen() {
  OpenScreen(Screen::Help);
}

void AGameTetris::OpenMenuScreen() {
  OpenScreen(Screen::Menu);
}

void AGameTetris::OpenOptionsScreen() {
  OpenScreen(Screen::Options);
}

void AGameTetris::OpenScoresScreen() {
  OpenScreen(Screen::Scores);
}

void AGameTetris::OpenNewGameScreen() {
  OpenScreen(Screen::NewGameQuestion);
}

void AGameTetris::RestartNow() {
  Restart();
}
