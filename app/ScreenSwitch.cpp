#include "app/ScreenSwitch.h"

#include <mutex>
#include <utility>

#include "app/ExitCodes.h"
#include "app/Globals.h"
#include "app/screens/Owndmenu.h"
#include "app/screens/ScreenParts.h"
#include "engine/EngineGlobals.h"

namespace {

bool IsGameScreen(int32_t state) {
  return state == ScreenColumnGame || state == ScreenDeuceGame || state == ScreenTriadGame;
}

// A screen asked to be replaced: close it, quitting the program when nothing replaces it. A
// screen already gone or on its way out is left alone, so that one request never opens two
// successors.
void CloseReplacedScreen() {
  OWindow* old = std::exchange(ScreenToClose, nullptr);
  if (!IsLiveWindow(old) || old->Closing) return;
  if (NextScreen == ScreenQuit) old->QuitOnClose = true;
  screens::PostClose(*old);
  ScreenState = NextScreen;
}

}  // namespace

int SwitchScreens(GameScreenOpener openGame) {
  // The game window's commands write these requests on the frame thread.
  std::lock_guard lock(EngineLock);
  if (ScreenToClose != nullptr) CloseReplacedScreen();
  if (ScreenState == ScreenMenu) return OpenStartMenu();
  if (IsGameScreen(ScreenState)) {
    const int32_t state = std::exchange(ScreenState, ScreenNone);
    return openGame(state);
  }
  return ExitNormal;
}

int OpenStartMenu() {
  std::lock_guard lock(EngineLock);
  ScreenState = ScreenNone;
  screens::SetNextScreen(OWndMenu::Width, OWndMenu::Height);
  auto* menu = new OWndMenu(nullptr);
  GameCode = -1;
  if (menu->Failed) return WindowNotCreated(menu);
  screens::RoundCorners(*menu);
  menu->SetTitle("Morvane");
  menu->QuitOnClose = false;
  if (!menu->Open()) return ScreenClipsUnreadable();
  return ExitNormal;
}
