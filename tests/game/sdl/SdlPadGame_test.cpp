// The game on the desktop backend, played with a game controller: a virtual controller attached
// by the test while the game runs slides the figure with its D-pad and turns it with A, and walks
// the options window that a click opened while the pointer rests where it clicked.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <vector>

#include "app/EngineLink.h"
#include "app/GameScreens.h"
#include "app/Globals.h"
#include "app/Random.h"
#include "app/Templates.h"
#include "app/screens/Owndoptions.h"
#include "controls/Obutton.h"
#include "engine/EngineGlobals.h"
#include "engine/Oscriptwindow.h"
#include "engine/platform/Platform.h"
#include "game/Agametetris.h"
#include "game/Atetrisfigure.h"
#include "support/VirtualPad.h"

// Xlib defines macros (None, Status) that clash with GoogleTest: it comes after it.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

// Runs the message loop until `done` holds under the engine lock. The bound only turns a stalled
// game into a failure instead of a hung test; it is rounds of the loop, not a time.
bool PumpUntil(const std::function<bool(AGameTetris&)>& done, int rounds = 3000) {
  for (int round = 0; round < rounds; ++round) {
    {
      std::lock_guard lock(EngineLock);
      AGameTetris* game = FirstOpen<AGameTetris>();
      if (game != nullptr && done(*game)) return true;
    }
    plat::PostThreadMessage(plat::WM_USER + 97, 0, 0);
    plat::Msg msg;
    while (plat::GetMessage(msg) && msg.message != plat::WM_USER + 97) plat::DispatchMessage(msg);
    SDL_Delay(5);
  }
  return false;
}

bool FigureWaits(AGameTetris& game) {
  return game.gameOverStage == 0 && game.figure != nullptr && !game.figure->balls.empty() &&
         !game.figure->AnyAppearing() && !game.figure->Sliding();
}

// The game window and its frame thread, gone again at the end of the test.
class SdlPadGame : public ::testing::Test {
 protected:
  void SetUp() override {
    // Nothing of the test is written beside the program, and nothing plays through a sound card.
    SaveGameOn = false;
    SoundOn = false;
    ConnectDialogProgram();
    SeedRandom(5);
    std::lock_guard lock(EngineLock);
    LoadTemplates();
  }

  void TearDown() override {
    if (pad_ != nullptr) SDL_JoystickClose(pad_);
    if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
    StopFrameThread(1000);
    {
      std::lock_guard lock(EngineLock);
      while (!AllWindows.empty()) {
        OWindow* window = AllWindows.back();
        window->QuitOnClose = false;
        window->Close();
      }
    }
    if (!FrameThreadRunning()) FreeTemplates();
  }

  // A virtual game controller plugged in while the game runs.
  void PlugInPad() {
    index_ = testsupport::AttachVirtualPad();
    ASSERT_GE(index_, 0) << SDL_GetError();
    pad_ = SDL_JoystickOpen(index_);
    ASSERT_NE(pad_, nullptr) << SDL_GetError();
  }

  void SetButton(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(pad_, button, down ? 1 : 0);
  }

  int index_ = -1;
  SDL_Joystick* pad_ = nullptr;
};

TEST_F(SdlPadGame, TheDPadSlidesTheFigureAndATurnsIt) {
  ASSERT_EQ(OpenGameScreen(ScreenColumnGame), 0) << "no X display";
  ASSERT_TRUE(PumpUntil(FigureWaits)) << "the first figure never came";
  ASSERT_NO_FATAL_FAILURE(PlugInPad());
  // The game sees the pad once its loop has opened it as a game controller.
  const SDL_JoystickID id = SDL_JoystickInstanceID(pad_);
  ASSERT_TRUE(PumpUntil([id](AGameTetris&) {
    return SDL_GameControllerFromInstanceID(id) != nullptr;
  })) << "the pad plugged in was never opened";

  // Held left, the D-pad slides the figure until it is let go.
  double startX = 0;
  PumpUntil([&](AGameTetris& game) {
    startX = game.figure->x;
    return true;
  });
  SetButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  const bool slid = PumpUntil([&](AGameTetris& game) { return game.figure->x <= startX - 32; });
  SetButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
  EXPECT_TRUE(slid) << "the figure did not slide a column to the left";
  ASSERT_TRUE(PumpUntil(FigureWaits));

  // A turns it: the same balls in another order.
  std::vector<ATetrisBall*> before;
  PumpUntil([&](AGameTetris& game) {
    before = game.figure->balls;
    return true;
  });
  SetButton(SDL_CONTROLLER_BUTTON_A, true);
  const bool turned = PumpUntil([&](AGameTetris& game) {
    const std::vector<ATetrisBall*>& now = game.figure->balls;
    return now != before &&
           std::is_permutation(now.begin(), now.end(), before.begin(), before.end());
  });
  SetButton(SDL_CONTROLLER_BUTTON_A, false);
  EXPECT_TRUE(turned) << "A did not rotate the figure";

  // Start pauses the game, and again goes on.
  for (const bool paused : {true, false}) {
    SetButton(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_TRUE(PumpUntil([paused](AGameTetris& game) { return game.PauseMode == paused; }))
        << (paused ? "Start did not pause" : "Start did not go on");
    SetButton(SDL_CONTROLLER_BUTTON_START, false);
    PumpUntil([](AGameTetris&) { return plat::GetAsyncKeyState(plat::VK_GAMEPAD_MENU) == 0; });
  }
}

// A click on OPTIONS opens the window; the pointer stays on the game's button behind it. The
// pad's walk draws its highlight all the same: the pointer at rest is no move of the player's
// (under X the grab that a hover takes reports the resting pointer again).
TEST_F(SdlPadGame, ThePadsHighlightStaysWhileThePointerRestsBehindTheDialog) {
  ASSERT_EQ(OpenGameScreen(ScreenColumnGame), 0) << "no X display";
  ASSERT_TRUE(PumpUntil(FigureWaits)) << "the first figure never came";
  ASSERT_NO_FATAL_FAILURE(PlugInPad());
  const SDL_JoystickID id = SDL_JoystickInstanceID(pad_);
  ASSERT_TRUE(
      PumpUntil([id](AGameTetris&) { return SDL_GameControllerFromInstanceID(id) != nullptr; }));
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  plat::Point button{};
  PumpUntil([&button](AGameTetris& game) {
    const plat::Rect frame = plat::GetWindowRect(game.Handle);
    const OButton* options = game.buttons[AGameWindow::OptionsButton];
    button = {frame.left + static_cast<int>(options->Position.X + options->Size.W / 2),
              frame.top + static_cast<int>(options->Position.Y + options->Size.H / 2)};
    return true;
  });
  XTestFakeMotionEvent(display, -1, button.x, button.y, 0);
  XFlush(display);
  PumpUntil([](AGameTetris& game) { return game.HotControl != nullptr; });
  XTestFakeButtonEvent(display, 1, True, 0);
  XTestFakeButtonEvent(display, 1, False, 0);
  XFlush(display);
  ASSERT_TRUE(PumpUntil([](AGameTetris&) { return FirstOpen<OWndOptions>() != nullptr; }));
  // The player's hand goes to the pad: the window has settled by the first step.
  int settle = 0;
  PumpUntil([&settle](AGameTetris&) { return ++settle > 300; });

  // Down to the sound switch, the speed bar and on to the skill boxes: each control the walk
  // stands on keeps its hover.
  int lit = 0;
  for (int step = 0; step < 6; ++step) {
    SetButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    PumpUntil([](AGameTetris&) { return plat::GetAsyncKeyState(plat::VK_GAMEPAD_DPAD_DOWN) != 0; });
    SetButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    PumpUntil([](AGameTetris&) { return plat::GetAsyncKeyState(plat::VK_GAMEPAD_DPAD_DOWN) == 0; });
    // A few more rounds of the loop, for whatever the desktop reports after the step.
    int rounds = 0;
    PumpUntil([&rounds](AGameTetris&) { return ++rounds > 20; });
    std::lock_guard lock(EngineLock);
    const OWndOptions* options = FirstOpen<OWndOptions>();
    ASSERT_NE(options, nullptr);
    if (options->PadOnSpeed) continue;
    const OControl* hot = options->HotControl;
    EXPECT_TRUE(hot != nullptr && (hot->ControlState & StateHover) != 0)
        << "step " << step << ": the highlight was lost";
    lit += hot != nullptr ? 1 : 0;
  }
  EXPECT_EQ(lit, 5);
  XCloseDisplay(display);
}

}  // namespace
