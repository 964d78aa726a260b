/*
 * Exercises the options window opened over a StandInGame. OpenOptions is handed the fixture's
 * speed and key array, so tests read those values back directly. The checks cover layout, the
 * sound, saving and effects switches with their globals, and the skill boxes acting on
 * game->skillLevel. They also cover the five-cell speed bar, set by a key or left click under the
 * pointer, and how OK, Cancel and an outside close keep or restore all of these. On OK, a skill
 * change either restarts a game that has no points or leaves a pending skillToRestore and wakes
 * the game. Further cases check the key window, golden pictures and hit-testing at zoom steps.
 */
#include "app/screens/Owndoptions.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "ScreenFixture.h"
#include "ScreenPicture.h"
#include "app/screens/Openers.h"
#include "app/screens/Owndkeys.h"
#include "controls/Ocheckbox.h"
#include "game/Atetrisball.h"
#include "graphics/Otext.h"

namespace {

class OptionsWindow : public ScreenTest {
 protected:
  // Fixes known starting globals: OptionsLeaving expects SoundOn to end true and the other two
  // false unless OK keeps the clicks.
  void SetUp() override {
    ScreenTest::SetUp();
    SoundOn = true;
    SaveGameOn = false;
    EffectsOn = false;
  }
  OWndOptions* OpenOver(StandInGame* game) {
    // speed and keys are passed by address, so changes the window makes show up in the fixture's
    // fields.
    OWndOptions* options = OpenOptions(game, &speed, &keys);
    EXPECT_NE(options, nullptr);
    return options;
  }
  // A key pressed with the pointer at (x, y) of the window.
  static void KeyAt(OWindow* window, int x, int y, int key = 'A') {
    // The speed bar acts on a key by the pointer's position, so the move must come before the
    // press.
    headless::MouseMove(window->Handle, x, y);
    headless::PressKey(key);
    headless::ReleaseKey(key);
    headless::DrainMessages();
  }
  static int ShownBalls(const OWndOptions* options) {
    int shown = 0;
    // A speed of n shows n balls, so counting the visible ones gives the speed shown.
    for (const ATetrisBall* ball : options->SpeedBalls) shown += ball->Visible ? 1 : 0;
    return shown;
  }

  int speed = 1;
  // 37, 39, 40 and 38 are the virtual-key codes of the left, right, down and up arrows.
  std::array<int, 4> keys = {37, 39, 40, 38};
};

TEST_F(OptionsWindow, SwitchesShowTheOptionsAndTheBoxTheLevel) {
  StandInGame* game = OpenGame();
  game->skillLevel = 2;
  speed = 3;
  OWndOptions* options = OpenOver(game);
  EXPECT_EQ(options->LogicalWidth, 336);
  EXPECT_EQ(options->LogicalHeight, 530);
  EXPECT_EQ(options->SoundSwitch->GetState(), 1);
  EXPECT_EQ(options->SavingSwitch->GetState(), 0);
  EXPECT_EQ(options->EffectsSwitch->GetState(), 0);
  // Stacked 5 pixels apart from (70, 65).
  EXPECT_EQ(options->SoundSwitch->Position.X, 70);
  EXPECT_EQ(options->SoundSwitch->Position.Y, 65);
  EXPECT_EQ(options->SavingSwitch->Position.Y, 65 + options->SoundSwitch->Size.H + 5);
  EXPECT_EQ(options->EffectsSwitch->Position.Y,
            options->SavingSwitch->Position.Y + options->SavingSwitch->Size.H + 5);
  for (int level = 0; level < 3; ++level) {
    // Skill boxes are 40 pixels apart from y 315, and only the game's current level is ticked.
    EXPECT_EQ(options->SkillBoxes[level]->Position.Y, 315 + 40 * level);
    EXPECT_EQ(options->SkillBoxes[level]->GetState(), level == 2 ? 1 : 0);
  }
  // With speed 3, three balls show and the marker sits on the next socket, at x = 100 + 25 * 3 =
  // 175; the fifth socket is at 200.
  EXPECT_EQ(ShownBalls(options), 3);
  EXPECT_EQ(options->SpeedBalls[4]->Position.X, 200);
  EXPECT_EQ(options->SpeedMarker->Position.X, 175);
  EXPECT_EQ(options->SpeedMarker->Position.Y, 225);
  EXPECT_TRUE(options->SpeedMarker->Visible);
}

// The colour of the window's frame buffer at (x, y), 0x00RRGGBB.
uint32_t PixelAt(const OWindow* window, int x, int y) {
  const uint8_t* p = window->FrameBuffer.Pixel(x, y);
  // The buffer stores blue, green and red in that byte order, so p[2] is red.
  return uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
}

int ColourDistance(uint32_t a, uint32_t b) {
  int d = 0;
  // Sums the absolute per-channel differences: 0 for equal colours and at most 3 * 255 = 765.
  for (int shift : {0, 8, 16}) d += std::abs(int(a >> shift & 255) - int(b >> shift & 255));
  return d;
}

TEST_F(OptionsWindow, TheSpeedBarShowsRealBallsAndADistinctMarker) {
  StandInGame* game = OpenGame();
  speed = 3;
  OWndOptions* options = OpenOver(game);
  Run(100);
  // Redrawn after the run so the frame buffer holds what the window currently shows.
  options->Redraw(true);
  for (const ATetrisBall* ball : options->SpeedBalls) {
    ASSERT_NE(ball->CurrentChild(), nullptr);
    EXPECT_GE(ball->CurrentChild()->Size.W, 12);
    EXPECT_GE(ball->CurrentChild()->Size.H, 12);
  }
  ASSERT_NE(options->SpeedMarker->CurrentChild(), nullptr);
  EXPECT_GE(options->SpeedMarker->CurrentChild()->Size.W, 12);
  // The middle of each socket (25 pixels apart from x 116, at y 241): three bar balls alike, the
  // marker in another colour, the last socket empty.
  uint32_t middle[5];
  // Socket middles fall at x 116, 141, 166, 191 and 216. With speed 3, sockets 0 to 2 hold balls,
  // socket 3 the marker and socket 4 nothing.
  for (int i = 0; i < 5; ++i) middle[i] = PixelAt(options, 116 + 25 * i, 241);
  EXPECT_LT(ColourDistance(middle[0], middle[1]), 30);
  EXPECT_LT(ColourDistance(middle[0], middle[2]), 30);
  EXPECT_GT(ColourDistance(middle[3], middle[0]), 120) << "the marker stands out from the bar";
  EXPECT_GT(ColourDistance(middle[4], middle[0]), 120) << "an empty socket is not a ball";
  EXPECT_GT(ColourDistance(middle[4], middle[3]), 120);
  // A bar ball covers at least 12 pixels of its row: what differs from the empty socket there.
  int covered = 0;
  // Compares each pixel of the first socket, x 100 to 131, with the pixel 100 to the right in the
  // empty fifth socket; a difference over 60 counts as covered.
  for (int x = 100; x < 132; ++x) {
    covered += ColourDistance(PixelAt(options, x, 241), PixelAt(options, x + 100, 241)) > 60;
  }
  EXPECT_GE(covered, 12);
}

struct GameCodeCase {
  int8_t code;
  bool keysButton;
};

class KeysButton : public OptionsWindow, public ::testing::WithParamInterface<GameCodeCase> {};

TEST_P(KeysButton, OnlyWhileAGameTypeIsChosen) {
  GameCode = GetParam().code;
  OWndOptions* options = OpenOver(OpenGame());
  // Tag 13 is the keys button; in the table below it exists only for game codes 4, 5 and 6.
  OButton* button = ButtonTagged(options, 13);
  EXPECT_EQ(button != nullptr, GetParam().keysButton);
  if (button != nullptr) {
    EXPECT_EQ(button->Position.X, 127);
    EXPECT_EQ(button->Position.Y, 435);
  }
}

INSTANTIATE_TEST_SUITE_P(Codes, KeysButton,
                         ::testing::Values(GameCodeCase{-1, false}, GameCodeCase{0, false},
                                           GameCodeCase{4, true}, GameCodeCase{5, true},
                                           GameCodeCase{6, true}, GameCodeCase{7, false}));

TEST_F(OptionsWindow, SwitchesActAtOnce) {
  OWndOptions* options = OpenOver(OpenGame());
  // Each switch click flips its global at once, before any OK.
  ClickControl(options, options->SoundSwitch);
  ClickControl(options, options->SavingSwitch);
  EXPECT_FALSE(SoundOn);
  EXPECT_TRUE(SaveGameOn);
  EXPECT_EQ(options->SoundSwitch->GetState(), 0);
  EXPECT_EQ(options->SavingSwitch->GetState(), 1);
  ClickControl(options, options->SoundSwitch);
  EXPECT_TRUE(SoundOn);
}

struct SkillClick {
  const char* what;
  int current;
  int clicked;
};

class SkillBoxes : public OptionsWindow, public ::testing::WithParamInterface<SkillClick> {};

TEST_P(SkillBoxes, ActAsRadioButtons) {
  const SkillClick c = GetParam();
  StandInGame* game = OpenGame();
  game->skillLevel = c.current;
  OWndOptions* options = OpenOver(game);
  // Clicking the box already ticked keeps it ticked, and any click unticks the other boxes.
  ClickControl(options, options->SkillBoxes[c.clicked]);
  EXPECT_EQ(game->skillLevel, c.clicked);
  for (int level = 0; level < 3; ++level) {
    EXPECT_EQ(options->SkillBoxes[level]->GetState(), level == c.clicked ? 1 : 0) << level;
  }
}

INSTANTIATE_TEST_SUITE_P(Clicks, SkillBoxes,
                         ::testing::Values(SkillClick{"other", 0, 2}, SkillClick{"current", 1, 1},
                                           SkillClick{"back", 2, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

struct SpeedKey {
  int x, y;
  int speed;  // expected afterwards; the game starts at 1
};

class SpeedBar : public OptionsWindow, public ::testing::WithParamInterface<SpeedKey> {};

TEST_P(SpeedBar, AnyKeyOverACellSetsThatSpeed) {
  const SpeedKey k = GetParam();
  OWndOptions* options = OpenOver(OpenGame());
  KeyAt(options, k.x, k.y);
  EXPECT_EQ(speed, k.speed);
  EXPECT_EQ(ShownBalls(options), k.speed);
  EXPECT_EQ(options->SpeedMarker->Position.X, 100 + 25 * k.speed);
}

// Cells are 25 pixels wide from x 100, so (160 - 100) / 25 = 2.4 gives cell 2. The bar answers for
// x 101 to 224 and y 226 to 249; outside it the speed stays 1.
INSTANTIATE_TEST_SUITE_P(Cells, SpeedBar,
                         ::testing::Values(SpeedKey{160, 237, 2},  // the third cell
                                           SpeedKey{101, 226, 0}, SpeedKey{224, 249, 4},
                                           SpeedKey{100, 237, 1},  // the bar's edges are outside
                                           SpeedKey{225, 237, 1}, SpeedKey{160, 225, 1},
                                           SpeedKey{160, 250, 1}));

TEST_F(OptionsWindow, ALeftClickOnTheBarSetsTheSpeedToo) {
  OWndOptions* options = OpenOver(OpenGame());
  // (210 - 100) / 25 = 4.4 falls in the fifth cell, giving speed 4.
  headless::Click(options->Handle, 210, 240);
  headless::DrainMessages();
  EXPECT_EQ(speed, 4);
}

struct Leaving {
  const char* what;
  int32_t tag;  // 0: closed from outside
  bool keeps;
};

class OptionsLeaving : public OptionsWindow, public ::testing::WithParamInterface<Leaving> {};

TEST_P(OptionsLeaving, CancelOrCloseRestoreSwitchesSpeedAndLevelOkKeepsThem) {
  const Leaving l = GetParam();
  StandInGame* game = OpenGame();
  game->skillLevel = 0;
  game->score = 10;  // points: a level change is a question for the game, not a restart
  OWndOptions* options = OpenOver(game);
  ClickControl(options, options->SoundSwitch);
  ClickControl(options, options->SavingSwitch);
  ClickControl(options, options->EffectsSwitch);
  ClickControl(options, options->SkillBoxes[2]);
  // With the pointer at (210, 240), the key sets speed 4, as the left click does in the test
  // above.
  KeyAt(options, 210, 240);
  ASSERT_EQ(speed, 4);
  // Tag 0 stands for a close request from outside rather than a button.
  if (l.tag == 0) {
    headless::RequestClose(options->Handle);
    Run(50);
  } else {
    ClickControl(options, ButtonTagged(options, l.tag));
  }
  EXPECT_FALSE(IsOpen(options));
  EXPECT_FALSE(game->PauseMode);
  EXPECT_EQ(SoundOn, !l.keeps);
  EXPECT_EQ(SaveGameOn, l.keeps);
  EXPECT_EQ(EffectsOn, l.keeps);
  EXPECT_EQ(game->skillLevel, l.keeps ? 2 : 0);
  EXPECT_EQ(speed, l.keeps ? 4 : 1);
  // Even OK with a level change leaves Restarts at 0, because the game has points.
  EXPECT_EQ(game->Restarts, 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, OptionsLeaving,
                         ::testing::Values(Leaving{"ok", 15, true}, Leaving{"cancel", 11, false},
                                           Leaving{"closed", 0, false}),
                         [](const auto& info) { return std::string(info.param.what); });

struct LevelChange {
  const char* what;
  int score;
  int newLevel;
  int restarts;
  int skillToRestore;  // old level + 1 when the game is to ask
  int wakeUps;
};

class LevelChanges : public OptionsWindow, public ::testing::WithParamInterface<LevelChange> {};

TEST_P(LevelChanges, RestartAtOnceWithoutPointsAskAfterPoints) {
  const LevelChange c = GetParam();
  StandInGame* game = OpenGame();
  game->skillLevel = 1;
  game->score = c.score;
  OWndOptions* options = OpenOver(game);
  ClickControl(options, options->SkillBoxes[c.newLevel]);
  ClickControl(options, ButtonTagged(options, 15));
  EXPECT_FALSE(IsOpen(options));
  EXPECT_EQ(game->skillLevel, c.newLevel);
  EXPECT_EQ(game->Restarts, c.restarts);
  // With points, the pending level is stored as old level + 1 (here 2), so 0 means none; the game
  // is woken to ask.
  EXPECT_EQ(game->skillToRestore, c.skillToRestore);
  EXPECT_EQ(game->WakeUps, c.wakeUps);
  if (c.wakeUps > 0) {
    EXPECT_EQ(game->WindowsAtWakeUp, 1u) << "the options window is gone when the game asks";
  }
}

// Without points, the change to level 2 restarts once. With 30 points, the change to 0 restarts
// nothing, stores 1 + 1 = 2 and wakes the game once. Keeping the same level does neither.
INSTANTIATE_TEST_SUITE_P(Cases, LevelChanges,
                         ::testing::Values(LevelChange{"no_points", 0, 2, 1, 0, 0},
                                           LevelChange{"points", 30, 0, 0, 2, 1},
                                           LevelChange{"same_level", 30, 1, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(OptionsWindow, KeysButtonOpensTheKeyWindowOverTheOptions) {
  OWndOptions* options = OpenOver(OpenGame());
  ClickControl(options, ButtonTagged(options, 13));
  OWndKeys* keyWindow = nullptr;
  for (OWindow* window : AllWindows) {
    if (auto* k = dynamic_cast<OWndKeys*>(window)) keyWindow = k;
  }
  ASSERT_NE(keyWindow, nullptr);
  // The key window is owned by the options window, which is disabled while the key window is open.
  EXPECT_EQ(keyWindow->MainWindow, options);
  EXPECT_FALSE(plat::IsWindowEnabled(options->Handle));
  // keys[0] is 37, shown by its name.
  EXPECT_EQ(keyWindow->KeyTexts[0]->GetText(), "Left arrow");
}

TEST_F(OptionsWindow, Picture) {
  StandInGame* game = OpenGame();
  game->skillLevel = 1;
  speed = 2;
  OWndOptions* options = OpenOver(game);
  Run(100);
  ExpectScreenMatchesGolden(options, "options");
}

// The options over a game at a zoom step: x1.5 and x2.
class ZoomedOptions : public OptionsWindow, public ::testing::WithParamInterface<int> {
 protected:
  OWndOptions* OpenZoomed() {
    headless::SetScreenSize(3840, 2160);
    ZoomWidth = GetParam();
    StandInGame* game = OpenGame();
    game->skillLevel = 1;
    speed = 2;
    OWndOptions* options = OpenOver(game);
    const plat::Rect client = plat::GetClientRect(options->Handle);
    // Client size scales as logical size * step / 800 with integer division.
    EXPECT_EQ(client.Width(), OWndOptions::Width * GetParam() / 800);
    EXPECT_EQ(client.Height(), OWndOptions::Height * GetParam() / 800);
    return options;
  }
};

TEST_P(ZoomedOptions, AClickAtTheMiddleOfEachControlReachesIt) {
  OWndOptions* options = OpenZoomed();
  const std::vector<OControl*> controls = options->Controls;
  int reached = 0;
  for (OControl* control : controls) {
    if (!control->Visible) continue;
    const plat::Point p = testsupport::ClientMiddle(options, control);
    // The first move lets go of a control still hot from the last press.
    headless::MouseMove(options->Handle, p.x - 1, p.y);
    headless::MouseMove(options->Handle, p.x, p.y);
    headless::MouseDown(options->Handle, 1, p.x, p.y);
    headless::DrainMessages();
    // A switch takes the press with the look it shows, a control of its own.
    const OGraph* hot = options->HotControl;
    const bool here = hot == control || (hot != nullptr && hot->LiveParent() == control);
    EXPECT_TRUE(here) << "the control at " << control->Position.X << "," << control->Position.Y;
    reached += here ? 1 : 0;
    // Let go in the empty top corner: the press comes to nothing.
    headless::MouseMove(options->Handle, 2, 2);
    headless::MouseUp(options->Handle, 1, 2, 2);
    headless::DrainMessages();
  }
  // The count must equal the whole control list, so a hidden control would also fail; at least
  // five are expected.
  EXPECT_GE(reached, 5);
  EXPECT_EQ(reached, static_cast<int>(controls.size()));
  EXPECT_TRUE(IsOpen(options));
}

TEST_P(ZoomedOptions, SpeedCellsAnswerAtTheScaledPlace) {
  OWndOptions* options = OpenZoomed();
  // Inside the speed bar's fifth cell (speed 4), at the window's scale.
  const double cellX = OWndOptions::SpeedX + 4.5 * OWndOptions::SpeedCell;
  // Logical coordinates times the window's scale give client pixels, and the cast truncates.
  const int x = static_cast<int>(cellX * options->ScaleX);
  const int y = static_cast<int>((OWndOptions::SpeedY + 2) * options->ScaleY);
  KeyAt(options, x, y);
  EXPECT_EQ(speed, 4);
  EXPECT_EQ(ShownBalls(options), 4);
}

TEST_P(ZoomedOptions, Picture) {
  OWndOptions* options = OpenZoomed();
  Run(100);
  options->Redraw(true);
  ExpectMatchesGolden(options->DrawBuffer(),
                      "tests/app/golden/options_" + std::to_string(GetParam()) + ".png", 12, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Steps, ZoomedOptions, ::testing::Values(1200, 1600));

}  // namespace
