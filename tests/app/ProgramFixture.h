#pragma once
// The whole program on the headless backend: the real entry function runs in a folder of its own
// (the generated clp/ and wav/ copied beside a stand-in executable path), while a script window
// plays the user from the frame passes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/Globals.h"
#include "app/Program.h"
#include "app/Templates.h"
#include "app/screens/Owndintro.h"
#include "app/screens/Owndmenu.h"
#include "data/Zoomfile.h"
#include "engine/EngineGlobals.h"
#include "engine/Oscriptwindow.h"
#include "engine/Owindow.h"
#include "engine/platform/headless/Headless.h"
#include "support/EngineReset.h"

namespace programtest {

namespace fs = std::filesystem;

// A window of the test's own plays the user while the program runs; the program's shut-down
// closes it with the rest.
using ScriptWindow = OScriptWindow;
using Step = OScriptWindow::Step;

// The game screens the program asked for; the stand-in opener then ends the program.
inline std::vector<int32_t> gameRequests;
inline int RecordGameAndQuit(int32_t state) {
  gameRequests.push_back(state);
  plat::PostQuitMessage(0);
  return 0;
}

// The first open window of that kind that is not on its way out.
template <typename Screen>
Screen* Find() {
  return FirstOpen<Screen>();
}

// Open windows of that kind, closing ones included.
template <typename Screen>
int CountOf() {
  int count = 0;
  for (OWindow* window : AllWindows) count += dynamic_cast<Screen*>(window) != nullptr ? 1 : 0;
  return count;
}

class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::FreshEngine();
    headless::SetScreenSize(1600, 1200);
    gameRequests.clear();
    folder = fs::temp_directory_path() / ("morvane-program-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const char* sub : {"clp", "wav"}) {
      fs::copy(fs::path(plat::ExecutableFolder()) / sub, folder / sub, fs::copy_options::recursive);
    }
    headless::SetExecutablePath((folder / "morvane").string());
    // A player who keeps the design size: the clicks of the tests are at scale 1. The tests of
    // the zoom remove the file for a first start.
    WriteZoomWidth(800, ZoomFile().string());
    // A safety net: a test that never ends its program stops here instead of hanging.
    headless::SetIdleQuitAfter(120000);
  }

  void TearDown() override {
    testsupport::CloseAllWindows();
    fs::remove_all(folder);
    ScreenToClose = nullptr;
    EffectsOn = SoundOn = SaveGameOn = true;
  }

  int RunWith(std::vector<Step> steps, GameScreenOpener openGame = &RecordGameAndQuit) {
    testsupport::SetNextWindow(10, 10, 0);
    auto* script = new ScriptWindow(std::move(steps), stepsDone);
    script->FrameRate = 1;
    script->Open();
    return RunProgram(openGame);
  }

  // Nothing of the run is left behind.
  static void ExpectAllGone() {
    EXPECT_TRUE(AllWindows.empty());
    EXPECT_FALSE(FrameThreadRunning());
    EXPECT_EQ(AlphabetClips[0], nullptr) << "templates freed";
  }

  fs::path SettingsFile() const { return folder / "state0.dat"; }
  fs::path ZoomFile() const { return folder / "zoom.dat"; }

  static Step SkipIntro() {
    return [] {
      if (Find<OWndIntro>() == nullptr) return false;
      headless::PressKey('A');
      return true;
    };
  }
  static Step AtMenu(std::function<void(OWndMenu*)> act) {
    return [act = std::move(act)] {
      OWndMenu* menu = Find<OWndMenu>();
      if (menu == nullptr) return false;
      act(menu);
      return true;
    };
  }

  fs::path folder;
  size_t stepsDone = 0;
};

}  // namespace programtest
