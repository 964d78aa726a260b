// Button commands. They arrive on the frame thread (the dialog base runs a click's command from
// its tick, once the button's burst has played), so they only set flags, store the deferred
// action and post the wake-up; the window work runs on the UI thread in OnKeyDown.
#include <mutex>

#include "app/Globals.h"
#include "controls/Ocontrol.h"
#include "engine/EngineGlobals.h"
#include "game/Agametetris.h"

namespace {

template <typename Member>
AGameWindow::Action AsAction(Member member) {
  return static_cast<AGameWindow::Action>(member);
}

}  // namespace

void AGameTetris::OnCommand(OControl* sender, uint16_t code) {
  if (code != NotifyClick) return;
  switch (ButtonOf(sender)) {
    case CloseButton:
      RequestQuit();
      break;
    case HelpButton:
      PauseMode = true;
      Defer(AsAction(&AGameTetris::OpenHelpScreen));
      break;
    case MinimiseButton:
      PauseMode = true;
      minimiseRequested = true;
      PostWakeUp();
      break;
    case WebButton:
      Defer(&AGameWindow::OpenMakerPage);
      break;
    case NewGameButton:
      NewGameCommand();
      break;
    case MenuButton:
      PauseMode = true;
      Defer(AsAction(&AGameTetris::OpenMenuScreen));
      break;
    case OptionsButton:
      PauseMode = true;
      Defer(AsAction(&AGameTetris::OpenOptionsScreen));
      break;
    case ScoresButton:
      PauseMode = true;
      Defer(AsAction(&AGameTetris::OpenScoresScreen));
      break;
    default:
      break;
  }
}

void AGameTetris::NewGameCommand() {
  if (score == 0) {
    // Nothing to lose: a new game without a question, started on the UI thread.
    Defer(AsAction(&AGameTetris::RestartNow));
  } else if (gameOverStage == 0) {
    PauseMode = true;
    Defer(AsAction(&AGameTetris::OpenNewGameScreen));
  }
}
