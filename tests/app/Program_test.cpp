#include "app/Program.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/Globals.h"
#include "app/Templates.h"
#include "app/screens/Owndintro.h"
#include "app/screens/Owndmenu.h"
#include "data/Settings.h"
#include "engine/EngineGlobals.h"
#include "engine/Owindow.h"
#include "engine/platform/headless/Headless.h"
#include "support/EngineReset.h"

namespace fs = std::filesystem;

namespace {

using Step = std::function<bool()>;

// A window of the test's own that plays the user while the program runs: on every frame pass
// it tries its current step, and a step that returns true is done. The program's shut-down
// closes it with the rest.
class ScriptWindow : public OWindow {
 public:
  ScriptWindow(std::vector<Step> steps, size_t& done)
      : OWindow(nullptr), steps_(std::move(steps)), done_(done) {}
  void Tick(uint32_t /*now*/) override {
    if (done_ < steps_.size() && steps_[done_]()) ++done_;
  }

 protected:
  ~ScriptWindow() override = default;

 private:
  std::vector<Step> steps_;
  size_t& done_;
};

// The game screens the program asked for; the stand-in opener then ends the program.
std::vector<int32_t> gameRequests;
int RecordGameAndQuit(int32_t state) {
  gameRequests.push_back(state);
  plat::PostQuitMessage(0);
  return 0;
}

template <typename Screen>
Screen* Find() {
  for (OWindow* window : AllWindows) {
    auto* screen = dynamic_cast<Screen*>(window);
    if (screen != nullptr && !screen->Closing) return screen;
  }
  return nullptr;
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

TEST_F(Program, IntroClosesByItselfAfterThreeAndAHalfSecondsThenTheMenuShows) {
  uint32_t menuAt = 0;
  const int code = RunWith({AtMenu([&](OWndMenu*) {
    menuAt = plat::TimeMs();
    headless::PressKey(plat::VK_ESCAPE);
  })});
  EXPECT_EQ(code, 0);
  EXPECT_EQ(stepsDone, 1u);
  // The intro's first tick comes at 1000 ms, with the program's start.
  EXPECT_GE(menuAt, 1000u + 3500u);
  EXPECT_LE(menuAt, 1000u + 3500u + 100u);
  ExpectAllGone();
}

TEST_F(Program, AKeySkipsTheIntro) {
  uint32_t menuAt = 0;
  const int code = RunWith({SkipIntro(), AtMenu([&](OWndMenu* menu) {
                              menuAt = plat::TimeMs();
                              EXPECT_EQ(plat::GetWindowTitle(menu->Handle), "Morvane");
                              headless::PressKey(plat::VK_ESCAPE);
                            })});
  EXPECT_EQ(code, 0);
  EXPECT_EQ(stepsDone, 2u);
  EXPECT_LT(menuAt, 1200u);
  ExpectAllGone();
}

struct MenuClick {
  int y;
  int32_t state;
};

class MenuRows : public Program, public ::testing::WithParamInterface<MenuClick> {};

TEST_P(MenuRows, AClickAsksForThatGameType) {
  const MenuClick c = GetParam();
  const int code = RunWith(
      {SkipIntro(), AtMenu([&](OWndMenu* menu) { headless::Click(menu->Handle, 200, c.y); })});
  EXPECT_EQ(code, 0);
  EXPECT_EQ(gameRequests, std::vector<int32_t>{c.state});
  ExpectAllGone();
}

INSTANTIATE_TEST_SUITE_P(Rows, MenuRows,
                         ::testing::Values(MenuClick{130, 7}, MenuClick{159, 8},  // shared row
                                           MenuClick{180, 8}, MenuClick{199, 9},
                                           MenuClick{230, 9}));

TEST_F(Program, ADoubleClickOnAnEntryAsksForOneGame) {
  const int code = RunWith({SkipIntro(), AtMenu([](OWndMenu* menu) {
                              headless::Click(menu->Handle, 200, 130);
                              headless::Click(menu->Handle, 200, 130);
                            })});
  EXPECT_EQ(code, 0);
  EXPECT_EQ(gameRequests, std::vector<int32_t>{7});
  ExpectAllGone();
}

class StartMenuClose : public Program, public ::testing::WithParamInterface<bool> {};

TEST_P(StartMenuClose, QuitsWithCodeZeroAndWritesTheSettings) {
  const bool escape = GetParam();
  WriteSettings(Settings{5, false, true, false}, SettingsFile().string());
  bool settingsRead = false;
  const int code = RunWith({SkipIntro(), AtMenu([&](OWndMenu* menu) {
                              settingsRead = !SoundOn && SaveGameOn && !EffectsOn;
                              if (escape) {
                                headless::PressKey(plat::VK_ESCAPE);
                              } else {
                                headless::RequestClose(menu->Handle);
                              }
                            })});
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(settingsRead) << "the flags come from the settings file";
  EXPECT_TRUE(gameRequests.empty());
  // The start menu has no game type: the code written is none.
  EXPECT_EQ(ReadSettings(SettingsFile().string()), (Settings{-1, false, true, false}));
  ExpectAllGone();
}

INSTANTIATE_TEST_SUITE_P(EscapeOrWindowManager, StartMenuClose, ::testing::Bool());

TEST_F(Program, AQuitWhileWindowsAreOpenEndsThroughTheSameShutDown) {
  const int code = RunWith({SkipIntro(), AtMenu([](OWndMenu*) { plat::PostQuitMessage(0); })});
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(fs::exists(SettingsFile()));
  ExpectAllGone();
}

TEST_F(Program, ClosingTheIntroFromOutsideQuitsWithoutShowingTheMenu) {
  bool menuShown = false;
  const int code = RunWith({[] {
                              OWndIntro* intro = Find<OWndIntro>();
                              if (intro != nullptr) headless::RequestClose(intro->Handle);
                              return intro != nullptr;
                            },
                            [&] {
                              menuShown = menuShown || Find<OWndMenu>() != nullptr;
                              return false;
                            }});
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(menuShown);
  EXPECT_EQ(ScreenState, 0) << "the start menu was never asked for";
  EXPECT_LT(plat::TimeMs(), 2000u) << "ended by the close, not by the idle limit";
  EXPECT_TRUE(fs::exists(SettingsFile()));
  ExpectAllGone();
}

TEST_F(Program, MissingButtonClipShowsTheErrorBoxWithItsNameAndEndsWithOne) {
  fs::remove(folder / "clp" / "buttons" / "7.clp");
  const int code = RunWith({});
  EXPECT_EQ(code, 1);
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(headless::MessageBoxes()[0].text, "Could not read clip: clp\\Buttons\\7.clp");
  EXPECT_EQ(headless::MessageBoxes()[0].caption, "ERROR");
  EXPECT_FALSE(fs::exists(SettingsFile())) << "only a normal end writes the settings";
  ExpectAllGone();
}

TEST_F(Program, MissingIntroClipShowsTheBoxAndEndsWithOne) {
  fs::remove(folder / "clp" / "int_note.clp");
  const int code = RunWith({});
  EXPECT_EQ(code, 1);
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(headless::MessageBoxes()[0].text, "Could not read clip");
  EXPECT_EQ(headless::MessageBoxes()[0].caption, "");
  ExpectAllGone();
}

TEST_F(Program, AWindowThatCannotBeCreatedEndsWithTwoAndNoBox) {
  // 0: the intro cannot be created; 1: the intro can, the start menu cannot.
  for (const int created : {0, 1}) {
    SCOPED_TRACE(created);
    testsupport::CloseAllWindows();
    headless::SetExecutablePath((folder / "morvane").string());
    headless::SetIdleQuitAfter(120000);
    stepsDone = 0;
    testsupport::SetNextWindow(10, 10, 0);
    auto* script = new ScriptWindow({}, stepsDone);
    script->Open();
    headless::FailWindowsAfter(created);
    EXPECT_EQ(RunProgram(&RecordGameAndQuit), 2);
    EXPECT_TRUE(headless::MessageBoxes().empty());
    ExpectAllGone();
  }
}

}  // namespace
