// The windows the game opens over itself, each through its screen's opening function. They run
// on the UI thread, from OnKeyDown (a deferred action or pending work), over a game the caller
// has paused; the windows lift the pause when they close.
#include "app/Globals.h"
#include "app/screens/Openers.h"
#include "app/screens/Owndexit.h"
#include "app/screens/Owndhelp.h"
#include "app/screens/Owndmenu.h"
#include "app/screens/Owndoptions.h"
#include "app/screens/Owndrest.h"
#include "app/screens/Owndresult.h"
#include "app/screens/Owndscores.h"
#include "game/Agametetris.h"

void AGameTetris::OpenScreen(Screen screen) {
  OKillWindowButton* opened = nullptr;
  switch (screen) {
    case Screen::Help:
      opened = OpenHelp(this);
      break;
    case Screen::Menu:
      opened = OpenGameMenu(this);
      break;
    case Screen::QuitQuestion:
      opened = OpenLeaveQuestion(this, "QUIT THE", "GAME ?", ScreenQuit);
      break;
    case Screen::SwitchQuestion:
      opened = OpenLeaveQuestion(this, "START NEW", "GAME ?", switchTarget);
      break;
    case Screen::NewGameQuestion:
      opened = OpenNewGameQuestion(this);
      break;
    case Screen::Options:
      opened = OpenOptions(this, &speedSetting, &keys);
      break;
    case Screen::Scores:
      opened = OpenScores(this, TopCategory());
      break;
    case Screen::Result:
      opened = OpenResult(this, score, bonus, playedLevel);
      break;
  }
  // No window to lift the pause: the game goes on as it was.
  if (opened == nullptr) PauseMode = false;
}

int AGameTetris::TopCategory() const {
  return (gameType + 4) * 10 + skillLevel + 1;
}
