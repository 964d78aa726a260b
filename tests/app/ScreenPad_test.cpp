// The screens under a pad: every question takes A as its default button and B as cancel or no;
// the D-pad walks the highlight over a window's controls, drawn as the pointer's hover, and A
// acts on it.
#include <gtest/gtest.h>

#include <unistd.h>
#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "ScreenFixture.h"
#include "app/screens/Openers.h"
#include "app/screens/Owndexit.h"
#include "app/screens/Owndhelp.h"
#include "app/screens/Owndkeys.h"
#include "app/screens/Owndoptions.h"
#include "app/screens/Owndrest.h"
#include "app/screens/Owndresult.h"
#include "app/screens/Owndscores.h"
#include "app/screens/ScreenParts.h"
#include "controls/Ocheckbox.h"
#include "controls/Oedit.h"

namespace {

class ScreenPad : public ScreenTest {
 protected:
  static void Tap(int vk) {
    headless::PadButton(0, vk, true);
    headless::PadButton(0, vk, false);
    headless::DrainMessages();
    Run(100);
  }

 public:
  int speed = 1;
  std::array<int, 4> keys = {37, 39, 40, 38};
};

struct Answer {
  const char* name;
  std::function<OWindow*(ScreenPad&, StandInGame*)> open;
  // What the window did for A, and for B, seen from the game, the window and the test.
  std::function<bool(ScreenPad&, StandInGame*, OWindow*)> afterA, afterB;
};

TEST_F(ScreenPad, EveryQuestionTakesAForItsDefaultAndBForCancel) {
  const Answer answers[] = {
      {"quit question",
       [](ScreenPad&, StandInGame* game) -> OWindow* {
         return OpenLeaveQuestion(game, "QUIT THE", "GAME ?", ScreenQuit);
       },
       [](ScreenPad&, StandInGame* game, OWindow* w) {
         return !IsLiveWindow(w) && game->leaveConfirmed;
       },
       [](ScreenPad&, StandInGame* game, OWindow* w) {
         return !IsLiveWindow(w) && !game->leaveConfirmed && !game->PauseMode;
       }},
      {"new-game question",
       [](ScreenPad&, StandInGame* game) -> OWindow* { return OpenNewGameQuestion(game); },
       [](ScreenPad&, StandInGame* game, OWindow* w) {
         return !IsLiveWindow(w) && game->Restarts == 1;
       },
       [](ScreenPad&, StandInGame* game, OWindow* w) {
         return !IsLiveWindow(w) && game->Restarts == 0;
       }},
      {"options",
       [](ScreenPad& t, StandInGame* game) -> OWindow* {
         OWindow* options = OpenOptions(game, &t.speed, &t.keys);
         SoundOn = !SoundOn;  // as the sound switch would
         return options;
       },
       [](ScreenPad&, StandInGame*, OWindow* w) { return !IsLiveWindow(w) && !SoundOn; },
       [](ScreenPad&, StandInGame*, OWindow* w) { return !IsLiveWindow(w) && SoundOn; }},
      {"keys",
       [](ScreenPad& t, StandInGame* game) -> OWindow* {
         OWndOptions* options = OpenOptions(game, &t.speed, &t.keys);
         ClickControl(options, ButtonTagged(options, screens::TagSecondary));
         t.keys[0] = 'A';  // as a capture would
         return AllWindows.back();
       },
       [](ScreenPad& t, StandInGame*, OWindow* w) { return !IsLiveWindow(w) && t.keys[0] == 'A'; },
       [](ScreenPad& t, StandInGame*, OWindow* w) { return !IsLiveWindow(w) && t.keys[0] == 37; }},
      {"help", [](ScreenPad&, StandInGame* game) -> OWindow* { return OpenHelp(game); },
       [](ScreenPad&, StandInGame*, OWindow* w) { return !IsLiveWindow(w); },
       [](ScreenPad&, StandInGame*, OWindow* w) { return !IsLiveWindow(w); }},
      {"scores", [](ScreenPad&, StandInGame* game) -> OWindow* { return OpenScores(game, 41); },
       [](ScreenPad&, StandInGame*, OWindow* w) { return !IsLiveWindow(w); },
       [](ScreenPad&, StandInGame*, OWindow* w) { return !IsLiveWindow(w); }},
      {"result",
       [](ScreenPad&, StandInGame* game) -> OWindow* { return OpenResult(game, 345, 45, 1); },
       [](ScreenPad&, StandInGame* game, OWindow* w) {
         return !IsLiveWindow(w) && game->Restarts == 1 && OWndResult::LastPlayerName == "PADDY";
       },
       [](ScreenPad&, StandInGame* game, OWindow* w) {
         return !IsLiveWindow(w) && game->Restarts == 1 && OWndResult::LastPlayerName != "PADDY";
       }},
  };
  for (const Answer& answer : answers) {
    for (const bool a : {true, false}) {
      SCOPED_TRACE(std::string(answer.name) + (a ? ", A" : ", B"));
      SetUp();
      // A folder of the test's own for the table a result writes.
      const auto folder =
          std::filesystem::temp_directory_path() / ("morvane-pad-" + std::to_string(::getpid()));
      std::filesystem::remove_all(folder);
      std::filesystem::create_directories(folder);
      headless::SetExecutablePath((folder / "morvane").string());
      SoundOn = true;
      keys = {37, 39, 40, 38};
      OWndResult::LastPlayerName.clear();
      StandInGame* game = OpenGame();
      OWindow* screen = answer.open(*this, game);
      ASSERT_NE(screen, nullptr);
      if (auto* result = dynamic_cast<OWndResult*>(screen)) result->NameField->SetText("PADDY");
      headless::DrainMessages();
      Tap(a ? plat::VK_GAMEPAD_A : plat::VK_GAMEPAD_B);
      EXPECT_TRUE((a ? answer.afterA : answer.afterB)(*this, game, screen))
          << IsLiveWindow(screen) << " " << keys[0] << " " << game->Restarts << " "
          << OWndResult::LastPlayerName;
      TearDown();
      std::filesystem::remove_all(folder);
    }
  }
}

TEST_F(ScreenPad, TheDPadWalksTheHighlightAsTheHoverAndAActsOnIt) {
  StandInGame* game = OpenGame();
  OWindow* question = OpenLeaveQuestion(game, "QUIT THE", "GAME ?", ScreenQuit);
  ASSERT_NE(question, nullptr);
  headless::DrainMessages();
  OControl* yes = ButtonTagged(question, screens::TagYes);
  OControl* more = ButtonTagged(question, screens::TagSecondary);
  OControl* no = ButtonTagged(question, screens::TagNo);
  // The first step lands on yes, the default; then the buttons in their order, around the ends.
  Tap(plat::VK_GAMEPAD_DPAD_DOWN);
  EXPECT_EQ(question->HotControl, yes);
  EXPECT_NE(yes->ControlState & StateHover, 0u);
  Tap(plat::VK_GAMEPAD_DPAD_RIGHT);
  EXPECT_EQ(question->HotControl, more);
  EXPECT_EQ(yes->ControlState & StateHover, 0u) << "the highlight left yes";
  EXPECT_NE(more->ControlState & StateHover, 0u);
  // A step by the stick, pushed and let go: onto no, and on around to yes.
  headless::PadStick(0, plat::common::PadAxis::LeftX, 1.0);
  headless::PadStick(0, plat::common::PadAxis::LeftX, 0.0);
  headless::DrainMessages();
  EXPECT_EQ(question->HotControl, no);
  Tap(plat::VK_GAMEPAD_DPAD_DOWN);
  EXPECT_EQ(question->HotControl, yes);
  Tap(plat::VK_GAMEPAD_DPAD_UP);
  EXPECT_EQ(question->HotControl, no);
  // A clicks the highlighted button, not the default.
  Tap(plat::VK_GAMEPAD_A);
  EXPECT_FALSE(IsOpen(question));
  EXPECT_FALSE(game->leaveConfirmed);
}

}  // namespace
