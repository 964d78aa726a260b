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
#include "game/Atetrisball.h"
#include "graphics/Otext.h"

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

// The options window reads from top to bottom, and so does the pad's walk through it: the
// switches, the speed bar, the skill boxes and the buttons from left to right, round to the top.
enum class Stop { Sound, Saving, Effects, Speed, Novice, Expert, Master, Ok, Keys, Cancel };

struct OptionsWalk : ScreenPad {
  OControl* ControlOf(OWndOptions* options, Stop stop) {
    switch (stop) {
      case Stop::Sound:
        return options->SoundSwitch;
      case Stop::Saving:
        return options->SavingSwitch;
      case Stop::Effects:
        return options->EffectsSwitch;
      case Stop::Speed:
        return nullptr;
      case Stop::Novice:
      case Stop::Expert:
      case Stop::Master:
        return options->SkillBoxes[static_cast<size_t>(stop) - static_cast<size_t>(Stop::Novice)];
      case Stop::Ok:
        return ButtonTagged(options, screens::TagYes);
      case Stop::Keys:
        return ButtonTagged(options, screens::TagSecondary);
      case Stop::Cancel:
        return ButtonTagged(options, screens::TagNo);
    }
    return nullptr;
  }
  // The highlight stands on the stop, drawn as the hover (a switch hands it to its shown look),
  // or on the bar, whose marker pulses; and nowhere else.
  bool HighlightedAt(OWndOptions* options, Stop stop) {
    OControl* hot = options->HotControl;
    if (stop == Stop::Speed) return options->PadOnSpeed && hot == nullptr;
    OControl* control = ControlOf(options, stop);
    return !options->PadOnSpeed && hot != nullptr &&
           (hot == control || hot->GetParent() == control) && (hot->ControlState & StateHover) != 0;
  }
};

TEST_F(OptionsWalk, TheDPadGoesDownTheWindowAsItReadsAndRoundAgain) {
  StandInGame* game = OpenGame();
  OWndOptions* options = OpenOptions(game, &speed, &keys);
  headless::DrainMessages();
  const Stop order[] = {Stop::Sound,  Stop::Saving, Stop::Effects, Stop::Speed,
                        Stop::Novice, Stop::Expert, Stop::Master,  Stop::Ok,
                        Stop::Keys,   Stop::Cancel, Stop::Sound};
  for (const Stop stop : order) {
    Tap(plat::VK_GAMEPAD_DPAD_DOWN);
    EXPECT_TRUE(HighlightedAt(options, stop)) << "down to stop " << static_cast<int>(stop);
  }
  // Up goes back the same way, over the bar too, and the marker stops pulsing once left.
  Tap(plat::VK_GAMEPAD_DPAD_UP);
  EXPECT_TRUE(HighlightedAt(options, Stop::Cancel));
  for (const Stop stop : {Stop::Keys, Stop::Ok, Stop::Master, Stop::Expert, Stop::Novice}) {
    Tap(plat::VK_GAMEPAD_DPAD_UP);
    EXPECT_TRUE(HighlightedAt(options, stop)) << "up to stop " << static_cast<int>(stop);
  }
  Tap(plat::VK_GAMEPAD_DPAD_UP);
  ASSERT_TRUE(HighlightedAt(options, Stop::Speed));
  Run(200);
  EXPECT_NE(options->SpeedMarker->Transparency, 0) << "the marker pulses on the bar";
  Tap(plat::VK_GAMEPAD_DPAD_UP);
  EXPECT_TRUE(HighlightedAt(options, Stop::Effects));
  EXPECT_EQ(options->SpeedMarker->Transparency, 0);
}

// A on each stop does what a click on it does; on the bar, left and right move the speed.
struct StopAction {
  const char* name;
  Stop stop;
  std::function<void()> act;
  std::function<bool(OptionsWalk&, StandInGame*, OWndOptions*)> done;
};

TEST_F(OptionsWalk, AActsOnTheHighlightedStop) {
  const auto tapA = [] { Tap(plat::VK_GAMEPAD_A); };
  const StopAction actions[] = {
      {"sound", Stop::Sound, tapA,
       [](OptionsWalk&, StandInGame*, OWndOptions* o) { return SoundOn && IsOpen(o); }},
      {"saving", Stop::Saving, tapA,
       [](OptionsWalk&, StandInGame*, OWndOptions*) { return !SaveGameOn; }},
      {"effects", Stop::Effects, tapA,
       [](OptionsWalk&, StandInGame*, OWndOptions*) { return EffectsOn; }},
      {"speed, A steps on", Stop::Speed, tapA,
       [](OptionsWalk& t, StandInGame*, OWndOptions*) { return t.speed == 2; }},
      {"speed, A round from the fastest", Stop::Speed,
       [] {
         for (int i = 0; i < 4; ++i) Tap(plat::VK_GAMEPAD_A);
       },
       [](OptionsWalk& t, StandInGame*, OWndOptions*) { return t.speed == 0; }},
      {"speed, right to the end and no further", Stop::Speed,
       [] {
         for (int i = 0; i < 5; ++i) Tap(plat::VK_GAMEPAD_DPAD_RIGHT);
       },
       [](OptionsWalk& t, StandInGame*, OWndOptions* o) { return t.speed == 4 && o->PadOnSpeed; }},
      {"speed, the stick to the left", Stop::Speed,
       [] {
         headless::PadStick(0, plat::common::PadAxis::LeftX, -1.0);
         headless::PadStick(0, plat::common::PadAxis::LeftX, 0.0);
         headless::DrainMessages();
       },
       [](OptionsWalk& t, StandInGame*, OWndOptions*) { return t.speed == 0; }},
      {"master", Stop::Master, tapA,
       [](OptionsWalk&, StandInGame* game, OWndOptions* o) {
         return game->skillLevel == 2 && o->SkillBoxes[2]->GetState() == 1 &&
                o->SkillBoxes[0]->GetState() == 0;
       }},
      {"keys", Stop::Keys, tapA,
       [](OptionsWalk&, StandInGame*, OWndOptions* o) {
         return IsOpen(o) && dynamic_cast<OWndKeys*>(AllWindows.back()) != nullptr;
       }},
      {"cancel", Stop::Cancel,
       [] {
         Tap(plat::VK_GAMEPAD_A);
         Run(700);
       },
       [](OptionsWalk&, StandInGame*, OWndOptions* o) { return !IsOpen(o); }},
  };
  for (const StopAction& action : actions) {
    SCOPED_TRACE(action.name);
    SetUp();
    SoundOn = false;
    SaveGameOn = true;
    EffectsOn = false;
    speed = 1;
    StandInGame* game = OpenGame();
    OWndOptions* options = OpenOptions(game, &speed, &keys);
    headless::DrainMessages();
    for (int i = 0; i <= static_cast<int>(action.stop); ++i) Tap(plat::VK_GAMEPAD_DPAD_DOWN);
    ASSERT_TRUE(HighlightedAt(options, action.stop));
    action.act();
    Run(700);
    EXPECT_TRUE(action.done(*this, game, options)) << "speed " << speed;
    TearDown();
  }
  SaveGameOn = true;
}

// The key window: the D-pad walks the four rows (the others dimmed), then OK, Cancel and
// DEFAULT; A on a row asks for its key, which a pad button gives, and A on a button clicks it.
TEST_F(ScreenPad, TheDPadWalksTheKeyRowsAndButtonsAndAActsOnThem) {
  StandInGame* game = OpenGame();
  OWndOptions* options = OpenOptions(game, &speed, &keys);
  ClickControl(options, ButtonTagged(options, screens::TagSecondary));
  auto* window = dynamic_cast<OWndKeys*>(AllWindows.back());
  ASSERT_NE(window, nullptr);
  headless::DrainMessages();
  for (int row = 0; row < OWndKeys::Actions; ++row) {
    Tap(plat::VK_GAMEPAD_DPAD_DOWN);
    EXPECT_EQ(window->PadRow, row);
    for (int r = 0; r < OWndKeys::Actions; ++r) {
      EXPECT_EQ(window->Captions[r].GetTransparency(), r == row ? 0 : OWndKeys::DimmedRow);
    }
  }
  OControl* const buttons[] = {ButtonTagged(window, screens::TagYes),
                               ButtonTagged(window, screens::TagNo),
                               ButtonTagged(window, OWndKeys::TagDefault)};
  for (OControl* button : buttons) {
    Tap(plat::VK_GAMEPAD_DPAD_DOWN);
    EXPECT_EQ(window->PadRow, OWndKeys::NoRow);
    EXPECT_EQ(window->HotControl, button);
    EXPECT_EQ(window->Captions[0].GetTransparency(), 0) << "no row dimmed on the buttons";
  }
  Tap(plat::VK_GAMEPAD_DPAD_DOWN);
  EXPECT_EQ(window->PadRow, 0) << "round to the first row";
  EXPECT_EQ(window->HotControl, nullptr);

  // Up to FAST MOVE, which takes the pad's X.
  Tap(plat::VK_GAMEPAD_DPAD_UP);
  Tap(plat::VK_GAMEPAD_DPAD_UP);
  ASSERT_EQ(window->HotControl, buttons[1]);
  Tap(plat::VK_GAMEPAD_DPAD_UP);
  Tap(plat::VK_GAMEPAD_DPAD_UP);
  ASSERT_EQ(window->PadRow, 3);
  Tap(plat::VK_GAMEPAD_A);
  EXPECT_TRUE(window->Capturing);
  EXPECT_EQ(window->CapturedRow, 3);
  Tap(plat::VK_GAMEPAD_X);
  EXPECT_FALSE(window->Capturing);
  EXPECT_EQ(keys[3], plat::VK_GAMEPAD_X);
  EXPECT_EQ(window->KeyTexts[3]->GetText(), "Pad X");

  // DEFAULT by A puts the arrows back; the window stays.
  for (int i = 0; i < 3; ++i) Tap(plat::VK_GAMEPAD_DPAD_DOWN);
  ASSERT_EQ(window->HotControl, buttons[2]);
  Tap(plat::VK_GAMEPAD_A);
  Run(700);
  EXPECT_EQ(keys, (std::array<int, 4>{37, 39, 40, 38}));
  EXPECT_TRUE(IsOpen(window));
}

// The desktop reports a pointer that stays put now and then (the crossing events of a grab, seen
// under X with the pointer resting behind the dialog): such a report leaves the pad's highlight,
// and only a move of the pointer takes it over.
TEST_F(ScreenPad, APointerThatStaysPutLeavesTheHighlightAndOneThatMovesTakesIt) {
  StandInGame* game = OpenGame();
  OWindow* question = OpenLeaveQuestion(game, "QUIT THE", "GAME ?", ScreenQuit);
  ASSERT_NE(question, nullptr);
  headless::MouseMove(question->Handle, 3, 3);
  headless::DrainMessages();
  Tap(plat::VK_GAMEPAD_DPAD_DOWN);
  OControl* yes = ButtonTagged(question, screens::TagYes);
  ASSERT_EQ(question->HotControl, yes);
  headless::MouseMove(question->Handle, 3, 3);
  headless::DrainMessages();
  EXPECT_EQ(question->HotControl, yes);
  EXPECT_NE(yes->ControlState & StateHover, 0u);
  headless::MouseMove(question->Handle, 4, 3);
  headless::DrainMessages();
  EXPECT_EQ(question->HotControl, nullptr) << "the pointer moved: it has the say again";
  EXPECT_EQ(yes->ControlState & StateHover, 0u);
}

}  // namespace
