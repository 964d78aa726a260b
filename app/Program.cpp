#include "app/Program.h"

#include <ctime>
#include <mutex>
#include <string>

#include "app/ExitCodes.h"
#include "app/Globals.h"
#include "app/Random.h"
#include "app/ScreenSwitch.h"
#include "app/Templates.h"
#include "app/screens/Owndintro.h"
#include "app/screens/ScreenParts.h"
#include "data/Settings.h"
#include "data/Zoomfile.h"
#include "engine/EngineGlobals.h"
#include "engine/Owindow.h"
#include "engine/Ozoom.h"
#include "graphics/Clipfile.h"

namespace {

void ReadProgramSettings() {
  const Settings settings = ReadSettings();
  GameCode = settings.gameCode;
  SoundOn = settings.soundOn;
  SaveGameOn = settings.saveGameOn;
  EffectsOn = settings.effectsOn;
  // Every window opens at this step, the intro first.
  ZoomWidth = OZoom::StartWidth(ReadZoomWidth(), plat::GetWorkArea(nullptr));
}

void WriteProgramSettings() {
  WriteSettings(Settings{GameCode, SoundOn, SaveGameOn, EffectsOn});
  WriteZoomWidth(ZoomWidth);
}

int OpenIntro() {
  screens::SetNextScreen(OWndIntro::Width, OWndIntro::Height, OWndIntro::IntroBackground);
  auto* intro = new OWndIntro;
  if (intro->Failed) return WindowNotCreated(intro);
  screens::RoundCorners(*intro);
  intro->SetTitle("Morvane");
  intro->QuitOnClose = false;
  intro->CentreOnScreen(0);
  if (!intro->Open()) return ScreenClipsUnreadable();
  return ExitNormal;
}

// Every template, under the engine lock so that the frame thread never ticks the intro against a
// half-filled table.
int LoadShared() {
  std::string unreadable;
  {
    std::lock_guard lock(EngineLock);
    try {
      LoadTemplates();
      return ExitNormal;
    } catch (const LoadFileError& error) {
      unreadable = error.FileName();
    }
  }
  plat::MessageBox("Could not read clip: " + unreadable, "ERROR");
  return ExitClipUnreadable;
}

int StartUp() {
  SeedRandom(static_cast<uint32_t>(std::clock()));
  ReadProgramSettings();
  if (const int failure = OpenIntro(); failure != ExitNormal) return failure;
  if (const int failure = LoadShared(); failure != ExitNormal) return failure;
  std::lock_guard lock(EngineLock);
  ScreenState = 0;
  NextScreen = ScreenMenu;
  ScreenToClose = nullptr;
  return ExitNormal;
}

// Runs until WM_QUIT (its code, true) or a screen that could not be opened (its code, false).
int RunLoop(GameScreenOpener openGame, bool& quit) {
  plat::Msg msg;
  while (plat::GetMessage(msg)) {
    plat::DispatchMessage(msg);
    if (const int failure = SwitchScreens(openGame); failure != ExitNormal) return failure;
  }
  quit = true;
  return static_cast<int>(msg.wparam);
}

void CloseEveryWindow() {
  std::lock_guard lock(EngineLock);
  while (!AllWindows.empty()) {
    OWindow* window = AllWindows.back();
    // The program is ending here already; the window must not post a second quit.
    window->QuitOnClose = false;
    window->Close();
  }
  ScreenToClose = nullptr;
}

// Every way out: no frame thread and no window is left, and nothing a window could still tick
// is freed before the windows are gone.
void ShutDown(bool writeSettings) {
  StopFrameThread(1000);
  CloseEveryWindow();
  if (FrameThreadRunning()) StopFrameThread(1000);
  if (writeSettings) WriteProgramSettings();
  FreeTemplates();
}

}  // namespace

int RunProgram(GameScreenOpener openGame) {
  int code = StartUp();
  bool quit = false;
  if (code == ExitNormal) code = RunLoop(openGame, quit);
  ShutDown(quit);
  return code;
}
