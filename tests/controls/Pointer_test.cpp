// Every kind of control under a real pointer: a press reaches the control under it whatever
// motion came before (none, or one jump from another control), and clicks in place all count.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "InputWindow.h"
#include "controls/Obutton.h"
#include "controls/Ocheckbox.h"
#include "controls/Oedit.h"

namespace {

struct Kind {
  const char* name;
  std::function<OControl*()> make;
};

OButton* Look(const std::string& file, bool focusable) {
  return new OButton("", file, 0, 1, 1, focusable);
}

const Kind kKinds[] = {
    {"button", [] { return new OButton("OK", "clp\\Buttons\\8.clp", 0, 1, 4, false); }},
    {"switch",
     [] {
       return new OCheckbox(Look("clp\\Controls\\0.clp", false),
                            Look("clp\\Controls\\1.clp", false), true, "");
     }},
    {"skill box",
     [] {
       return new OCheckbox(Look("clp\\Controls\\2.clp", false),
                            Look("clp\\Controls\\3.clp", false), true, "");
     }},
    {"edit", [] { return new OEdit("name", "clp\\Controls\\edit.clp", 0, 1, 1, true); }},
};

class Pointer : public InputWindowTest {
 protected:
  void SetUp() override {
    width = 400;
    height = 300;
    InputWindowTest::SetUp();
  }
  // The control under test at (200, 150) and a button beside it at (20, 20).
  OControl* Place(const Kind& kind) {
    neighbour = new OButton("", "clp\\Buttons\\9.clp", 0, 1, 4, false);
    neighbour->MoveTo(20, 20, 0);
    window->AddObject(neighbour);
    OControl* control = kind.make();
    control->MoveTo(200, 150, 0);
    window->AddObject(control);
    return control;
  }
  static int MiddleX(const OControl* c) { return static_cast<int>(c->Position.X + c->Size.W / 2); }
  static int MiddleY(const OControl* c) { return static_cast<int>(c->Position.Y + c->Size.H / 2); }
  // Clicks notified by `sender`.
  long ClicksOf(const OControl* sender) const {
    long n = 0;
    for (size_t i = 0; i < window->Codes.size(); ++i) {
      n += window->Codes[i] == NotifyClick && window->Senders[i] == sender;
    }
    return n;
  }
  void PressAndRelease(int x, int y) {
    Down(x, y);
    Up(x, y);
  }
  OButton* neighbour = nullptr;
};

TEST_F(Pointer, APressAfterOneJumpFromAnotherControlReachesTheControlUnderIt) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    OControl* control = Place(kind);
    Move(MiddleX(neighbour), MiddleY(neighbour));
    ASSERT_EQ(window->HotControl, neighbour);
    // One motion from the neighbour onto the control, then a click without another move.
    Move(MiddleX(control), MiddleY(control));
    EXPECT_NE(control->ControlState & StateHover, 0u) << "hover follows the move";
    PressAndRelease(MiddleX(control), MiddleY(control));
    EXPECT_EQ(ClicksOf(control), 1);
    EXPECT_EQ(ClicksOf(neighbour), 0);
    testsupport::CloseAllWindows();
    SetUp();
  }
}

TEST_F(Pointer, APressWithoutAnyMoveReachesTheControlUnderIt) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    OControl* control = Place(kind);
    // The pointer was last seen over the neighbour; the press itself is over the control.
    Move(MiddleX(neighbour), MiddleY(neighbour));
    headless::MouseDown(window->Handle, 1, MiddleX(control), MiddleY(control));
    headless::DrainMessages();
    EXPECT_NE(control->ControlState & StateHover, 0u) << "hover follows the press";
    Up(MiddleX(control), MiddleY(control));
    EXPECT_EQ(ClicksOf(control), 1);
    testsupport::CloseAllWindows();
    SetUp();
  }
}

TEST_F(Pointer, EveryClickInPlaceCounts) {
  for (const Kind& kind : kKinds) {
    for (int clicks : {2, 12}) {
      SCOPED_TRACE(std::string(kind.name) + ", " + std::to_string(clicks) + " clicks");
      OControl* control = Place(kind);
      const int x = MiddleX(control), y = MiddleY(control);
      Move(x, y);
      for (int i = 0; i < clicks; ++i) PressAndRelease(x, y);
      EXPECT_EQ(ClicksOf(control), clicks);
      if (auto* box = dynamic_cast<OCheckbox*>(control)) {
        EXPECT_EQ(box->GetState(), clicks % 2);
        // The look that took the place of the clicked one is under the pointer: it hovers.
        auto* look = dynamic_cast<OControl*>(box->Children.at(static_cast<size_t>(clicks % 2)));
        ASSERT_NE(look, nullptr);
        EXPECT_NE(look->ControlState & StateHover, 0u);
      }
      testsupport::CloseAllWindows();
      SetUp();
    }
  }
}

TEST_F(Pointer, APressBesideEveryControlReachesNone) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    OControl* control = Place(kind);
    Move(MiddleX(control), MiddleY(control));
    // From the control in one jump to empty ground: the press there is nobody's.
    Move(380, 280);
    PressAndRelease(380, 280);
    EXPECT_EQ(ClicksOf(control), 0);
    EXPECT_EQ(control->ControlState & (StateHover | StatePressed), 0u);
    EXPECT_EQ(window->HotControl, nullptr);
    testsupport::CloseAllWindows();
    SetUp();
  }
}

}  // namespace
