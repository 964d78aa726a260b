/*
 * Runs the whole program headlessly through the Program fixture and checks what it leaves behind:
 * exit codes, message boxes, the settings, keys, zoom and saved-game files, the data-folder lock
 * and the closed windows. Each test hands RunWith a list of steps, lambdas that act on the open
 * windows and return false to be tried again later or true once they have done their part. The
 * optional second argument of RunWith is the game screen opener, and gameRequests records the game
 * types the menu asked for. Most tests end with ExpectAllGone, so every path has to close each
 * window it opened.
 */
#include "app/Program.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "app/GameScreens.h"
#include "app/Globals.h"
#include "app/Templates.h"
#include "app/screens/Owndexit.h"
#include "app/screens/Owndintro.h"
#include "app/screens/Owndkeys.h"
#include "app/screens/Owndmenu.h"
#include "app/screens/Owndoptions.h"
#include "controls/Obutton.h"
#include "controls/Ocontrol.h"
#include "data/Keybindings.h"
#include "data/Savedgame.h"
#include "data/Settings.h"
#include "engine/EngineGlobals.h"
#include "engine/platform/headless/Headless.h"
#include "game/Abotplayer.h"
#include "game/Agameevents.h"
#include "game/Agametetris.h"
#include "game/Atetrisfigure.h"
#include "support/Clicks.h"
#include "support/EngineReset.h"

namespace {

using namespace programtest;

// Without SkipIntro the intro times out on its own. The menu step records the virtual time of its
// first call, then Escape ends the run.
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
  // The 100 ms margin allows for the intro's close and the menu's creation to take a few ticks: a
  // menu first seen at 4550 ms passes, one at 4700 ms does not.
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
  // Skipping brings the menu within 200 ms of the 1000 ms start, far below the 4500 ms the intro
  // would otherwise take.
  EXPECT_LT(menuAt, 1200u);
  ExpectAllGone();
}

// y is clicked at x 200 in the menu's client area, and state is the single game type that click
// must request.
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

// Two y values map to each of states 8 and 9, so clicks at different heights within one entry must
// request the same type.
INSTANTIATE_TEST_SUITE_P(Rows, MenuRows,
                         ::testing::Values(MenuClick{130, 7}, MenuClick{159, 8},  // shared row
                                           MenuClick{180, 8}, MenuClick{199, 9},
                                           MenuClick{230, 9}));

// The second click lands on the same entry; gameRequests must still hold the single 7, not two.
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
  // The code 5 and the flags differ from what is expected at the end, so the read flags and the
  // rewritten code can both be told apart.
  WriteSettings(Settings{5, false, true, false}, SettingsFile().string());
  bool settingsRead = false;
  const int code = RunWith({SkipIntro(), AtMenu([&](OWndMenu* menu) {
                              // The Settings fields after the code map to SoundOn, SaveGameOn and
                              // EffectsOn in that order: false, true, false here.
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
  // The quit message comes while the menu is still open; the settings file must still be written
  // as on a normal close.
  const int code = RunWith({SkipIntro(), AtMenu([](OWndMenu*) { plat::PostQuitMessage(0); })});
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(fs::exists(SettingsFile()));
  ExpectAllGone();
}

TEST_F(Program, ClosingTheIntroFromOutsideQuitsWithoutShowingTheMenu) {
  bool menuShown = false;
  // The first step waits until the intro exists and closes it once.
  const int code = RunWith({[] {
                              OWndIntro* intro = Find<OWndIntro>();
                              if (intro != nullptr) headless::RequestClose(intro->Handle);
                              return intro != nullptr;
                            },
                            [&] {
                              // This step never returns true, so it keeps watching every later
                              // tick for a menu until the program ends.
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
  // With one button clip missing the program stops during start-up: exit code 1, one error box,
  // and no settings file.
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
  // The intro clip's failure gives a shorter text than the button clip's and an empty caption.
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
    // RunWith is not used here, so the set-up it would do is repeated by hand for each pass of the
    // loop.
    testsupport::CloseAllWindows();
    headless::SetExecutablePath((folder / "morvane").string());
    headless::SetIdleQuitAfter(120000);
    stepsDone = 0;
    testsupport::SetNextWindow(10, 10, 0);
    // The script window is opened before FailWindowsAfter is set, so the limit counts only windows
    // made after it.
    auto* script = new ScriptWindow({}, stepsDone);
    script->Open();
    headless::FailWindowsAfter(created);
    // Code 2 with no message box marks a window that could not be created, for either pass.
    EXPECT_EQ(RunProgram(&RecordGameAndQuit), 2);
    EXPECT_TRUE(headless::MessageBoxes().empty());
    ExpectAllGone();
  }
}

// Counts the figures a game lands.
class LandingCount : public AGameEvents {
 public:
  void FigureStarted(const AGameTetris& /*game*/) override {}
  void FigureLanded(const AGameTetris& /*game*/, const std::vector<int>& /*cells*/) override {
    ++landed;
  }
  void BallExploded(const AGameTetris& /*game*/, int /*cell*/, int /*colour*/,
                    int /*points*/) override {}
  void LinesOrdered(const AGameTetris& /*game*/, int /*lines*/) override {}
  void ColourCleared(const AGameTetris& /*game*/, int /*colour*/, int /*points*/) override {}
  void GameEnded(const AGameTetris& /*game*/, int /*reason*/) override {}
  int landed = 0;
};

TEST_F(Program, FromStartUpThroughAColumnGameToTheQuitQuestionAndYes) {
  // Flags apart from the defaults, so that the file written shows they were read and kept.
  WriteSettings(Settings{-1, false, false, true}, SettingsFile().string());
  LandingCount landings;
  ABotPlayer bot;
  AGameTetris* game = nullptr;
  int scoreAtClose = -1;
  std::string question;
  const int code =
      RunWith({SkipIntro(), AtMenu([](OWndMenu* menu) { headless::Click(menu->Handle, 200, 130); }),
               [&] {
                 game = Find<AGameTetris>();
                 // The hook is set as soon as the game window exists, so every landing of this
                 // game is counted.
                 if (game != nullptr) game->events = &landings;
                 return game != nullptr;
               },
               // A few figures, played until one of them scored.
               [&] {
                 // Play goes on while fewer than 3 figures have landed, or while the score is 0
                 // and fewer than 40 have landed: at 2 landed it goes on, at 5 with no score it
                 // goes on, and at 40 with no score it stops anyway and the later score check
                 // fails.
                 if (landings.landed < 3 || (game->score == 0 && landings.landed < 40)) {
                   // While the game-over stage runs no keys are sent, but the step keeps waiting.
                   if (game->gameOverStage != 0) return false;
                   const ABotPlayer::Keys keys = bot.Decide(*game);
                   headless::SetKeyDown(game->keys[AGameTetris::KeyLeft], keys.left);
                   headless::SetKeyDown(game->keys[AGameTetris::KeyRight], keys.right);
                   if (keys.rotate) headless::PressKey(game->keys[AGameTetris::KeyRotate]);
                   if (keys.fast) headless::PressKey(game->keys[AGameTetris::KeyFast]);
                   return false;
                 }
                 // Held movement keys are released first, so they are not still down when the quit
                 // question opens.
                 headless::SetKeyDown(game->keys[AGameTetris::KeyLeft], false);
                 headless::SetKeyDown(game->keys[AGameTetris::KeyRight], false);
                 scoreAtClose = game->score;
                 headless::RequestClose(game->Handle);
                 return true;
               },
               [&] {
                 OWndExit* exit = Find<OWndExit>();
                 if (exit == nullptr) return false;
                 question = exit->Lines.first.text + " " + exit->Lines.second.text;
                 // Each control tagged 15 is hovered and then clicked at its centre, which answers
                 // the question with yes.
                 for (OControl* control : exit->Controls) {
                   if (control->Tag != 15) continue;
                   const int x = static_cast<int>(control->Position.X + control->Size.W / 2);
                   const int y = static_cast<int>(control->Position.Y + control->Size.H / 2);
                   headless::MouseMove(exit->Handle, x, y);
                   headless::Click(exit->Handle, x, y);
                 }
                 return true;
               }},
              &OpenGameScreen);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(stepsDone, 5u);
  EXPECT_GE(landings.landed, 3);
  EXPECT_EQ(question, "QUIT THE GAME ?");
  // A game with points keeps its code for the next start; one without leaves none.
  EXPECT_GT(scoreAtClose, 0) << "forty figures of the bot without a single group";
  // With a score above 0 the settings must keep code 4; a game without points would leave -1.
  const int8_t expectedCode = scoreAtClose > 0 ? 4 : -1;
  EXPECT_EQ(ReadSettings(SettingsFile().string()), (Settings{expectedCode, false, false, true}));
  ExpectAllGone();
}

// The system asks the program to end (SIGTERM, SIGHUP, a logout) on any screen, with any
// dialog open: no question is shown, and what a confirmed quit writes is written (the settings,
// the keys, and the game when saving is on); a dialog counts as cancelled. Exit code 0, at once.
enum class Open { StartMenu, Options, KeysChanged, QuitQuestion };

// name becomes the test's suffix, open chooses the screen showing when termination is asked for,
// and saving is the saving flag written to the settings before the run.
struct EndCase {
  const char* name;
  Open open;
  bool saving;
};

class SessionEnd : public Program, public ::testing::WithParamInterface<EndCase> {
 protected:
  // Returns the first control with that tag, or nullptr if the window has none.
  static OControl* Tagged(OWindow* window, int32_t tag) {
    for (OControl* control : window->Controls) {
      if (control->Tag == tag) return control;
    }
    return nullptr;
  }
};

TEST_P(SessionEnd, WritesWhatAConfirmedQuitWritesAndEndsWithZero) {
  const EndCase c = GetParam();
  WriteSettings(Settings{-1, false, c.saving, true}, SettingsFile().string());
  AGameTetris* game = nullptr;
  uint32_t askedAt = 0;
  bool asked = false;
  // The request time is stored, so the test can check that the program ended within a second of
  // it.
  const auto terminate = [&] {
    askedAt = plat::TimeMs();
    asked = true;
    headless::RequestTermination();
  };
  std::vector<Step> steps = {SkipIntro()};
  if (c.open == Open::StartMenu) {
    steps.push_back(AtMenu([&](OWndMenu*) { terminate(); }));
  } else {
    steps.push_back(AtMenu([](OWndMenu* menu) { headless::Click(menu->Handle, 200, 130); }));
    steps.push_back([&] {
      game = Find<AGameTetris>();
      // The score is only set once the figure's balls are all in and none is still appearing.
      if (game == nullptr || game->figure->balls.empty() || game->figure->AnyAppearing()) {
        return false;
      }
      // A score of 500 gives the game points, so the settings keep code 4 and any saved game must
      // hold 500.
      game->score = 500;
      if (c.open == Open::QuitQuestion) {
        headless::RequestClose(game->Handle);
      } else {
        testsupport::ClickMiddle(game, game->buttons[AGameWindow::OptionsButton]);
      }
      return true;
    });
    if (c.open == Open::KeysChanged) {
      steps.push_back([&] {
        OWndOptions* options = Find<OWndOptions>();
        if (options == nullptr) return false;
        // The options control tagged 13 opens the keys window that the next step waits for.
        testsupport::ClickMiddle(options, Tagged(options, 13));
        return true;
      });
      steps.push_back([&] {
        OWndKeys* keys = Find<OWndKeys>();
        if (keys == nullptr) return false;
        // "MOVE LEFT" becomes the W key.
        headless::Click(keys->Handle, 300, 100);
        headless::PressKey('W');
        return true;
      });
    }
    steps.push_back([&] {
      // Each case waits for its own sign of readiness; for the keys case, the game's first binding
      // reading 'W' shows the change took effect before anything was confirmed.
      const bool shown = c.open == Open::QuitQuestion ? Find<OWndExit>() != nullptr
                         : c.open == Open::Options    ? Find<OWndOptions>() != nullptr
                                                      : game->keys[0] == 'W';
      if (!shown) return false;
      terminate();
      return true;
    });
  }
  const int code = RunWith(std::move(steps), &OpenGameScreen);
  EXPECT_EQ(code, 0);
  ASSERT_TRUE(asked) << "the run ended before the request";
  // Time is virtual, so the 1000 ms bound shows the program did not wait for the idle limit.
  EXPECT_LT(plat::TimeMs() - askedAt, 1000u) << "ended at once";
  ExpectAllGone();
  const bool inGame = c.open != Open::StartMenu;
  EXPECT_EQ(ReadSettings(SettingsFile().string()),
            (Settings{static_cast<int8_t>(inGame ? 4 : -1), false, c.saving, true}));
  // keys.dat exists only for in-game cases; its codes must be the bindings from before the change
  // in the keys window.
  EXPECT_EQ(fs::exists(folder / "keys.dat"), inGame);
  if (inGame) {
    EXPECT_EQ(ReadKeyBindings((folder / "keys.dat").string()).codes,
              (std::array<int32_t, 4>{37, 39, 40, 38}))
        << "a key changed in a window that was not confirmed is not kept";
  }
  const fs::path saved = folder / "save4.dat";
  // A saved game is written only from a game with saving on; the start menu and saving-off cases
  // leave no save4.dat.
  EXPECT_EQ(fs::exists(saved), inGame && c.saving);
  if (fs::exists(saved)) {
    const std::optional<SavedGame> record = ReadSavedGame(saved.string());
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->score, 500);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SessionEnd,
    ::testing::Values(EndCase{"start_menu", Open::StartMenu, false},
                      EndCase{"options_saving_on", Open::Options, true},
                      EndCase{"options_saving_off", Open::Options, false},
                      EndCase{"key_window_with_a_change", Open::KeysChanged, true},
                      EndCase{"quit_question_saving_on", Open::QuitQuestion, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Every name under a folder, relative to it.
std::vector<std::string> Listing(const fs::path& root) {
  // Names are sorted, so two listings compare equal regardless of the order the directory iterator
  // returns them in.
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    names.push_back(fs::relative(entry.path(), root).string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(Program, ASecondCopyOnTheSameDataFolderShowsTheFirstAndEndsWritingNothing) {
  // The running copy holds the folder's lock, as its process would.
  const int held = ::open((folder / "morvane.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(held, 0);
  // LOCK_NB makes the test fail at once instead of blocking if the lock cannot be taken.
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  const std::vector<std::string> before = Listing(folder);
  const size_t windowsBefore = AllWindows.size();
  // RunProgram is called directly, with no script window, so no step can close anything; the
  // program has to end by itself.
  const int code = RunProgram();
  ::close(held);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Listing(folder), before) << "nothing written";
  EXPECT_EQ(AllWindows.size(), windowsBefore) << "no window opened";
  const auto boxes = headless::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u) << "the running copy cannot be shown here: a message says it runs";
  EXPECT_EQ(boxes[0].text, "Morvane is already running.");
}

// The second run reuses the same folder; the absence of a message box shows the first run gave up
// its lock on the way out.
TEST_F(Program, TheLockOfTheDataFolderGoesWithTheCopyThatHeldIt) {
  EXPECT_EQ(RunWith({SkipIntro(), AtMenu([](OWndMenu*) { headless::PressKey(plat::VK_ESCAPE); })}),
            0);
  EXPECT_EQ(stepsDone, 2u);
  // The next start is not taken for a second copy.
  stepsDone = 0;
  EXPECT_EQ(RunWith({SkipIntro(), AtMenu([](OWndMenu*) { headless::PressKey(plat::VK_ESCAPE); })}),
            0);
  EXPECT_EQ(stepsDone, 2u);
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(Program, TheShutDownClosesTheSoundDevice) {
  // SoundOn is set before the run, so the shut-down has an open device to close, and exactly one
  // closing is expected.
  SoundOn = true;
  EXPECT_EQ(RunWith({SkipIntro(), AtMenu([](OWndMenu*) { headless::PressKey(plat::VK_ESCAPE); })}),
            0);
  EXPECT_EQ(headless::SoundClosings(), 1);
}

TEST_F(Program, TemplatesStayWhileTheFrameThreadHasNotStopped) {
  headless::RefuseFrameThreadStop(true);
  const int code =
      RunWith({SkipIntro(), AtMenu([](OWndMenu*) { headless::PressKey(plat::VK_ESCAPE); })});
  // The templates are checked before the frame thread is let go, while the stop is still being
  // refused.
  const bool kept = AlphabetClips[0] != nullptr;
  headless::RefuseFrameThreadStop(false);
  // The test then stops the thread and frees the templates itself, so the next test starts with
  // none left over.
  StopFrameThread(1000);
  FreeTemplates();
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(kept) << "a frame thread still running may tick clones of the templates";
}

}  // namespace

namespace {

using namespace programtest;

// The client width of the first open window of that kind; 0 while there is none.
template <typename Screen>
int OpenWidth() {
  // Uses the client rectangle, so the width is that of the drawing area.
  Screen* screen = Find<Screen>();
  return screen != nullptr ? plat::GetClientRect(screen->Handle).Width() : 0;
}

// step is the zoom width saved in the zoom file; a window's width is its base Width scaled by step
// / 800.
struct FirstStartCase {
  const char* name;
  plat::Size screen;
  int step;  // the game window's width at the step the program opens at
};

class FirstStart : public Program, public ::testing::WithParamInterface<FirstStartCase> {};

// With no zoom file the intro, the menu and everything after open at the largest step that fits
// the screen, and the end of the program keeps that step in the file.
TEST_P(FirstStart, OpensAtTheLargestStepThatFitsAndKeepsIt) {
  // Removing the zoom file leaves the program to pick the step from the screen size alone.
  const FirstStartCase& c = GetParam();
  fs::remove(ZoomFile());
  headless::SetScreenSize(c.screen.cx, c.screen.cy);
  int intro = 0, menu = 0;
  const int code = RunWith({[&] {
                              intro = OpenWidth<OWndIntro>();
                              if (intro == 0) return false;
                              headless::PressKey('A');
                              return true;
                            },
                            AtMenu([&](OWndMenu*) {
                              menu = OpenWidth<OWndMenu>();
                              headless::PressKey(plat::VK_ESCAPE);
                            })});
  EXPECT_EQ(code, 0);
  // For step 1200 the intro is 1.5 times its base width; for step 800 it is the base width.
  EXPECT_EQ(intro, OWndIntro::Width * c.step / 800);
  EXPECT_EQ(menu, OWndMenu::Width * c.step / 800);
  EXPECT_EQ(ReadZoomWidth(ZoomFile().string()), c.step);
  ExpectAllGone();
}

// Both 768-pixel-high screens give 800 whatever their width, so height is the limit there; 4K
// allows 1600.
INSTANTIATE_TEST_SUITE_P(Screens, FirstStart,
                         ::testing::Values(FirstStartCase{"S1024x768", {1024, 768}, 800},
                                           FirstStartCase{"S1366x768", {1366, 768}, 800},
                                           FirstStartCase{"S1920x1080", {1920, 1080}, 1200},
                                           FirstStartCase{"S3840x2160", {3840, 2160}, 1600}),
                         [](const auto& info) { return std::string(info.param.name); });

// Ctrl and = twice over the menu on a 4K screen: the next start opens there again, and a start
// on a smaller screen opens at the largest step that screen has room for.
TEST_F(Program, TheChosenStepIsKeptForTheNextStartClampedToTheScreen) {
  headless::SetScreenSize(3840, 2160);
  int menu = 0;
  EXPECT_EQ(RunWith({SkipIntro(), AtMenu([](OWndMenu*) {
                       // Ctrl stays held across the next two steps; each press of = raises the
                       // step by one.
                       headless::SetKeyDown(plat::VK_CONTROL, true);
                       headless::PressKey(plat::VK_OEM_PLUS);
                     }),
                     [] {
                       // The second press waits until the first has shown: 600 is the menu's width
                       // at step 1200, since 800 is its width at step 1600.
                       if (OpenWidth<OWndMenu>() != 600) return false;
                       headless::PressKey(plat::VK_OEM_PLUS);
                       return true;
                     },
                     [&] {
                       menu = OpenWidth<OWndMenu>();
                       if (menu != 800) return false;
                       headless::SetKeyDown(plat::VK_CONTROL, false);
                       headless::PressKey(plat::VK_ESCAPE);
                       return true;
                     }}),
            0);
  EXPECT_EQ(menu, 800);
  // A menu 800 wide matches step 1600, which is the value saved in the zoom file.
  EXPECT_EQ(ReadZoomWidth(ZoomFile().string()), 1600);
  ExpectAllGone();

  const auto introWidthOfARun = [&] {
    // Each run gets a fresh step count, and the intro is measured before a key skips it.
    stepsDone = 0;
    int intro = 0;
    RunWith({[&] {
               intro = OpenWidth<OWndIntro>();
               if (intro == 0) return false;
               headless::PressKey('A');
               return true;
             },
             AtMenu([](OWndMenu*) { headless::PressKey(plat::VK_ESCAPE); })});
    ExpectAllGone();
    return intro;
  };
  // The intro is 350 wide at step 800, so the kept step 1600 gives 350 * 1600 / 800 = 700.
  EXPECT_EQ(introWidthOfARun(), 700) << "the kept step, x2";
  headless::SetScreenSize(1920, 1080);
  // The 1920x1080 screen allows only step 1200: 350 * 1200 / 800 = 525, and that smaller step
  // replaces 1600 in the file.
  EXPECT_EQ(introWidthOfARun(), 525) << "no room for x2: x1.5";
  EXPECT_EQ(ReadZoomWidth(ZoomFile().string()), 1200);
  headless::SetScreenSize(1024, 768);
  // On 1024x768 it drops to 800, the intro's base width.
  EXPECT_EQ(introWidthOfARun(), 350);
  EXPECT_EQ(ReadZoomWidth(ZoomFile().string()), 800);
}

}  // namespace
