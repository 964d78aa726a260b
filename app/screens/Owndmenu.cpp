#include "app/screens/Owndmenu.h"

#include "app/Globals.h"
#include "app/screens/ScreenParts.h"
#include "engine/EngineGlobals.h"
#include "engine/platform/VirtualKeys.h"

namespace {

constexpr int LeftButton = 1;
constexpr int FirstGameCode = 4;

}  // namespace

OWndMenu::OWndMenu(OKillWindowButton* owner) : OKillWindowButton(owner) {}

bool OWndMenu::Open() {
  if (screens::AddCommonClip(*this, 10, 0, 0, 10) == nullptr) return false;
  for (int i = 0; i < EntryCount; ++i) {
    Entries[i] = std::make_unique<AStringBStop>(this, BallLetterLine::Centred, EntryRows[i],
                                                EntryTexts[i], 0);
  }
  screens::SetTopDragArea(*this);
  return OKillWindowButton::Open();
}

bool OWndMenu::DestroyScene() {
  for (auto& entry : Entries) entry.reset();
  // Woken only now, so that what the game opens next finds this menu gone.
  if (wakeGame_ && IsLiveWindow(MainWindow)) MainWindow->PostWakeUp();
  wakeGame_ = false;
  return OKillWindowButton::DestroyScene();
}

bool OWndMenu::HasGame() const {
  return IsLiveWindow(MainWindow);
}

void OWndMenu::OnClose(bool& allow) {
  // The start menu is the program's only window: closing it from outside (the window manager)
  // quits through the start-up loop like Escape does. Over a game it goes back to the game.
  if (Chosen) return;
  if (HasGame()) {
    Chosen = true;
    screens::LiftOwnerPause(*this);
    return;
  }
  allow = false;
  RequestReplacement(ScreenQuit);
}

void OWndMenu::OnKeyDown(int key, int32_t x, int32_t y) {
  Deferred.RunPending();
  if (key == plat::VK_ESCAPE) {
    Leave();
    return;
  }
  if (!Chosen && PadMenuKey(key)) return;
  if (key == LeftButton && !Chosen) {
    for (int i = 0; i < EntryCount; ++i) {
      if (!EntryBoxes[i].Holds(x, y)) continue;
      if (HasGame()) {
        ChooseOverGame(i);
        return;
      }
      // A later entry overwrites an earlier one: a click on a shared row takes the later.
      Choose(i);
    }
  }
  OKillWindowButton::OnKeyDown(key, x, y);
}

void OWndMenu::RequestReplacement(int32_t next) {
  NextScreen = next;
  ScreenToClose = this;
  Chosen = true;
}

void OWndMenu::ChooseOverGame(int type) {
  Chosen = true;
  if (FirstGameCode + type != GameCode) {
    NextScreen = ScreenColumnGame + type;
    MainWindow->leaveRequested = true;
    wakeGame_ = true;
  }
  screens::LiftOwnerPause(*this);
  screens::PostClose(*this);
}

void OWndMenu::Leave() {
  if (!HasGame()) {
    if (!Chosen) RequestReplacement(ScreenQuit);
    return;
  }
  Chosen = true;
  screens::LiftOwnerPause(*this);
  screens::PostClose(*this);
}

void OWndMenu::OnCommand(OControl* /*sender*/, uint16_t /*code*/) {}
