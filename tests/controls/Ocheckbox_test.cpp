/*
 * Checks OCheckbox. It holds one OButton look per state and shows only the current state's look.
 * Each click or Enter steps to the next state, and the box takes on the shown look's control state
 * and text. The looks come from files named relative to the program folder. Given no looks, the
 * box falls back to a default file with six frames. The tests cover SetState with out-of-range
 * numbers, mouse and key input through InputWindowTest, a box left with no states, cloning, and a
 * golden picture of the default looks.
 */
#include "controls/Ocheckbox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputWindow.h"
#include "controls/Obutton.h"
#include "graphics/Oclip.h"
#include "support/GoldenImage.h"

namespace {

// The two looks of the sound switch, each cut from its own clip file.
OButton* SwitchLook(int look, bool focusable) {
  // Hover and pressed both start at frame 1 of the look's file.
  return new OButton("", "clp\\controls\\" + std::to_string(look) + ".clp", 0, 1, 1, focusable);
}

// Which state children show.
std::vector<bool> Shown(const OCheckbox* box) {
  // One flag per state child, true where that look is shown.
  std::vector<bool> shown;
  for (const OGraph* child : box->Children) shown.push_back(child->Visible);
  return shown;
}

struct SetStateCase {
  int n;
  int state;
};

class CheckboxSetState : public ::testing::TestWithParam<SetStateCase> {
 protected:
  void SetUp() override { testsupport::FreshEngine(); }
};

// Numbers outside the two states (-1, 2, 5) fall back to state 0. The chosen state is also the
// box's CurrentFrame.
TEST_P(CheckboxSetState, ShowsTheStateOrTheFirst) {
  auto* box = new OCheckbox(SwitchLook(0, false), SwitchLook(1, false), true, "");
  ASSERT_EQ(box->ChildCount, 2);
  box->SetState(1);  // from the second state, so that a fall back to the first is seen
  box->SetState(GetParam().n);
  EXPECT_EQ(box->GetState(), GetParam().state);
  EXPECT_EQ(box->CurrentFrame, GetParam().state);
  EXPECT_EQ(Shown(box), (std::vector<bool>{GetParam().state == 0, GetParam().state == 1}));
  box->Destroy();
}

INSTANTIATE_TEST_SUITE_P(TwoStates, CheckboxSetState,
                         ::testing::Values(SetStateCase{-1, 0}, SetStateCase{0, 0},
                                           SetStateCase{1, 1}, SetStateCase{2, 0},
                                           SetStateCase{5, 0}),
                         [](const auto& info) {
                           // Test names may not hold '-', so -1 is named Minus1.
                           const int n = info.param.n;
                           return n < 0 ? "Minus" + std::to_string(-n) : std::to_string(n);
                         });

class CheckboxInput : public InputWindowTest {
 protected:
  // A focusable checkbox at (50, 50) of two switch looks.
  OCheckbox* AddSwitch(bool focusableLooks) {
    auto* box =
        new OCheckbox(SwitchLook(0, focusableLooks), SwitchLook(1, focusableLooks), true, "");
    box->MoveTo(50, 50, 0);
    window->AddObject(box);
    return box;
  }
  void Click(int x, int y) {
    // Moving first makes the look hot before the press, as a real click would.
    Move(x, y);
    Down(x, y);
    Up(x, y);
  }
  void ExpectEverySenderIs(const OControl* box) {
    for (const OControl* sender : window->Senders) EXPECT_EQ(sender, box);
  }
};

// With two states each click steps once, and the second click wraps back to state 0; every
// notification comes from the box, not from a look.
TEST_F(CheckboxInput, OneClickIsOneNotificationAndOneStep) {
  OCheckbox* box = AddSwitch(false);
  Click(60, 60);
  EXPECT_EQ(Count(NotifyClick), 1);
  EXPECT_EQ(box->GetState(), 1);
  EXPECT_EQ(Shown(box), (std::vector<bool>{false, true}));
  EXPECT_EQ(window->HotControl, box->Children[1]) << "the new look keeps the capture";
  ExpectEverySenderIs(box);

  Click(61, 60);
  EXPECT_EQ(Count(NotifyClick), 2);
  EXPECT_EQ(box->GetState(), 0) << "two states: the second click comes back to the first";
  ExpectEverySenderIs(box);
}

TEST_F(CheckboxInput, OneEnterIsOneNotificationAndOneStep) {
  OCheckbox* box = AddSwitch(true);
  // Tab puts the focus on the shown look, not on the box itself.
  Key(plat::VK_TAB);
  ASSERT_EQ(window->FocusControl, box->Children[0]) << "the focus goes on to the shown look";
  Key(plat::VK_RETURN);
  EXPECT_EQ(Count(NotifyClick), 1);
  EXPECT_EQ(box->GetState(), 1);
  EXPECT_EQ(window->FocusControl, box->Children[1]) << "the new look keeps the focus";
  Key(plat::VK_RETURN);
  EXPECT_EQ(Count(NotifyClick), 2);
  EXPECT_EQ(box->GetState(), 0);
  ExpectEverySenderIs(box);
}

TEST_F(CheckboxInput, TheCheckboxMirrorsItsShownLook) {
  OCheckbox* box = AddSwitch(false);
  Move(60, 60);
  const auto* look = dynamic_cast<OControl*>(box->Children[0]);
  // Hovering the shown look gives it StateHover and StateHot, and the box's ControlState matches
  // it exactly.
  EXPECT_EQ(box->ControlState, StateHover | StateHot);
  EXPECT_EQ(box->ControlState, look->ControlState);
  EXPECT_EQ(box->GetText(), "");
  box->SetText("Sound");
  EXPECT_EQ(box->GetText(), "Sound");
  // The text reaches the hidden second look as well.
  EXPECT_EQ(dynamic_cast<OControl*>(box->Children[1])->GetText(), "Sound");
}

TEST_F(CheckboxInput, ABoxWithoutStatesSurvivesEveryOperation) {
  // With no program folder, the default file cannot be found, so a box given only one look ends
  // with no states at all.
  headless::SetExecutablePath("/nonexistent/morvane/morvane");  // no fallback look either
  const std::size_t before = OGraph::LiveCount();
  auto* box = new OCheckbox(SwitchLook(0, true), nullptr, true, "");
  ASSERT_EQ(box->ChildCount, 0);
  // Only the box itself is added to the live count, so the single look handed over was released.
  EXPECT_EQ(OGraph::LiveCount(), before + 1) << "the look handed over alone is not leaked";
  box->MoveTo(50, 50, 0);
  window->AddObject(box);
  // A second focusable control, so the last check can see Tab pass the focus on.
  auto* next = new OButton("", "", 0, 0, 0, true);
  next->MoveTo(200, 50, 0);
  window->AddObject(next);

  // Every mouse, key and notify path on the empty box must do nothing: no press notifications and
  // no press, key or hover bits.
  EXPECT_FALSE(box->HitTest(5, 5));
  Move(55, 55);
  Down(55, 55);
  Up(55, 55);
  EXPECT_EQ(window->HotControl, nullptr);
  window->SetHotControl(box);
  window->SetHotControl(nullptr);
  window->SetFocusControl(box);
  Key(plat::VK_RETURN);
  headless::TypeChar('a');
  headless::DrainMessages();
  box->OnMouseMove(5, 5);
  box->OnKeyDown(plat::VK_LBUTTON, 5, 5);
  box->OnKeyUp(plat::VK_LBUTTON, 5, 5);
  box->Notify(box, NotifyClick);
  EXPECT_EQ(Count(NotifyPress), 0);
  EXPECT_EQ(Count(NotifyKeyPress), 0);
  EXPECT_EQ(box->ControlState & (StatePressed | StateKeyDown | StateHover), 0u);

  // With no states, SetState always leaves 0, SetText is dropped, and Clone gives another empty
  // box.
  box->SetState(1);
  box->SetState(-1);
  EXPECT_EQ(box->GetState(), 0);
  box->SetText("Sound");
  EXPECT_EQ(box->GetText(), "");
  box->SetVisible(false);
  box->SetVisible(true);
  OCheckbox* copy = box->Clone();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->ChildCount, 0);
  copy->Destroy();

  Key(plat::VK_TAB);
  EXPECT_EQ(window->FocusControl, next) << "Tab still passes the focus on";
}

TEST_F(CheckboxInput, CloneTakesCopiesOfTheStates) {
  auto* model = new OCheckbox(SwitchLook(0, false), SwitchLook(1, false), true, "");
  model->SetState(1);
  // The clone keeps state 1 and stays focusable after the model is gone; one click takes it back
  // to 0.
  OCheckbox* box = model->Clone();
  model->Destroy();
  ASSERT_EQ(box->ChildCount, 2);
  EXPECT_EQ(box->GetState(), 1);
  EXPECT_TRUE(box->Focusable);
  box->MoveTo(50, 50, 0);
  window->AddObject(box);
  Click(60, 60);
  EXPECT_EQ(Count(NotifyClick), 1);
  EXPECT_EQ(box->GetState(), 0);
}

// The fallback look: six frames of the default file, three looks for each of the two states.
class CheckboxPicture : public InputWindowTest {
 protected:
  CheckboxPicture() {
    // Six 36-pixel slots start at x 8: the last starts at 8 + 36 * 5 = 188 and ends at 224, the
    // window's width.
    width = 224;
    height = 44;
    background = 0x00604020;
  }
};

TEST_F(CheckboxPicture, DefaultLooksOfBothStates) {
  // The three looks are normal, hover, and hover with pressed.
  const uint32_t looks[] = {0, StateHover, StateHover | StatePressed};
  for (int state = 0; state < 2; ++state) {
    for (int look = 0; look < 3; ++look) {
      // Without looks, the box builds both states from the default file.
      auto* box = new OCheckbox(nullptr, nullptr, false, "");
      ASSERT_EQ(box->ChildCount, 2);
      // Slot 3 * state + look places state 0's three looks first, then state 1's.
      box->MoveTo(8 + 36 * (3 * state + look), 8, 0);
      window->AddObject(box);
      box->SetState(state);
      auto* shown = dynamic_cast<OButton*>(box->Children[static_cast<size_t>(state)]);
      ASSERT_NE(shown, nullptr);
      EXPECT_EQ(shown->PressedClip->ChildCount, 1) << "each look is one frame of the file";
      // Setting the look's state directly and calling UpdateState shows that look without any
      // input.
      shown->ControlState = looks[look];
      shown->UpdateState();
    }
  }
  window->Redraw(true);
  ExpectMatchesGolden(window->FrameBuffer, "tests/controls/golden/checkbox_states.png", 2, 0.0);
}

}  // namespace
