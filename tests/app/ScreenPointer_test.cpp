// The screens under a real pointer, as a player meets them: a click that comes right after the
// pointer jumped from one control onto another in one motion counts, and so does every click on
// a switch without moving the pointer.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "ScreenFixture.h"
#include "app/screens/Openers.h"
#include "app/screens/Owndexit.h"
#include "app/screens/Owndhelp.h"
#include "app/screens/Owndkeys.h"
#include "app/screens/Owndoptions.h"
#include "app/screens/Owndresult.h"
#include "app/screens/ScreenParts.h"
#include "controls/Ocheckbox.h"
#include "controls/Oedit.h"

namespace {

// Fixture for pointer tests. Its helpers send moves and clicks through the headless backend and
// then drain the queue, so each step's effect has landed before the next check. speed and keys are
// the values the options window is handed to edit.
class ScreenPointer : public ScreenTest {
 protected:
  // Middle of a control in window coordinates, found from its position plus half its size: a
  // control at X 100 that is 60 wide gives x 130.
  static plat::Point Middle(const OGraph* control) {
    return {static_cast<int>(control->Position.X + control->Size.W / 2),
            static_cast<int>(control->Position.Y + control->Size.H / 2)};
  }
  static void MoveOnto(OWindow* window, const OGraph* control) {
    const plat::Point p = Middle(control);
    // A single move message carries the pointer straight to the point, so it jumps there and
    // crosses nothing on the way.
    headless::MouseMove(window->Handle, p.x, p.y);
    headless::DrainMessages();
  }
  // A press and release where the pointer is, with no move before them.
  static void ClickInPlace(OWindow* window) {
    // Reads the cursor where the last move left it. The press therefore lands exactly there, with
    // no move message between the jump and the click.
    const plat::Point p = plat::GetCursorPos(window->Handle);
    headless::MouseDown(window->Handle, 1, p.x, p.y);
    headless::MouseUp(window->Handle, 1, p.x, p.y);
    headless::DrainMessages();
    // Gives the click's delayed command time to run, and anything it posted.
    Run(100);
  }

 public:
  int speed = 1;
  std::array<int, 4> keys = {37, 39, 40, 38};
};

// What the player had the pointer over, where it jumped to, and what the click there does.
struct Jump {
  const char* name;
  std::function<OWindow*(ScreenPointer&, StandInGame*)> open;
  // The control the pointer rests on first, and the one it jumps to. Both are looked up in the
  // open window, because they exist only once it is built.
  std::function<const OGraph*(OWindow*)> from, to;
  // Must be false before the jump and true after the click. A pass therefore proves that the click
  // on `to` did the work.
  std::function<bool(StandInGame*, OWindow*)> reached;
  bool clickFrom = false;  // the player clicked the first control, else only passed over it
};

// First control carrying the tag, or nullptr. No cast is made, so non-button controls are found
// too.
OGraph* Tagged(OWindow* window, int32_t tag) {
  for (OControl* control : window->Controls) {
    if (control->Tag == tag) return control;
  }
  return nullptr;
}

// A point of the keys window's third row, away from everything else drawn on it.
class RowPoint : public OGraph {
 public:
  // The third row is index 2: FirstRowY plus two row heights, then 10 further down into that row.
  RowPoint() { Position = {60, OWndKeys::FirstRowY + OWndKeys::RowHeight * 2 + 10, 0}; }
};

TEST_F(ScreenPointer, AClickRightAfterAJumpFromAnotherControlCounts) {
  // Lives on the stack for the whole loop; the keys entry's `to` holds it by reference.
  RowPoint row;
  const Jump jumps[] = {
      {"help: CLOSE after MORE GAMES",
       [](ScreenPointer&, StandInGame* game) -> OWindow* { return OpenHelp(game); },
       [](OWindow* w) { return Tagged(w, screens::TagSecondary); },
       [](OWindow* w) { return Tagged(w, screens::TagClose); },
       [](StandInGame*, OWindow* w) { return !IsLiveWindow(w); }},
      {"quit question: CANCEL after MORE GAMES",
       [](ScreenPointer&, StandInGame* game) -> OWindow* {
         return OpenLeaveQuestion(game, "QUIT THE", "GAME ?", ScreenQuit);
       },
       [](OWindow* w) { return Tagged(w, screens::TagSecondary); },
       [](OWindow* w) { return Tagged(w, screens::TagNo); },
       [](StandInGame* game, OWindow* w) { return !IsLiveWindow(w) && !game->leaveConfirmed; }},
      {"result: OK after the name field",
       [](ScreenPointer&, StandInGame* game) -> OWindow* { return OpenResult(game, 345, 45, 1); },
       [](OWindow* w) { return static_cast<OWndResult*>(w)->NameField; },
       [](OWindow* w) { return Tagged(w, screens::TagYes); },
       [](StandInGame*, OWindow* w) { return !IsLiveWindow(w); }, true},
      {"result: the name field after OK",
       [](ScreenPointer&, StandInGame* game) -> OWindow* { return OpenResult(game, 345, 45, 1); },
       [](OWindow* w) { return Tagged(w, screens::TagYes); },
       [](OWindow* w) { return static_cast<OWndResult*>(w)->NameField; },
       [](StandInGame*, OWindow* w) {
         // Success here means the window stays open and the click moved the focus onto the name
         // field.
         return IsLiveWindow(w) && w->FocusControl == static_cast<OWndResult*>(w)->NameField;
       }},
      {"options: SAVE GAME after SOUND",
       [](ScreenPointer& t, StandInGame* game) -> OWindow* {
         return OpenOptions(game, &t.speed, &t.keys);
       },
       [](OWindow* w) { return static_cast<OWndOptions*>(w)->SoundSwitch; },
       [](OWindow* w) { return static_cast<OWndOptions*>(w)->SavingSwitch; },
       [](StandInGame*, OWindow*) { return SaveGameOn && !SoundOn; }, true},
      {"options: the second skill box after the first",
       [](ScreenPointer& t, StandInGame* game) -> OWindow* {
         return OpenOptions(game, &t.speed, &t.keys);
       },
       [](OWindow* w) { return static_cast<OWndOptions*>(w)->SkillBoxes[0]; },
       [](OWindow* w) { return static_cast<OWndOptions*>(w)->SkillBoxes[1]; },
       [](StandInGame* game, OWindow*) { return game->skillLevel == 1; }, true},
      {"keys: a row after OK",
       [](ScreenPointer& t, StandInGame* game) -> OWindow* {
         OWndOptions* options = OpenOptions(game, &t.speed, &t.keys);
         // The keys window opens from the options window's secondary button and is the newest
         // window.
         ClickControl(options, Tagged(options, screens::TagSecondary));
         return AllWindows.back();
       },
       [](OWindow* w) { return Tagged(w, screens::TagYes); },
       [&row](OWindow*) -> const OGraph* { return &row; },
       [](StandInGame*, OWindow* w) {
         auto* keys = static_cast<OWndKeys*>(w);
         // The keys window is waiting for a key, and the row it waits on is the third one, under
         // RowPoint.
         return keys->Capturing && keys->CapturedRow == 2;
       }},
  };
  for (const Jump& jump : jumps) {
    SCOPED_TRACE(jump.name);
    // TEST_F sets up only once, so each entry gets a fresh engine and fresh globals of its own.
    SetUp();
    SoundOn = true;
    // With sound on and saving off, the SOUND-then-SAVE GAME case ends with both flipped, which
    // `reached` checks.
    SaveGameOn = false;
    StandInGame* game = OpenGame();
    OWindow* screen = jump.open(*this, game);
    ASSERT_NE(screen, nullptr);
    // A real click on the first control makes it the pressed or focused one. Otherwise the pointer
    // only hovers over it.
    if (jump.clickFrom) {
      testsupport::ClickMiddle(screen, jump.from(screen));
      headless::DrainMessages();
      Run(100);
    } else {
      MoveOnto(screen, jump.from(screen));
    }
    // The first control must not have closed the screen, or the jump would have nothing to land
    // on.
    ASSERT_TRUE(IsLiveWindow(screen));
    if (auto* result = dynamic_cast<OWndResult*>(screen); result && jump.clickFrom) {
      // The clicked name field gets a character typed into it before the jump to OK.
      headless::TypeChar('A');
      headless::DrainMessages();
    }
    // ADD_FAILURE records the failure but lets the rest of the entry run.
    if (jump.reached(game, screen)) ADD_FAILURE() << "reached before the jump";
    MoveOnto(screen, jump.to(screen));
    ClickInPlace(screen);
    EXPECT_TRUE(jump.reached(game, screen));
    TearDown();
  }
}

TEST_F(ScreenPointer, EveryClickOnASwitchWithoutMovingCounts) {
  // Selects one of the options window's checkboxes through a pointer to member, and the global
  // flag that box drives.
  struct Switch {
    const char* name;
    OCheckbox* OWndOptions::*member;
    bool* option;
  };
  const Switch switches[] = {{"SOUND", &OWndOptions::SoundSwitch, &SoundOn},
                             {"SAVE GAME", &OWndOptions::SavingSwitch, &SaveGameOn},
                             {"ANIMATIONS", &OWndOptions::EffectsSwitch, &EffectsOn}};
  for (const Switch& s : switches) {
    // Even and odd counts, plus a long run of clicks in place.
    for (int clicks : {2, 3, 12}) {
      SCOPED_TRACE(std::string(s.name) + ", " + std::to_string(clicks) + " clicks");
      SetUp();
      *s.option = false;
      StandInGame* game = OpenGame();
      OWndOptions* options = OpenOptions(game, &speed, &keys);
      ASSERT_NE(options, nullptr);
      OCheckbox* box = options->*s.member;
      // The pointer moves only once; every click after this is made in place.
      MoveOnto(options, box);
      for (int i = 1; i <= clicks; ++i) {
        ClickInPlace(options);
        // Odd clicks turn the option on: after click 3 it is on, after click 12 it is off.
        EXPECT_EQ(*s.option, i % 2 == 1) << "after click " << i;
        EXPECT_EQ(box->GetState(), i % 2) << "after click " << i;
      }
      TearDown();
    }
  }
}

}  // namespace
