// The whole program under a pad alone: a pad button bound to a game action in the key window,
// as a player binds it with the pad, is written to the key file when the game is left and plays
// that action after the next start.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "ProgramFixture.h"
#include "app/GameScreens.h"
#include "app/screens/Owndexit.h"
#include "app/screens/Owndkeys.h"
#include "app/screens/Owndoptions.h"
#include "app/screens/ScreenParts.h"
#include "controls/Obutton.h"
#include "controls/Ocontrol.h"
#include "data/Keybindings.h"
#include "engine/platform/VirtualKeys.h"
#include "game/Agametetris.h"
#include "game/Atetrisfigure.h"
#include "support/Clicks.h"

namespace {

using namespace programtest;

// A window stands open over `owner`.
bool DialogOver(const OWindow* owner) {
  return std::any_of(AllWindows.begin(), AllWindows.end(),
                     [owner](const OWindow* w) { return w->Owner == owner; });
}

void Tap(int vk) {
  headless::PadButton(0, vk, true);
  headless::PadButton(0, vk, false);
}

OControl* Tagged(OWindow* window, int32_t tag) {
  for (OControl* control : window->Controls) {
    if (control->Tag == tag) return control;
  }
  return nullptr;
}

// Walks the pad's highlight down to `control`, one step a pass, then presses A on it. A walk
// that goes round the window without finding it gives up.
bool WalkToAndChoose(OWindow* window, OControl* control, int& steps) {
  if (window->HotControl == control) {
    steps = 0;
    Tap(plat::VK_GAMEPAD_A);
    return true;
  }
  EXPECT_LT(++steps, 20) << "the D-pad never reached the control";
  if (steps >= 20) plat::PostQuitMessage(1);
  Tap(plat::VK_GAMEPAD_DPAD_DOWN);
  return false;
}

// A game of the first type chosen in the start menu with A: the first press shows the highlight
// on the first entry, the second chooses it.
Step ChooseColumnByPad() {
  return [] {
    if (Find<OWndMenu>() == nullptr) return false;
    Tap(plat::VK_GAMEPAD_A);
    Tap(plat::VK_GAMEPAD_A);
    return true;
  };
}

// The game's figure has its balls and stands waiting.
Step FigureWaits(AGameTetris*& game) {
  return [&game] {
    game = Find<AGameTetris>();
    return game != nullptr && game->figure != nullptr && !game->figure->balls.empty() &&
           !game->figure->AnyAppearing();
  };
}

Step QuitWithA(AGameTetris*& game) {
  return [&game] {
    if (DialogOver(game) || game->PauseMode) return false;
    headless::RequestClose(game->Handle);
    return true;
  };
}

Step AnswerYesWithA() {
  return [] {
    if (Find<OWndExit>() == nullptr) return false;
    Tap(plat::VK_GAMEPAD_A);
    return true;
  };
}

class ProgramPad : public Program {};

TEST_F(ProgramPad, APadButtonBoundInTheKeyWindowIsWrittenAndRotatesAfterTheNextStart) {
  constexpr int Rotate = KeyBindings::kRotate;
  AGameTetris* game = nullptr;
  int walk = 0;
  std::vector<Step> bind = {
      SkipIntro(), ChooseColumnByPad(), FigureWaits(game),
      [&] {
        testsupport::ClickMiddle(game, game->buttons[AGameWindow::OptionsButton]);
        return true;
      },
      [&] {
        OWndOptions* options = Find<OWndOptions>();
        return options != nullptr &&
               WalkToAndChoose(options, Tagged(options, screens::TagSecondary), walk);
      },
      // The D-pad walks onto the ROTATE row; A asks for its key and the pad's Y answers.
      [&] {
        OWndKeys* keys = Find<OWndKeys>();
        if (keys == nullptr) return false;
        if (keys->PadRow == Rotate) {
          Tap(plat::VK_GAMEPAD_A);
          return true;
        }
        EXPECT_LT(++walk, 20) << "the D-pad never reached the ROTATE row";
        if (walk >= 20) plat::PostQuitMessage(1);
        Tap(plat::VK_GAMEPAD_DPAD_DOWN);
        return false;
      },
      [&] {
        OWndKeys* keys = Find<OWndKeys>();
        if (keys == nullptr || !keys->Capturing) return false;
        walk = 0;
        Tap(plat::VK_GAMEPAD_Y);
        return true;
      },
      [&] {
        OWndKeys* keys = Find<OWndKeys>();
        if (keys == nullptr) return false;
        if (keys->Capturing) {
          // A key window that refuses the pad's button stays waiting for a key.
          EXPECT_LT(++walk, 5) << "the key window did not take the pad's Y";
          if (walk >= 5) plat::PostQuitMessage(1);
          return false;
        }
        walk = 0;
        return true;
      },
      [&] {
        OWndKeys* keys = Find<OWndKeys>();
        return keys != nullptr && WalkToAndChoose(keys, Tagged(keys, screens::TagYes), walk);
      },
      [&] {
        OWndOptions* options = Find<OWndOptions>();
        if (options == nullptr || Find<OWndKeys>() != nullptr || DialogOver(options)) return false;
        return WalkToAndChoose(options, Tagged(options, screens::TagYes), walk);
      },
      QuitWithA(game), AnswerYesWithA()};
  const size_t bindSteps = bind.size();
  ASSERT_EQ(RunWith(std::move(bind), &OpenGameScreen), 0);
  ASSERT_EQ(stepsDone, bindSteps);
  ExpectAllGone();
  const KeyBindings written = ReadKeyBindings((folder / "keys.dat").string());
  EXPECT_EQ(written.codes, (std::array<int32_t, 4>{37, 39, plat::VK_GAMEPAD_Y, 38}));

  // A new start reads the binding, and Y turns the figure.
  stepsDone = 0;
  std::vector<ATetrisBall*> before;
  bool turned = false;
  int passes = 0;
  std::vector<Step> play = {SkipIntro(),
                            ChooseColumnByPad(),
                            FigureWaits(game),
                            [&] {
                              EXPECT_EQ(game->keys[Rotate], plat::VK_GAMEPAD_Y);
                              before = game->figure->balls;
                              Tap(plat::VK_GAMEPAD_Y);
                              return true;
                            },
                            [&] {
                              const std::vector<ATetrisBall*>& now = game->figure->balls;
                              // The same balls in another order; a figure that has gone does not
                              // count.
                              turned = now != before &&
                                       std::is_permutation(now.begin(), now.end(), before.begin(),
                                                           before.end());
                              return turned || ++passes > 3;
                            },
                            QuitWithA(game),
                            AnswerYesWithA()};
  const size_t playSteps = play.size();
  ASSERT_EQ(RunWith(std::move(play), &OpenGameScreen), 0);
  EXPECT_EQ(stepsDone, playSteps);
  EXPECT_TRUE(turned) << "the pad's Y did not rotate the figure";
  ExpectAllGone();
}

}  // namespace
