#include "app/screens/Owndexit.h"

#include <mutex>
#include <utility>

#include "app/Globals.h"
#include "app/screens/ScreenParts.h"
#include "controls/Obutton.h"
#include "controls/Ocontrol.h"
#include "engine/EngineGlobals.h"

OWndExit::OWndExit(OKillWindowButton* owner, std::string firstText, std::string secondText,
                   int32_t nextScreen)
    : OKillWindowButton(owner),
      firstText_(std::move(firstText)),
      secondText_(std::move(secondText)),
      nextScreen_(nextScreen) {}

bool OWndExit::Open() {
  Lines.Show(*this, firstText_, secondText_);
  screens::AddPrototypeButton(*this, 8, 30, 196, screens::TagYes);
  screens::EnableForCatalogue(
      screens::AddPrototypeButton(*this, 3, 125, 196, screens::TagSecondary));
  screens::AddPrototypeButton(*this, 9, 214, 196, screens::TagNo);
  screens::SetTopDragArea(*this);
  // The request is being answered now: a key pressed behind this question, or the wake-up
  // that follows a yes, must not ask it again.
  if (IsLiveWindow(MainWindow)) MainWindow->leaveRequested = false;
  return OKillWindowButton::Open();
}

bool OWndExit::DestroyScene() {
  Lines.Clear();
  return OKillWindowButton::DestroyScene();
}

void OWndExit::OnClose(bool& /*allow*/) {
  if (!answered_) Answered();
}

void OWndExit::OnKeyDown(int key, int32_t x, int32_t y) {
  Deferred.RunPending();
  OKillWindowButton::OnKeyDown(key, x, y);
}

void OWndExit::OnCommand(OControl* sender, uint16_t code) {
  if (code != NotifyClick || !OGraph::IsLive(sender) || answered_) return;
  switch (sender->Tag) {
    case screens::TagYes:
      if (IsLiveWindow(MainWindow)) {
        // Only a yes names where the game goes: a no leaves a switch already under way as it
        // was.
        {
          std::lock_guard lock(EngineLock);
          NextScreen = nextScreen_;
        }
        MainWindow->leaveConfirmed = true;
      }
      break;
    case screens::TagNo:
      break;
    case screens::TagSecondary:
      Deferred.Defer(*this, screens::OpenCataloguePage);
      return;
    default:
      return;
  }
  Answered();
  screens::PostClose(*this);
}

void OWndExit::Answered() {
  // A second click while the close is on its way must not answer again.
  answered_ = true;
  IgnoreCommands = true;
  screens::LiftOwnerPause(*this);
}
