#include "app/Program.h"

#include <ctime>
#include <mutex>
#include <string>
#include <vector>

#include "app/EngineLink.h"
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
  ConnectDialogProgram();
  SeedRandom(static_cast<uint32_t>(std::clock()));
  ReadProgramSettings();
  if (const int failure = OpenIntro(); failure != ExitNormal) return failure;
  // The intro is on the screen while the templates load; nothing it shows needs them.
  plat::ShowPresents();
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

// Set once the settings are written by the end of a session, so that the shut-down does not
// write them a second time.
bool sessionEnded = false;

// The system asks the program to end (a logout, a shutdown): what a confirmed quit keeps is
// written now, with no question. Newest window first, so that a dialog answers as when closed
// from outside (the keys and options windows put back what they changed) before the game that
// opened it saves.
void EndSession() {
  {
    std::lock_guard lock(EngineLock);
    const std::vector<OWindow*> windows = AllWindows;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
      if (IsLiveWindow(*it)) (*it)->OnEndSession();
    }
  }
  WriteProgramSettings();
  sessionEnded = true;
}

// A copy of the program already runs on this data folder: it is shown, and this one ends
// without touching a file.
int ShowRunningCopy(const std::string& folder) {
  if (!plat::ShowRunningCopy(folder)) plat::MessageBox("Morvane is already running.", "Morvane");
  return ExitNormal;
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
  if (writeSettings && !sessionEnded) WriteProgramSettings();
  plat::CloseSound();
  // A frame thread that would not stop may still be in a pass over clones of the templates:
  // they then stay until the process ends.
  if (!FrameThreadRunning()) FreeTemplates();
}

}  // namespace

int RunProgram(GameScreenOpener openGame) {
  MakeProgramDataFolder();
  const std::string dataFolder = ProgramDataFolder();
  if (!plat::LockDataFolder(dataFolder)) return ShowRunningCopy(dataFolder);
  sessionEnded = false;
  plat::OnTerminationRequest(&EndSession);
  int code = StartUp();
  bool quit = false;
  if (code == ExitNormal) code = RunLoop(openGame, quit);
  ShutDown(quit);
  plat::OnTerminationRequest(nullptr);
  plat::UnlockDataFolder();
  return code;
}
