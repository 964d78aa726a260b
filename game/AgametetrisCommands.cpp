// Button commands. They arrive on the frame thread (the dialog base runs a click's command from
// its tick, once the button's burst has played), so they only set flags, store the deferred
// action and post the wake-up; the window work runs on the UI thread in OnKeyDown.
#include <mutex>

#include "app/Globals.h"
#include "controls/Ocontrol.h"
#include "engine/EngineGlobals.h"
#include "game/Agametetris.h"

void AGameTetris::OnCommand(OControl* sender, uint16_t code) {
  if (code != NotifyClick) return;
  switch (ButtonOf(sender)) {
    case CloseButton:
      RequestQuit();
      break;
    case HelpButton:
      PauseMode = true;
      deferred.Defer(*this, [this] { OpenScreen(Screen::Help); });
      break;
    case MinimiseButton:
      PauseMode = true;
      minimiseRequested = true;
      PostWakeUp();
      break;
    case WebButton:
      deferred.Defer(*this, [this] { OpenMakerPage(); });
      break;
    case NewGameButton:
      NewGameCommand();
      break;
    case MenuButton:
      PauseMode = true;
      deferred.Defer(*this, [this] { OpenScreen(Screen::Menu); });
      break;
    case OptionsButton:
      PauseMode = true;
      deferred.Defer(*this, [this] { OpenScreen(Screen::Options); });
      break;
    case ScoresButton:
      PauseMode = true;
      deferred.Defer(*this, [this] { OpenScreen(Screen::Scores); });
      break;
    default:
      break;
  }
}

void AGameTetris::NewGameCommand() {
  if (score == 0) {
    // Nothing to lose: a new game without a question, started on the UI thread.
    deferred.Defer(*this, [this] { Restart(); });
  } else if (gameOverStage == 0) {
    PauseMode = true;
    deferred.Defer(*this, [this] { OpenScreen(Screen::NewGameQuestion); });
  }
}
