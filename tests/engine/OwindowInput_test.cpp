/*
 * Tests how OWindow turns platform messages and key states into window and control behaviour. It
 * covers scaling of client points, drag-area hit testing, aspect-keeping sizing, tab focus,
 * clipboard chords, mouse capture, characters, closing and key polling. LoggingControl and
 * LoggingWindow keep the base behaviour and record what reaches them. The Input fixture opens a
 * LoggingWindow, makes it active and drains pending messages, so each test starts from a quiet
 * queue. Key presses are simulated by setting headless key state, then either calling the handlers
 * directly or draining the queue.
 */
#include <gtest/gtest.h>

#include <string>

#include "WindowFixture.h"
#include "controls/Ocontrol.h"

namespace {

using plat::HWND;

// A control that keeps the base behaviour and logs what reached it.
class LoggingControl : public OControl {
 public:
  // MoveTo keeps the current Offset.Z, so only X and Y change. Focusable decides whether tabbing
  // can land here.
  LoggingControl(double x, double y, double w, double h, bool focusable) {
    Size = {w, h, 0};
    MoveTo(x, y, Offset.Z);
    Focusable = focusable;
  }
  // Logs the key and the point as given, then passes it to the base handler so the control's
  // normal key handling still runs.
  void OnKeyDown(int key, int x, int y) override {
    Log.push_back("down " + std::to_string(key) + " " + std::to_string(x) + "," +
                  std::to_string(y));
    OControl::OnKeyDown(key, x, y);
  }
  void OnKeyUp(int key, int x, int y) override {
    Log.push_back("up " + std::to_string(key) + " " + std::to_string(x) + "," + std::to_string(y));
    OControl::OnKeyUp(key, x, y);
  }
  // These handlers only log. They replace the base behaviour, so a test can see which clipboard
  // action a chord chose.
  void OnChar(char ch) override { Log.push_back(std::string("char ") + ch); }
  void Copy() override { Log.push_back("copy"); }
  void Cut() override { Log.push_back("cut"); }
  void Paste() override { Log.push_back("paste"); }
  std::vector<std::string> Log;
};

// A window that logs its key events and can refuse to close.
class LoggingWindow : public OWindow {
 public:
  // Records every key-down, mouse buttons included, with the point it carries, before the base
  // handling runs.
  void OnKeyDown(int key, int32_t x, int32_t y) override {
    Keys.push_back({key, x, y});
    OWindow::OnKeyDown(key, x, y);
  }
  // Answers the close request from AllowClose, so a test can refuse a close and later allow it.
  void OnClose(bool& allow) override { allow = AllowClose; }
  struct Key {
    int key, x, y;
    bool operator==(const Key&) const = default;
  };
  std::vector<Key> Keys;
  bool AllowClose = true;
};

class Input : public WindowTest {
 protected:
  // Activation followed by draining leaves the window active, with the messages from opening
  // already handled.
  LoggingWindow* OpenLogging() {
    auto* window = new LoggingWindow();
    window->Open();
    plat::SetActiveWindow(window->Handle);
    headless::DrainMessages();
    return window;
  }
  // Turns a client point into the screen point WM_NCHITTEST expects. ScreenToClient of the outer
  // corner gives that corner's offset from the client origin, which is negative when there is a
  // frame. With outer.left 100 and a 4-pixel frame, origin.x is -4, so the screen x is 104 + x.
  static plat::LPARAM ScreenPoint(OWindow* window, int x, int y) {
    const plat::Rect outer = plat::GetWindowRect(window->Handle);
    const plat::Point origin = plat::ScreenToClient(window->Handle, {outer.left, outer.top});
    return plat::MakeLParam(outer.left - origin.x + x, outer.top - origin.y + y);
  }
};

// An 800 x 600 logical window in a 1600 x 1200 client scales by 2, so a click at (200, 100)
// reaches OnKeyDown as VK_LBUTTON at (100, 50).
TEST_F(Input, StretchedWindowTurnsClientPointsIntoLogicalOnes) {
  NextWidth = 800;
  NextHeight = 600;
  LoggingWindow* window = OpenLogging();
  window->ResizeClient(1600, 1200);
  headless::Click(window->Handle, 200, 100);
  headless::DrainMessages();
  ASSERT_FALSE(window->Keys.empty());
  EXPECT_EQ(window->Keys.front(), (LoggingWindow::Key{plat::VK_LBUTTON, 100, 50}));
}

// The drag area covers (0, 0, 200, 30). (10, 10) is inside it and away from the control, so it
// counts as caption. (60, 10) falls on the control at 50..90. y 30 is just past the area. Dragging
// from (10, 10) to (40, 30) moves the window 30 right and 20 down.
TEST_F(Input, DragAreaDragsOnlyBesideAControl) {
  LoggingWindow* window = OpenLogging();
  window->SetDragArea(0, 0, 200, 30);
  window->AddObject(new LoggingControl(50, 0, 40, 20, false));
  const HWND h = window->Handle;
  EXPECT_EQ(plat::SendMessage(h, plat::WM_NCHITTEST, 0, ScreenPoint(window, 10, 10)),
            plat::HTCAPTION);
  EXPECT_EQ(plat::SendMessage(h, plat::WM_NCHITTEST, 0, ScreenPoint(window, 60, 10)),
            plat::HTCLIENT);
  EXPECT_EQ(plat::SendMessage(h, plat::WM_NCHITTEST, 0, ScreenPoint(window, 10, 30)),
            plat::HTCLIENT);

  const plat::Rect before = plat::GetWindowRect(h);
  headless::MouseDown(h, 1, 10, 10);
  headless::MouseMove(h, 40, 30);
  headless::MouseUp(h, 1, 40, 30);
  const plat::Rect after = plat::GetWindowRect(h);
  EXPECT_EQ(after.left - before.left, 30);
  EXPECT_EQ(after.top - before.top, 20);
}

// One WM_SIZING row: the edge being dragged, the proposed outer rectangle, and the rectangle
// expected after the handler adjusts it in place.
struct SizingCase {
  const char* name;
  plat::WPARAM edge;
  plat::Rect proposed;
  plat::Rect expected;
};

// The logical size is 800 x 600, a 4:3 ratio. A width of 1000 gives a height of 750, and a height
// of 900 gives a width of 1200. The fixed corner decides which sides move: top-left moves the left
// edge to -400, and top-right moves the top edge to -150. A 50 x 50 proposal first grows to 100 x
// 100, then the width follows the height: 100 x 4 / 3 = 133.3, kept as 133.
TEST_F(Input, SizingKeepsTheLogicalAspectRatio) {
  NextWidth = 800;
  NextHeight = 600;
  LoggingWindow* window = OpenLogging();
  const SizingCase cases[] = {
      {"right edge wider", plat::WMSZ_RIGHT, {0, 0, 1000, 600}, {0, 0, 1000, 750}},
      {"bottom edge taller", plat::WMSZ_BOTTOM, {0, 0, 800, 900}, {0, 0, 1200, 900}},
      {"left edge keeps the right", plat::WMSZ_LEFT, {-200, 0, 800, 600}, {-200, 0, 800, 750}},
      {"top-left keeps the bottom-right",
       plat::WMSZ_TOPLEFT,
       {0, -300, 800, 600},
       {-400, -300, 800, 600}},
      {"top-right keeps the bottom-left",
       plat::WMSZ_TOPRIGHT,
       {0, 0, 1000, 600},
       {0, -150, 1000, 600}},
      {"tiny grows to at least 100", plat::WMSZ_BOTTOMRIGHT, {0, 0, 50, 50}, {0, 0, 133, 100}},
  };
  for (const SizingCase& c : cases) {
    plat::Rect r = c.proposed;
    plat::SendMessage(window->Handle, plat::WM_SIZING, c.edge, reinterpret_cast<plat::LPARAM>(&r));
    EXPECT_EQ(r, c.expected) << c.name;
  }
  // A real drag of the right edge leaves the client at 1000 x 750 and gives ScaleY 750 / 600 =
  // 1.25.
  headless::DragEdge(window->Handle, plat::WMSZ_RIGHT, {0, 0, 1000, 600});
  EXPECT_EQ(window->ClientWidth, 1000);
  EXPECT_EQ(window->ClientHeight, 750);
  EXPECT_DOUBLE_EQ(window->ScaleY, 1.25);
}

// A maximise request followed by a maximised WM_SIZE of 1280 x 1024 must leave the client at 200 x
// 100, with no scaling and no scaled buffer.
TEST_F(Input, MaximisingLeavesTheSizeAlone) {
  LoggingWindow* window = OpenLogging();
  const HWND h = window->Handle;
  plat::SendMessage(h, plat::WM_SYSCOMMAND, plat::SC_MAXIMIZE, 0);
  plat::SendMessage(h, plat::WM_SIZE, plat::SIZE_MAXIMIZED, plat::MakeLParam(1280, 1024));
  EXPECT_EQ(plat::GetClientRect(h), (plat::Rect{0, 0, 200, 100}));
  EXPECT_EQ(window->ClientWidth, 200);
  EXPECT_FALSE(window->ScaledMode());
  EXPECT_TRUE(window->ScaledBuffer.Empty());
}

// Three presses of Tab go to first, skip the control that can't take focus, go to last, and then
// reach nullptr instead of wrapping back. Neither control keeps the StateFocus bit at the end.
TEST_F(Input, TabWalksTheFocusableControlsInOrderWithoutWrapping) {
  LoggingWindow* window = OpenLogging();
  auto* first = new LoggingControl(0, 0, 10, 10, true);
  auto* skipped = new LoggingControl(20, 0, 10, 10, false);
  auto* last = new LoggingControl(40, 0, 10, 10, true);
  for (OControl* c : {first, skipped, last}) window->AddObject(c);

  std::vector<OControl*> focus;
  for (int i = 0; i < 3; ++i) {
    headless::PressKey(plat::VK_TAB);
    headless::ReleaseKey(plat::VK_TAB);
    headless::DrainMessages();
    focus.push_back(window->FocusControl);
  }
  EXPECT_EQ(focus, (std::vector<OControl*>{first, last, nullptr}));
  EXPECT_EQ(first->ControlState & StateFocus, 0u);
  EXPECT_EQ(last->ControlState & StateFocus, 0u);
}

// Focus starts on a child. The next control is the one after that child's top-level parent, not a
// sibling inside the parent.
TEST_F(Input, TabFromAMemberContinuesAfterItsTopLevelControl) {
  LoggingWindow* window = OpenLogging();
  auto* outer = new LoggingControl(0, 0, 50, 50, true);
  auto* member = new LoggingControl(0, 0, 10, 10, true);
  outer->AddChild(member);
  auto* next = new LoggingControl(60, 0, 10, 10, true);
  window->AddObject(outer);
  window->AddObject(next);
  window->SetFocusControl(member);
  window->FocusNextControl();
  EXPECT_EQ(window->FocusControl, next);
}

// One chord row: the modifiers held, the key pressed, and the single log entry expected on the
// focused control.
struct ChordCase {
  const char* name;
  std::vector<int> held;
  int key;
  std::string expected;
};

// A window with a caption and a sizing frame (4 around, 19 more on top): the frame is added
// back after the client size is fitted. Expected rectangles worked out from the edge rules.
TEST_F(Input, SizingABorderedWindowByEveryEdgeKeepsTheAspectAndTheFrame) {
  NextWidth = 800;
  NextHeight = 600;
  NextStyle = 4;
  LoggingWindow* window = OpenLogging();
  // The style gives a frame 8 wide in total and 27 tall in total, and the sizing handler must keep
  // that frame outside the fitted client size.
  ASSERT_EQ(window->OuterWidth - window->ClientWidth, 8);
  ASSERT_EQ(window->OuterHeight - window->ClientHeight, 27);
  // In the top case, (100, 0, 908, 727) leaves a client of 800 x 700, which is too tall. The width
  // becomes 700 x 4 / 3 = 933, and the left edge moves to 908 - 8 - 933 = -33. In the left case,
  // client 900 x 600 is wide, so the height becomes 675 and the bottom 100 + 675 + 27 = 802.
  const SizingCase cases[] = {
      {"left: 900 x 600 is wide", plat::WMSZ_LEFT, {0, 100, 908, 727}, {0, 100, 908, 802}},
      {"right", plat::WMSZ_RIGHT, {100, 100, 1108, 727}, {100, 100, 1108, 877}},
      {"top: 800 x 700 is tall", plat::WMSZ_TOP, {100, 0, 908, 727}, {-33, 0, 908, 727}},
      {"top-left", plat::WMSZ_TOPLEFT, {0, 50, 908, 727}, {0, 25, 908, 727}},
      {"top-right", plat::WMSZ_TOPRIGHT, {100, 50, 1008, 727}, {100, 25, 1008, 727}},
      {"bottom", plat::WMSZ_BOTTOM, {100, 100, 908, 827}, {100, 100, 1041, 827}},
      {"bottom-left", plat::WMSZ_BOTTOMLEFT, {0, 100, 908, 827}, {-33, 100, 908, 827}},
      {"bottom-right", plat::WMSZ_BOTTOMRIGHT, {100, 100, 1008, 827}, {100, 100, 1041, 827}},
      {"50 x 60 grows to 100 x 100 first",
       plat::WMSZ_BOTTOMRIGHT,
       {100, 100, 158, 187},
       {100, 100, 241, 227}},
      {"120 x 50 grows to 120 x 100 first",
       plat::WMSZ_BOTTOMRIGHT,
       {100, 100, 228, 177},
       {100, 100, 241, 227}},
  };
  for (const SizingCase& c : cases) {
    plat::Rect r = c.proposed;
    plat::SendMessage(window->Handle, plat::WM_SIZING, c.edge, reinterpret_cast<plat::LPARAM>(&r));
    EXPECT_EQ(r, c.expected) << c.name;
  }
}

TEST_F(Input, DragHitTestTakesTheScaleIntoAccount) {
  NextWidth = 800;
  NextHeight = 600;
  LoggingWindow* window = OpenLogging();
  // The drag area is given in logical coordinates, before the client is resized.
  window->SetDragArea(0, 0, 800, 80);
  // 512 x 384 keeps 4:3, so a client point maps to logical by multiplying by 600 / 384.
  window->ResizeClient(512, 384);
  headless::DrainMessages();
  // Client y 51 is logical 51 x 600 / 384 = 79.7 (in the area); client 52 is 81.25 (not).
  EXPECT_EQ(plat::SendMessage(window->Handle, plat::WM_NCHITTEST, 0, ScreenPoint(window, 300, 51)),
            plat::HTCAPTION);
  EXPECT_EQ(plat::SendMessage(window->Handle, plat::WM_NCHITTEST, 0, ScreenPoint(window, 300, 52)),
            plat::HTCLIENT);
}

// Each case presses the modifiers, then the key, and calls OnKeyDown directly. The modifiers are
// released afterwards so the next case starts clean. A chord yields only its clipboard entry and
// no "down" line, while plain V arrives as an ordinary key-down.
TEST_F(Input, ClipboardChordsReachTheFocusedControl) {
  const ChordCase cases[] = {
      {"ctrl+v", {plat::VK_CONTROL}, 'V', "paste"},
      {"shift+insert", {plat::VK_SHIFT}, plat::VK_INSERT, "paste"},
      {"ctrl+c", {plat::VK_CONTROL}, 'C', "copy"},
      {"ctrl+insert", {plat::VK_CONTROL}, plat::VK_INSERT, "copy"},
      {"ctrl+x", {plat::VK_CONTROL}, 'X', "cut"},
      {"plain v is a key", {}, 'V', "down 86 0,0"},
  };
  LoggingWindow* window = OpenLogging();
  auto* edit = new LoggingControl(0, 0, 10, 10, true);
  window->AddObject(edit);
  window->SetFocusControl(edit);
  for (const ChordCase& c : cases) {
    edit->Log.clear();
    for (int vk : c.held) headless::SetKeyDown(vk, true);
    headless::SetKeyDown(c.key, true);
    window->OnKeyDown(c.key, 0, 0);
    headless::SetKeyDown(c.key, false);
    for (int vk : c.held) headless::SetKeyDown(vk, false);
    EXPECT_EQ(edit->Log, (std::vector<std::string>{c.expected})) << c.name;
  }
}

// The hot control takes the chord even though it can't take focus, and the focused control gets
// nothing.
TEST_F(Input, ClipboardChordsGoToTheCapturingControlBeforeTheFocusedOne) {
  LoggingWindow* window = OpenLogging();
  auto* focused = new LoggingControl(0, 0, 10, 10, true);
  auto* capturing = new LoggingControl(20, 0, 10, 10, false);
  window->AddObject(focused);
  window->AddObject(capturing);
  window->SetFocusControl(focused);
  window->SetHotControl(capturing);
  headless::SetKeyDown(plat::VK_CONTROL, true);
  window->OnKeyDown('V', 0, 0);
  headless::SetKeyDown(plat::VK_CONTROL, false);
  EXPECT_EQ(capturing->Log, (std::vector<std::string>{"paste"}));
  EXPECT_TRUE(focused->Log.empty());
}

// A button release with no hot control is dropped, even though a control has focus. Other key
// releases still reach the focused control.
TEST_F(Input, ButtonReleasesGoOnlyToTheCapturingControl) {
  LoggingWindow* window = OpenLogging();
  auto* focused = new LoggingControl(0, 0, 10, 10, true);
  window->AddObject(focused);
  window->SetFocusControl(focused);
  window->OnKeyUp(plat::VK_LBUTTON, 5, 5);
  EXPECT_TRUE(focused->Log.empty()) << "no control has the capture";
  window->OnKeyUp(plat::VK_SPACE, 5, 5);
  EXPECT_EQ(focused->Log, (std::vector<std::string>{"up 32 5,5"}));
}

// With neither a focused nor a hot control, the chord reaches no control.
TEST_F(Input, ClipboardChordWithoutATargetDoesNothing) {
  LoggingWindow* window = OpenLogging();
  auto* bystander = new LoggingControl(0, 0, 10, 10, true);
  window->AddObject(bystander);
  headless::SetKeyDown(plat::VK_CONTROL, true);
  window->OnKeyDown('V', 0, 0);
  headless::SetKeyDown(plat::VK_CONTROL, false);
  EXPECT_TRUE(bystander->Log.empty());
}

// A press before any control is hot is dropped. Moving over the button makes it hot and gives the
// window the mouse capture. The later press is logged as (10, 5), which is relative to the
// control's corner at (50, 20). When capture is lost, the hot link is cleared and the control's
// state resets to 0.
TEST_F(Input, MouseReachesTheControlUnderItAndItsButtonsTheCapturingOne) {
  LoggingWindow* window = OpenLogging();
  auto* button = new LoggingControl(50, 20, 40, 20, false);
  window->AddObject(button);
  const HWND h = window->Handle;

  headless::MouseDown(h, 1, 10, 10);  // nothing captures yet: the press goes nowhere
  headless::MouseUp(h, 1, 10, 10);
  headless::MouseMove(h, 60, 25);
  headless::DrainMessages();
  EXPECT_TRUE(button->Log.empty());
  EXPECT_EQ(window->HotControl, button);
  EXPECT_EQ(plat::GetCapture(), h);

  headless::MouseDown(h, 1, 60, 25);
  headless::DrainMessages();
  EXPECT_EQ(button->Log, (std::vector<std::string>{"down 1 10,5"}));

  plat::ReleaseCapture();  // the system takes the capture away
  EXPECT_EQ(window->HotControl, nullptr);
  EXPECT_EQ(button->ControlState, 0u);
}

// Removal clears both links, releases the capture, empties Controls and resets the control's
// state. The control itself stays alive, so the test destroys it.
TEST_F(Input, RemovingTheCapturingAndFocusedControlDropsBothLinks) {
  LoggingWindow* window = OpenLogging();
  auto* control = new LoggingControl(0, 0, 10, 10, true);
  window->AddObject(control);
  window->SetFocusControl(control);
  window->SetHotControl(control);
  ASSERT_EQ(plat::GetCapture(), window->Handle);
  window->RemoveObject(control);
  EXPECT_EQ(window->HotControl, nullptr);
  EXPECT_EQ(window->FocusControl, nullptr);
  EXPECT_EQ(plat::GetCapture(), nullptr);
  EXPECT_TRUE(window->Controls.empty());
  EXPECT_EQ(control->ControlState, 0u);
  control->Destroy();
}

// A character sent before any control has focus is dropped. Once focus is set, it is delivered.
TEST_F(Input, CharactersGoToTheFocusedControl) {
  LoggingWindow* window = OpenLogging();
  auto* edit = new LoggingControl(0, 0, 10, 10, true);
  window->AddObject(edit);
  plat::SendMessage(window->Handle, plat::WM_CHAR, 'q', 0);
  EXPECT_TRUE(edit->Log.empty());
  window->SetFocusControl(edit);
  plat::SendMessage(window->Handle, plat::WM_CHAR, 'q', 0);
  EXPECT_EQ(edit->Log, (std::vector<std::string>{"char q"}));
}

// A refused close keeps both the handle and the window's entry in AllWindows. An allowed close
// destroys the handle and removes the entry.
TEST_F(Input, RefusingOnCloseKeepsTheWindow) {
  LoggingWindow* window = OpenLogging();
  window->AllowClose = false;
  const HWND h = window->Handle;
  headless::RequestClose(h);
  headless::DrainMessages();
  EXPECT_TRUE(plat::IsWindow(h));
  EXPECT_EQ(AllWindows, (std::vector<OWindow*>{window}));

  window->AllowClose = true;
  headless::RequestClose(h);
  headless::DrainMessages();
  EXPECT_FALSE(plat::IsWindow(h));
  EXPECT_TRUE(AllWindows.empty());
}

// WM_KILLFOCUS clears HasFocus, and polling while unfocused reads A as 0 even though it is held.
// After WM_SETFOCUS, the poll sets the 0x8000 bit for A.
TEST_F(Input, FocusFlagFollowsTheSystemFocus) {
  LoggingWindow* window = OpenLogging();
  plat::SendMessage(window->Handle, plat::WM_KILLFOCUS, 0, 0);
  EXPECT_FALSE(window->HasFocus);
  headless::SetKeyDown('A', true);
  window->PollKeys();
  EXPECT_EQ(window->KeyState['A'], 0);
  plat::SendMessage(window->Handle, plat::WM_SETFOCUS, 0, 0);
  window->PollKeys();
  EXPECT_NE(window->KeyState['A'] & 0x8000, 0);
}

// The game's tick polls only the keys it reads: those entries follow the keyboard (and the
// focus), every other entry keeps what the last full poll saw.
TEST_F(Input, PollingSomeKeysRefreshesThoseKeysOnly) {
  LoggingWindow* window = OpenLogging();
  headless::SetKeyDown('A', true);
  headless::SetKeyDown('B', true);
  // Of these entries, only 'A' is a key the test reads back.
  const int polled[] = {'A', -1, plat::kVirtualKeyCount};
  // Only A is refreshed, so B still reads 0 although it is held.
  window->PollKeys(polled);
  EXPECT_NE(window->KeyState['A'] & 0x8000, 0);
  EXPECT_EQ(window->KeyState['B'], 0);
  // The full poll records B as down. After both keys are released, the partial poll clears A,
  // while B keeps the down state from the full poll.
  window->PollKeys();
  headless::SetKeyDown('A', false);
  headless::SetKeyDown('B', false);
  window->PollKeys(polled);
  EXPECT_EQ(window->KeyState['A'], 0);
  EXPECT_NE(window->KeyState['B'] & 0x8000, 0);
  headless::SetKeyDown('A', true);
  // With focus lost, the partial poll reads A as up even though it is held.
  plat::SendMessage(window->Handle, plat::WM_KILLFOCUS, 0, 0);
  window->PollKeys(polled);
  EXPECT_EQ(window->KeyState['A'], 0);
}

}  // namespace
