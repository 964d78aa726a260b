#include "app/screens/Openers.h"

#include <mutex>
#include <utility>

#include "app/screens/Owndexit.h"
#include "app/screens/Owndhelp.h"
#include "app/screens/Owndmenu.h"
#include "app/screens/Owndrest.h"
#include "app/screens/ScreenParts.h"
#include "engine/EngineGlobals.h"

namespace {

// Builds and opens a screen of the given size with the dialog look.
template <typename Screen, typename... Args>
Screen* OpenScreen(int width, int height, Args&&... args) {
  std::lock_guard lock(EngineLock);
  screens::SetNextScreen(width, height);
  auto* screen = new Screen(std::forward<Args>(args)...);
  if (screen->Failed) {
    screen->Close();
    return nullptr;
  }
  screens::RoundCorners(*screen);
  if (!screen->Open()) {
    screen->Close();
    return nullptr;
  }
  return screen;
}

}  // namespace

OWndMenu* OpenGameMenu(OKillWindowButton* game) {
  OWndMenu* menu = OpenScreen<OWndMenu>(OWndMenu::Width, OWndMenu::Height, game);
  if (menu != nullptr) menu->SetTitle("Bonus Crate");
  return menu;
}

OWndHelp* OpenHelp(OKillWindowButton* game) {
  return OpenScreen<OWndHelp>(OWndHelp::Width, OWndHelp::Height, game);
}

OWndExit* OpenLeaveQuestion(OKillWindowButton* game, const std::string& firstText,
                            const std::string& secondText) {
  return OpenScreen<OWndExit>(OWndExit::Width, OWndExit::Height, game, firstText, secondText);
}

OWndRest* OpenNewGameQuestion(OKillWindowButton* game) {
  return OpenScreen<OWndRest>(OWndRest::Width, OWndRest::Height, game);
}
