/*
 * Tests how OControl tracks its state flags and sends notifications inside a NotifyWindow. The
 * Controls fixture resets the engine and opens a 200x100 window. It then feeds mouse and key
 * events through the window's own handlers, remembering the last pointer position so that buttons
 * and keys arrive where the pointer stands. Each test reads the notification codes the window
 * collected and compares them, along with the control's state flags, the window's hot and focus
 * controls, or screen pixels.
 */
#include "controls/Ocontrol.h"

#include <gtest/gtest.h>

#include "NotifyWindow.h"
#include "engine/EngineGlobals.h"
#include "engine/Owindow.h"
#include "engine/platform/headless/Headless.h"
#include "graphics/Obitmap.h"
#include "support/EngineReset.h"

namespace {

// Builds a 40x20 control whose top-left corner is at (x, y), keeping its current depth. A control
// given to AddObject goes with the window; one never added is destroyed by its test.
OControl* MakeControl(double x, double y, bool focusable) {
  auto* control = new OControl();
  control->Size = {40, 20, 0};
  control->MoveTo(x, y, control->Offset.Z);
  control->Focusable = focusable;
  return control;
}

class Controls : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::FreshEngine();
    // The next window's style and size are set before the window is constructed and opened.
    NextStyle = 3;
    NextWidth = 200;
    NextHeight = 100;
    window = new NotifyWindow();
    window->Open();
  }
  void TearDown() override { testsupport::CloseAllWindows(); }
  // Events as the window routes them, in logical window coordinates. A button or key comes
  // where the pointer last moved to, as the system reports it.
  void Move(int x, int y) {
    lastX = x;
    lastY = y;
    window->OnMouseMove(x, y);
  }
  void Press(int key) { window->OnKeyDown(key, lastX, lastY); }
  void Release(int key) { window->OnKeyUp(key, lastX, lastY); }
  // std::exchange hands back the collected codes and leaves the list empty, so each Take sees only
  // what arrived since the last one.
  std::vector<uint16_t> Take() { return std::exchange(window->Codes, {}); }

  NotifyWindow* window = nullptr;
  int lastX = 0, lastY = 0;
};

TEST_F(Controls, EnteringThenClickingGivesTheFullSequence) {
  OControl* control = MakeControl(50, 50, true);
  window->AddObject(control);
  Move(60, 55);
  // Entering a focusable control makes it hot, then focused, then hovered, in that order.
  EXPECT_EQ(Take(), (std::vector<uint16_t>{NotifyHotIn, NotifyFocusIn, NotifyHoverIn}));
  Press(plat::VK_LBUTTON);
  Release(plat::VK_LBUTTON);
  EXPECT_EQ(Take(), (std::vector<uint16_t>{NotifyPress, NotifyRelease, NotifyClick}));
  EXPECT_EQ(window->Senders.back(), control);
  // After the release the pressed flag is gone, while hover, focus and hot stay.
  EXPECT_EQ(control->ControlState, StateHover | StateFocus | StateHot);
}

TEST_F(Controls, ReleasingOutsideDoesNotClickAndKeepsTheCaptureUntilTheNextMove) {
  OControl* control = MakeControl(50, 50, false);
  window->AddObject(control);
  Move(60, 55);
  Press(plat::VK_LBUTTON);
  // Discards the enter and press codes so that only the codes of the move out are compared.
  Take();
  Move(10, 10);  // still captured: the control alone hears it
  EXPECT_EQ(Take(), (std::vector<uint16_t>{NotifyHoverOut}));
  EXPECT_EQ(window->HotControl, control);
  Release(plat::VK_LBUTTON);
  EXPECT_EQ(Take(), (std::vector<uint16_t>{NotifyRelease}));
  Move(12, 10);
  EXPECT_EQ(Take(), (std::vector<uint16_t>{NotifyHotOut}));
  EXPECT_EQ(window->HotControl, nullptr);
}

TEST_F(Controls, MovingBackInBeforeReleasingClicks) {
  OControl* control = MakeControl(50, 50, false);
  window->AddObject(control);
  Move(60, 55);
  Press(plat::VK_LBUTTON);
  Move(10, 10);
  // Moving back over the control restores hover, which the release needs in order to click.
  Move(61, 55);
  Take();
  Release(plat::VK_LBUTTON);
  EXPECT_EQ(Take(), (std::vector<uint16_t>{NotifyRelease, NotifyClick}));
}

TEST_F(Controls, EnterClicksOnlyTheFocusedControl) {
  OControl* focused = MakeControl(0, 0, true);
  OControl* hovered = MakeControl(100, 0, false);
  window->AddObject(focused);
  window->AddObject(hovered);
  window->SetFocusControl(focused);
  // The point (110, 5) lies inside the unfocused control at 100..139, so the pointer hovers it and
  // not the focused one.
  Move(110, 5);
  Take();
  Press(plat::VK_RETURN);
  Release(plat::VK_RETURN);
  EXPECT_EQ(Take(), (std::vector<uint16_t>{NotifyKeyPress, NotifyKeyRelease, NotifyClick}));
  EXPECT_EQ(window->Senders.back(), focused);
}

TEST_F(Controls, AnotherCaptureWhileEnterIsHeldReleasesAndClicks) {
  OControl* focused = MakeControl(0, 0, true);
  OControl* other = MakeControl(100, 0, false);
  window->AddObject(focused);
  window->AddObject(other);
  window->SetFocusControl(focused);
  Press(plat::VK_RETURN);
  window->SetHotControl(focused);
  Take();
  // Moving capture away while Enter is down finishes the key on the focused control (release, then
  // click) before the hot change. It keeps only its focus.
  window->SetHotControl(other);
  const std::vector<uint16_t> codes = Take();
  const std::vector<uint16_t> expected{NotifyKeyRelease, NotifyClick, NotifyHotOut, NotifyHotIn};
  EXPECT_EQ(codes, expected);
  EXPECT_EQ(focused->ControlState, StateFocus);
}

TEST_F(Controls, HidingAControlClearsTheWindowsCaptureAndFocusWhoeverHoldsThem) {
  OControl* holder = MakeControl(0, 0, true);
  OControl* hidden = MakeControl(100, 0, false);
  window->AddObject(holder);
  window->AddObject(hidden);
  window->SetFocusControl(holder);
  window->SetHotControl(holder);
  // The hidden control holds neither capture nor focus, yet the window still drops both and the
  // holder's flags fall to zero.
  hidden->SetVisible(false);
  EXPECT_EQ(window->HotControl, nullptr);
  EXPECT_EQ(window->FocusControl, nullptr);
  EXPECT_EQ(holder->ControlState, 0u);
  EXPECT_FALSE(hidden->HitTest(5, 5));
}

TEST_F(Controls, MovingAControlKeepsItsCaptureAndFocusAndRepaintsBothPlaces) {
  OControl* holder = MakeControl(0, 0, true);
  auto* face = new OBitmap;
  face->CreateBlank(40, 20, 24, 0xFF0000);
  face->KeyColour = 0xFFFFFF;
  holder->AddChild(face);
  window->AddObject(holder);
  window->SetFocusControl(holder);
  window->SetHotControl(holder);
  // Painting before the move puts the face on screen at its old place, so the later frame must
  // also clear that place.
  window->Redraw();
  Take();
  holder->MoveTo(100, 50, holder->Offset.Z);
  EXPECT_EQ(window->HotControl, holder);
  EXPECT_EQ(window->FocusControl, holder);
  EXPECT_EQ(holder->ControlState, StateHot | StateFocus);
  EXPECT_TRUE(Take().empty()) << "a move sends no notification";
  window->Redraw();
  const plat::FrameBuffer* screen = headless::ScreenOf(window->Handle);
  auto red = [&](int x, int y) {
    const uint8_t* p = screen->Pixel(x, y);
    // Bytes come in blue, green, red order, so the colour 0xFF0000 reads as 0, 0, 0xFF.
    return p[0] == 0 && p[1] == 0 && p[2] == 0xFF;
  };
  // (110, 60) lies inside the 40x20 face at (100, 50). (10, 10) lies inside its old place at (0,
  // 0).
  EXPECT_TRUE(red(110, 60)) << "shown at the new place";
  EXPECT_FALSE(red(10, 10)) << "gone from the old place";
}

TEST_F(Controls, NotificationsGoToTheEnclosingControlFirst) {
  struct Outer : OControl {
    void Notify(OControl* sender, uint16_t code) override {
      Heard.push_back(code);
      // Passing the code on to the base class lets it reach the window after the outer control has
      // heard it.
      OControl::Notify(sender, code);
    }
    std::vector<uint16_t> Heard;
  };
  auto* outer = new Outer();
  OControl* inner = MakeControl(0, 0, false);
  outer->AddChild(inner);
  window->AddObject(outer);
  window->SetHotControl(inner);
  EXPECT_EQ(outer->Heard, (std::vector<uint16_t>{NotifyHotIn}));
  EXPECT_EQ(Take(), (std::vector<uint16_t>{NotifyHotIn}));
  EXPECT_EQ(window->Senders.back(), inner);
}

TEST_F(Controls, ControlOutsideAWindowReportsItsChangesWhenItJoinsOne) {
  OControl* control = MakeControl(0, 0, true);
  control->OnKeyDown(plat::VK_RETURN, 0, 0);
  control->OnFocusChanged(control);
  // Outside a window, LastState already equals the state, so these changes are recorded silently.
  EXPECT_EQ(control->ControlState, StateKeyDown | StateFocus);
  EXPECT_EQ(control->LastState, control->ControlState);
  window->AddObject(control);
  control->OnKeyUp(plat::VK_RETURN, 0, 0);
  EXPECT_EQ(Take(), (std::vector<uint16_t>{NotifyKeyRelease, NotifyClick}));
}

TEST_F(Controls, HitTestCoversTheSizeFromTheCorner) {
  OControl* control = MakeControl(0, 0, false);
  // The hit area runs from 0 up to the width and height, exclusive: (39, 19) is inside, while 40
  // and -1 are outside.
  EXPECT_TRUE(control->HitTest(0, 0));
  EXPECT_TRUE(control->HitTest(39, 19));
  EXPECT_FALSE(control->HitTest(40, 5));
  EXPECT_FALSE(control->HitTest(-1, 5));
  control->Destroy();
}

TEST_F(Controls, CloneKeepsTheFlagsSoundsAndMembers) {
  OControl* control = MakeControl(0, 0, true);
  control->ClickSound = "wav\\1.wav";
  control->AddChild(new OGroup());
  control->SetPersistent(true);
  OControl* copy = control->Clone();
  EXPECT_TRUE(copy->Focusable);
  EXPECT_EQ(copy->ClickSound, control->ClickSound);
  EXPECT_EQ(copy->ChildCount, 1);
  // The copy's depth is expected to be -1, whatever the original's depth was.
  EXPECT_EQ(copy->Offset.Z, -1);
  copy->Destroy();
  // Destroying the copy must leave the persistent original alive. It is made non-persistent before
  // its own Destroy.
  EXPECT_TRUE(OGraph::IsLive(control));
  control->SetPersistent(false);
  control->Destroy();
}

}  // namespace
