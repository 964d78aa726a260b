/*
 * Builds the yes/no new-game question over the game window and applies the answer to it. Open lays
 * out two question lines, yes and no buttons and a drag strip. A click or a close from outside
 * ends in Answer, and answered_ keeps a second click or a later close from answering again.
 */
#include "app/screens/Owndrest.h"

#include "app/screens/ScreenParts.h"
#include "controls/Ocontrol.h"
#include "engine/EngineGlobals.h"

OWndRest::OWndRest(OKillWindowButton* owner) : OKillWindowButton(owner) {}

bool OWndRest::Open() {
  Lines.Show(*this, "START NEW", "GAME ?");
  screens::AddPrototypeButton(*this, 8, 66, 200, screens::TagYes);
  screens::AddPrototypeButton(*this, 9, 205, 200, screens::TagNo);
  screens::SetTopDragArea(*this);
  return OKillWindowButton::Open();
}

bool OWndRest::DestroyScene() {
  Lines.Clear();
  return OKillWindowButton::DestroyScene();
}

void OWndRest::OnClose(bool& /*allow*/) {
  if (!answered_) Answer(false);
}

void OWndRest::OnCommand(OControl* sender, uint16_t code) {
  if (code != NotifyClick || !OGraph::IsLive(sender) || answered_) return;
  const bool yes = sender->Tag == screens::TagYes;
  if (!yes && sender->Tag != screens::TagNo) return;
  Answer(yes);
  screens::PostClose(*this);
}

void OWndRest::Answer(bool yes) {
  answered_ = true;
  if (IsLiveWindow(MainWindow)) {
    OKillWindowButton& game = *MainWindow;
    if (yes) {
      game.Restart();
    } else if (game.skillToRestore != 0) {
      game.skillLevel = game.skillToRestore - 1;
      game.skillToRestore = 0;
    }
  }
  // The owner's pause is lifted only after the game has been restarted or its skill put back.
  IgnoreCommands = true;
  screens::LiftOwnerPause(*this);
}
