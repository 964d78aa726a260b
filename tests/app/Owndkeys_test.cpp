#include "app/screens/Owndkeys.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "ScreenFixture.h"
#include "ScreenPicture.h"
#include "app/screens/Openers.h"
#include "app/screens/Owndoptions.h"
#include "game/Aballstr.h"
#include "graphics/Otext.h"

namespace {

using Keys = std::array<int, 4>;

class KeysWindow : public ScreenTest {
 protected:
  // The key window as the options window opens it, over the options over the game.
  OWndKeys* OpenKeys() {
    // The game and options are kept in the fixture, so tests can check the options window after
    // the key window has closed.
    game = OpenGame();
    options = OpenOptions(game, &speed, &keys);
    EXPECT_NE(options, nullptr);
    ClickControl(options, ButtonTagged(options, 13));
    // The click returns nothing, so the key window is found by its type among all open windows.
    for (OWindow* window : AllWindows) {
      if (auto* k = dynamic_cast<OWndKeys*>(window)) return k;
    }
    ADD_FAILURE() << "no key window";
    return nullptr;
  }
  static std::vector<std::string> Names(const OWndKeys* window) {
    std::vector<std::string> names;
    for (const OText* text : window->KeyTexts) names.push_back(text->GetText());
    return names;
  }
  // A left click in a row, away from every button.
  static void ClickAt(OWndKeys* window, int y) {
    headless::Click(window->Handle, 300, y);
    headless::DrainMessages();
  }
  static void Press(int key) {
    // The key is released and messages are drained, so the window has handled both before the next
    // input.
    headless::PressKey(key);
    headless::ReleaseKey(key);
    headless::DrainMessages();
  }

  StandInGame* game = nullptr;
  OWndOptions* options = nullptr;
  int speed = 1;
  // Starts as the four arrows, left, right, down and up, as the names in the first test show.
  Keys keys = {37, 39, 40, 38};
};

TEST_F(KeysWindow, ShowsTheFourActionsWithTheirKeys) {
  OWndKeys* window = OpenKeys();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->LogicalWidth, 336);
  EXPECT_EQ(window->LogicalHeight, 530);
  EXPECT_EQ(Names(window),
            (std::vector<std::string>{"Left arrow", "Right arrow", "Down arrow", "Up arrow"}));
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(window->Captions[row].text, OWndKeys::ActionNames[row]);
    ASSERT_FALSE(window->Captions[row].letters.empty());
    // Rows are 75 pixels apart: each caption is at 75 + 75 * row, with its key name 30 pixels
    // below it.
    EXPECT_EQ(window->Captions[row].letters[0]->Position.Y, 75 + 75 * row);
    EXPECT_EQ(window->KeyTexts[row]->Position.X, 50);
    EXPECT_EQ(window->KeyTexts[row]->Position.Y, 105 + 75 * row);
    EXPECT_EQ(window->KeyTexts[row]->Font.Height, 32);
  }
  struct Button {
    int32_t tag;
    int x, y, depth;
  };
  // Default (10) sits 5 pixels higher than OK and Cancel, at depth -1 where the other two have 0.
  for (const Button& b : {Button{15, 25, 400, 0}, {11, 125, 400, 0}, {10, 225, 395, -1}}) {
    OButton* button = ButtonTagged(window, b.tag);
    ASSERT_NE(button, nullptr) << b.tag;
    EXPECT_EQ(button->Position.X, b.x);
    EXPECT_EQ(button->Position.Y, b.y);
    EXPECT_EQ(button->Position.Z, b.depth);
  }
}

// One input to the window: a left click at a y (key 0), a wait of y milliseconds (key -1), or
// a key press, released at once unless held (a held key pressed again is its auto-repeat).
struct Input {
  int key;
  int y;
  bool held = false;
};

constexpr int Wait = -1;

struct CaptureCase {
  const char* what;
  std::vector<Input> inputs;
  Keys keys;
  std::vector<std::string> names;
  bool capturing;
  int capturedRow;
};

class Captures : public KeysWindow, public ::testing::WithParamInterface<CaptureCase> {};

TEST_P(Captures, TheNextKeyOrButtonBecomesTheRowsKey) {
  const CaptureCase& c = GetParam();
  OWndKeys* window = OpenKeys();
  ASSERT_NE(window, nullptr);
  for (const Input& in : c.inputs) {
    if (in.key == 0) {
      ClickAt(window, in.y);
    } else if (in.key == Wait) {
      headless::Advance(static_cast<uint32_t>(in.y));
    } else if (in.held) {
      headless::PressKey(in.key);
      headless::DrainMessages();
    } else {
      Press(in.key);
    }
  }
  EXPECT_EQ(keys, c.keys);
  EXPECT_EQ(Names(window), c.names);
  // CapturedRow is only checked while capturing.
  EXPECT_EQ(window->Capturing, c.capturing);
  if (c.capturing) {
    EXPECT_EQ(window->CapturedRow, c.capturedRow);
  }
}

// Clicks at 100, 160 or 180, 250 and 330 fall in rows 0 to 3, and 369 is still in row 3. Clicks at
// 69 and 370 start nothing, so the later key changes no binding. In left_button, the second click
// 600 ms later is bound as code 1, "Left Button". The keys Enter, Pause, P and F1 are refused, and
// the row stays empty and waiting.
INSTANTIATE_TEST_SUITE_P(
    Cases, Captures,
    ::testing::Values(CaptureCase{"duplicate_hands_on",
                                  {{0, 100}, {38, 0}},
                                  {38, 39, 40, 38},
                                  {"Up arrow", "Right arrow", "Down arrow", ""},
                                  true,
                                  3},
                      CaptureCase{"duplicate_then_new_key",
                                  {{0, 100}, {38, 0}, {'W', 0}},
                                  {38, 39, 40, 'W'},
                                  {"Up arrow", "Right arrow", "Down arrow", "W"},
                                  false,
                                  0},
                      CaptureCase{"left_button",
                                  {{0, 160}, {Wait, 600}, {0, 160}},
                                  {37, 1, 40, 38},
                                  {"Left arrow", "Left Button", "Down arrow", "Up arrow"},
                                  false,
                                  0},
                      // The click that starts the waiting is never the binding.
                      CaptureCase{"double_click_binds_nothing",
                                  {{0, 160}, {Wait, 200}, {0, 160}},
                                  {37, 39, 40, 38},
                                  {"Left arrow", "", "Down arrow", "Up arrow"},
                                  true,
                                  1},
                      // The held key's repeats do not hand the row back and forth.
                      CaptureCase{"held_key_repeats_bind_nothing",
                                  {{0, 100}, {38, 0, true}, {38, 0, true}},
                                  {38, 39, 40, 38},
                                  {"Up arrow", "Right arrow", "Down arrow", ""},
                                  true,
                                  3},
                      CaptureCase{"letter",
                                  {{0, 250}, {'A', 0}},
                                  {37, 39, 'A', 38},
                                  {"Left arrow", "Right arrow", "A", "Up arrow"},
                                  false,
                                  0},
                      CaptureCase{"enter_pause_p_f1_not_captured",
                                  {{0, 250}, {13, 0}, {19, 0}, {'P', 0}, {112, 0}},
                                  {37, 39, 40, 38},
                                  {"Left arrow", "Right arrow", "", "Up arrow"},
                                  true,
                                  2},
                      CaptureCase{"last_row_ends_above_370",
                                  {{0, 369}, {'Z', 0}},
                                  {37, 39, 40, 'Z'},
                                  {"Left arrow", "Right arrow", "Down arrow", "Z"},
                                  false,
                                  0},
                      CaptureCase{"y_370_starts_nothing",
                                  {{0, 370}, {'Z', 0}},
                                  {37, 39, 40, 38},
                                  {"Left arrow", "Right arrow", "Down arrow", "Up arrow"},
                                  false,
                                  0},
                      CaptureCase{"above_the_rows_nothing",
                                  {{0, 69}, {'Z', 0}},
                                  {37, 39, 40, 38},
                                  {"Left arrow", "Right arrow", "Down arrow", "Up arrow"},
                                  false,
                                  0}),
    [](const auto& info) { return std::string(info.param.what); });

// Three rows are captured before Cancel, and all of them return, not only the last capture.
TEST_F(KeysWindow, CancelAfterSeveralCapturesRestoresAllFour) {
  OWndKeys* window = OpenKeys();
  ASSERT_NE(window, nullptr);
  ClickAt(window, 100);
  Press('Q');
  ClickAt(window, 180);
  Press('W');
  ClickAt(window, 330);
  Press(plat::VK_SPACE);
  // The space key is stored as code 32.
  ASSERT_EQ(keys, (Keys{'Q', 'W', 40, 32}));
  ClickControl(window, ButtonTagged(window, 11));
  EXPECT_FALSE(IsOpen(window));
  EXPECT_EQ(keys, (Keys{37, 39, 40, 38}));
  EXPECT_TRUE(IsOpen(options)) << "the options stay open";
}

TEST_F(KeysWindow, OkKeepsTheCapturesAndCancelOfTheOptionsKeepsThemToo) {
  OWndKeys* window = OpenKeys();
  ASSERT_NE(window, nullptr);
  ClickAt(window, 100);
  Press('Q');
  ClickControl(window, ButtonTagged(window, 15));
  EXPECT_FALSE(IsOpen(window));
  // Cancel in the options window does not undo what the key window's OK already wrote to keys.
  ClickControl(options, ButtonTagged(options, 11));
  EXPECT_FALSE(IsOpen(options));
  EXPECT_EQ(keys, (Keys{'Q', 39, 40, 38}));
}

TEST_F(KeysWindow, ACloseFromOutsideCountsAsCancel) {
  OWndKeys* window = OpenKeys();
  ASSERT_NE(window, nullptr);
  ClickAt(window, 100);
  Press('Q');
  // The close arrives from outside the window's buttons; Run gives it time to be handled.
  headless::RequestClose(window->Handle);
  Run(50);
  EXPECT_FALSE(IsOpen(window));
  EXPECT_EQ(keys, (Keys{37, 39, 40, 38}));
}

TEST_F(KeysWindow, DefaultPutsBackTheArrowsAndStaysOpen) {
  // Starting from non-arrow keys shows that Default sets the arrows rather than putting back the
  // keys the window opened with.
  keys = {'A', 'D', 'S', 'W'};
  OWndKeys* window = OpenKeys();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(Names(window), (std::vector<std::string>{"A", "D", "S", "W"}));
  ClickControl(window, ButtonTagged(window, 10));
  EXPECT_TRUE(IsOpen(window));
  EXPECT_EQ(keys, (Keys{37, 39, 40, 38}));
  EXPECT_EQ(Names(window),
            (std::vector<std::string>{"Left arrow", "Right arrow", "Down arrow", "Up arrow"}));
}

TEST_F(KeysWindow, TheCapturedCaptionFadesAndSnapsBack) {
  OWndKeys* window = OpenKeys();
  ASSERT_NE(window, nullptr);
  // Row 2 starts capturing, and its caption's transparency is sampled once per tick for 70 ticks.
  ClickAt(window, 250);
  std::vector<int32_t> levels = {window->Captions[2].GetTransparency()};
  for (int i = 0; i < 70; ++i) {
    Run(20);  // one tick at 50 per second
    levels.push_back(window->Captions[2].GetTransparency());
  }
  int snaps = 0;
  for (size_t i = 1; i < levels.size(); ++i) {
    const int32_t step = levels[i] - levels[i - 1];
    // A drop from 255 to 0 is the only jump allowed; every other change must be 0 or +5. From 0 it
    // takes 51 steps of 5 to reach 255.
    if (levels[i] == 0 && levels[i - 1] == 255) {
      ++snaps;
    } else {
      EXPECT_TRUE(step == 0 || step == 5) << i << ": " << levels[i - 1] << " -> " << levels[i];
    }
  }
  EXPECT_EQ(snaps, 1) << "255 is reached after 51 steps and the 52nd gives 0";
  Press('A');
  // A capture ends the fade and leaves the caption at 0, fully opaque.
  EXPECT_EQ(window->Captions[2].GetTransparency(), 0);
}

struct NameCase {
  int code;
  const char* name;
};

// Codes in the table get its names, and 106 and 108 share one name. Any other code is named by the
// character of its low byte, so 0x141 gives the same name as 'A' (0x41).
TEST(KeyNames, TableNamesAndTheLowByteOtherwise) {
  for (const NameCase& c : std::vector<NameCase>{{37, "Left arrow"},
                                                 {96, "NumPad 0"},
                                                 {105, "NumPad 9"},
                                                 {106, "Num Pad *"},
                                                 {108, "Num Pad *"},
                                                 {12, "Num Pad 5"},
                                                 {112, "F1"},
                                                 {135, "F24"},
                                                 {220, "\\"},
                                                 {222, "'"},
                                                 {4, "Middle Button"},
                                                 {'A', "A"},
                                                 {'7', "7"},
                                                 {0x141, "A"}}) {
    EXPECT_EQ(OWndKeys::KeyName(c.code), c.name) << c.code;
  }
}

TEST_F(KeysWindow, Picture) {
  // Code 1 is the left mouse button, shown in its row like any key.
  keys = {37, 39, 'A', 1};
  OWndKeys* window = OpenKeys();
  ASSERT_NE(window, nullptr);
  Run(100);
  // After 100 ms of frames, the window must match the stored "keys" picture.
  ExpectScreenMatchesGolden(window, "keys");
}

}  // namespace
