/*
 * Each opener hands OpenDialog the screen's size and a lambda that builds the screen with the game
 * window as owner. OpenDialog does the locking, sizing, rounding and opening, and returns null on
 * failure. The openers add only what their screen needs: a title, or the skill level read from the
 * game window.
 */
#include "app/screens/Openers.h"

#include "app/screens/OpenDialog.h"
#include "app/screens/Owndexit.h"
#include "app/screens/Owndhelp.h"
#include "app/screens/Owndmenu.h"
#include "app/screens/Owndoptions.h"
#include "app/screens/Owndrest.h"
#include "app/screens/Owndresult.h"
#include "app/screens/Owndscores.h"
#include "engine/EngineGlobals.h"

using screens::OpenDialog;

OWndMenu* OpenGameMenu(OKillWindowButton* game) {
  OWndMenu* menu =
      OpenDialog(OWndMenu::Width, OWndMenu::Height, [game] { return new OWndMenu(game); });
  // The title is set only when the menu opened.
  if (menu != nullptr) menu->SetTitle("Bonus Crate");
  return menu;
}

OWndHelp* OpenHelp(OKillWindowButton* game) {
  return OpenDialog(OWndHelp::Width, OWndHelp::Height, [game] { return new OWndHelp(game); });
}

OWndExit* OpenLeaveQuestion(OKillWindowButton* game, const std::string& firstText,
                            const std::string& secondText, int32_t nextScreen) {
  // Capturing by reference holds because OpenDialog calls the lambda before this call returns.
  return OpenDialog(OWndExit::Width, OWndExit::Height,
                    [&] { return new OWndExit(game, firstText, secondText, nextScreen); });
}

OWndRest* OpenNewGameQuestion(OKillWindowButton* game) {
  return OpenDialog(OWndRest::Width, OWndRest::Height, [game] { return new OWndRest(game); });
}

OWndOptions* OpenOptions(OKillWindowButton* game, int* speedSetting, std::array<int, 4>* keys) {
  return OpenDialog(OWndOptions::Width, OWndOptions::Height,
                    [=] { return new OWndOptions(game, speedSetting, keys); });
}

OWndScores* OpenScores(OKillWindowButton* game, int category) {
  // The skill level is read before building, and is 0 when the game window is no longer live.
  const int skillLevel = IsLiveWindow(game) ? game->skillLevel : 0;
  return OpenDialog(OWndScores::Width, OWndScores::Height,
                    [=] { return new OWndScores(game, category, skillLevel); });
}

OWndResult* OpenResult(OKillWindowButton* game, int32_t score, int32_t bonus, int skillLevel) {
  return OpenDialog(OWndResult::Width, OWndResult::Height,
                    [=] { return new OWndResult(game, score, bonus, skillLevel); });
}
