#include "app/screens/Openers.h"

#include <mutex>

#include "app/screens/Owndexit.h"
#include "app/screens/Owndhelp.h"
#include "app/screens/Owndmenu.h"
#include "app/screens/Owndrest.h"
#include "app/screens/ScreenParts.h"
#include "engine/EngineGlobals.h"

namespace {

// Builds a screen of the given size with `make` and opens it with the dialog look.
template <typename Make>
auto OpenScreen(int width, int height, Make make) {
  std::lock_guard lock(EngineLock);
  screens::SetNextScreen(width, height);
  auto* screen = make();
  if (!screen->Failed) {
    screens::RoundCorners(*screen);
    if (screen->Open()) return screen;
  }
  // A screen that cannot be shown is closed at once, giving the game its input back.
  screen->Close();
  return static_cast<decltype(screen)>(nullptr);
}

}  // namespace

OWndMenu* OpenGameMenu(OKillWindowButton* game) {
  OWndMenu* menu =
      OpenScreen(OWndMenu::Width, OWndMenu::Height, [game] { return new OWndMenu(game); });
  if (menu != nullptr) menu->SetTitle("Bonus Crate");
  return menu;
}

OWndHelp* OpenHelp(OKillWindowButton* game) {
  return OpenScreen(OWndHelp::Width, OWndHelp::Height, [game] { return new OWndHelp(game); });
}

OWndExit* OpenLeaveQuestion(OKillWindowButton* game, const std::string& firstText,
                            const std::string& secondText) {
  return OpenScreen(OWndExit::Width, OWndExit::Height,
                    [&] { return new OWndExit(game, firstText, secondText); });
}

OWndRest* OpenNewGameQuestion(OKillWindowButton* game) {
  return OpenScreen(OWndRest::Width, OWndRest::Height, [game] { return new OWndRest(game); });
}
