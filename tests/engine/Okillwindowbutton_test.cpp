/*
 * Drives dialogs built on OKillWindowButton through a headless platform and checks several things:
 * the frame pieces and dimming picture added on Open, buttons that burst into OKillBall shards and
 * run their command after a delay, pause mode, per-window frame pacing, zoom steps from
 * OZoom::Step, zoom click areas and keys, the maker's area, the system-command filter and rendered
 * pictures. The Dialog fixture loads templates once per suite and resets the engine and the
 * globals before each test. TestDialog records every command, with the sender's transparency at
 * that moment, and every tick time. Press and Release send mouse input and then drain messages, so
 * each effect is visible as soon as they return.
 */
#include "engine/Okillwindowbutton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/AppSettings.h"
#include "app/Globals.h"
#include "app/Random.h"
#include "app/Templates.h"
#include "controls/Astringb.h"
#include "controls/Obutton.h"
#include "engine/EngineGlobals.h"
#include "engine/platform/headless/Headless.h"
#include "game/Aballstr.h"
#include "game/Okillball.h"
#include "graphics/Obitmap.h"
#include "support/EngineReset.h"

namespace {

// One OnCommand call. transparency is copied at that moment so tests can tell whether the button
// was already back when its command ran.
struct Command {
  OControl* sender;
  uint16_t code;
  uint32_t time;
  int transparency;
};

// A screen that records its commands and the times it was ticked.
class TestDialog : public OKillWindowButton {
 public:
  using OKillWindowButton::OKillWindowButton;
  // Records the command with the current platform time and does not forward it to the base class.
  void OnCommand(OControl* sender, uint16_t code) override {
    Commands.push_back({sender, code, plat::TimeMs(), sender->Transparency});
  }
  // Forwards to the base Tick after recording, so the dialog still runs its frame work.
  void Tick(uint32_t now) override {
    Ticks.push_back(now);
    OKillWindowButton::Tick(now);
  }
  std::vector<Command> Commands;
  std::vector<uint32_t> Ticks;
};

// Dialogs built from the generated templates (clp/ and wav/ beside the test program).
class Dialog : public ::testing::Test {
 protected:
  // Templates are shared by every test in the suite and freed once at its end.
  static void SetUpTestSuite() { LoadTemplates(); }
  static void TearDownTestSuite() { FreeTemplates(); }

  // The engine is reset first and the globals set after it. Every test then starts from a 1600 x
  // 1200 screen, effects and sound on, no game code and random seed 2024, so shard counts and
  // positions repeat from run to run.
  void SetUp() override {
    testsupport::FreshEngine();
    headless::SetScreenSize(1600, 1200);
    NextBackground = 0x00FFCCCC;
    NextStyle = 3;
    EffectsOn = true;
    SoundOn = true;
    GameCode = -1;
    SeedRandom(2024);
  }

  // Effects and game code are restored because several tests change them.
  void TearDown() override {
    testsupport::CloseAllWindows();
    EffectsOn = true;
    GameCode = -1;
  }

  // The size goes through NextWidth and NextHeight, which must be set before construction. The
  // dialog is then made active so that key presses reach it.
  TestDialog* OpenDialog(int w, int h, TestDialog* owner = nullptr) {
    NextWidth = w;
    NextHeight = h;
    auto* dialog = new TestDialog(owner);
    EXPECT_FALSE(dialog->Failed);
    dialog->Open();
    plat::SetActiveWindow(dialog->Handle);
    return dialog;
  }

  // Cloning keeps the shared prototype unchanged. The tag decides the behaviour: below 10 there is
  // no burst or command, and tags in the twenties make small bursts of colour tag minus 20.
  OButton* AddButton(TestDialog* dialog, int prototype, double x, double y, int tag) {
    OButton* button = ButtonPrototypes[prototype]->Clone();
    button->MoveTo(x, y, 0);
    button->Tag = tag;
    dialog->AddObject(button);
    return button;
  }

  // Keeps the window's objects in their Objects order, so index k is the k-th shard added.
  static std::vector<OKillBall*> Shards(OWindow* window) {
    std::vector<OKillBall*> shards;
    for (OGraph* object : window->Objects) {
      if (auto* shard = dynamic_cast<OKillBall*>(object)) shards.push_back(shard);
    }
    return shards;
  }

  // A sound is identified by the byte length of its data, so any played sound of the same length
  // as Sounds[n] counts too.
  static size_t SoundsNumbered(int n) {
    size_t count = 0;
    for (const auto& s : headless::SoundsPlayed()) count += s.bytes == Sounds[n].size();
    return count;
  }

  // The pointer moves there first and button 1 goes down there. Draining delivers both messages
  // before returning.
  static void Press(TestDialog* d, int x, int y) {
    headless::MouseMove(d->Handle, x, y);
    headless::MouseDown(d->Handle, 1, x, y);
    headless::DrainMessages();
  }
  static void Release(TestDialog* d, int x, int y) {
    headless::MouseUp(d->Handle, 1, x, y);
    headless::DrainMessages();
  }

  // Ticks the frame passes until the dialog has run a command or `limitMs` has gone.
  static void RunUntilCommand(TestDialog* d, uint32_t limitMs) {
    // Steps in 10 ms and stops once a command is recorded, so the command's time is within one
    // step of the tick that ran it; a limit of 2000 allows at most 200 steps.
    for (uint32_t waited = 0; waited < limitMs && d->Commands.empty(); waited += 10) {
      headless::Advance(10);
    }
  }
};

TEST_F(Dialog, OpenAddsTheEightFramePiecesAndAHiddenDimmingPicture) {
  TestDialog* d = OpenDialog(340, 250);
  ASSERT_GE(d->Objects.size(), 9u);
  // For a 340 x 250 window the corner pieces sit 20 pixels in from the far edges (320 = 340 - 20,
  // 230 = 250 - 20). The edge pieces start at 19 and end 10 from the far edges (330, 240). The z
  // values alternate 0 and 1 around the frame.
  const double expected[8][3] = {{0, 0, 0},     {19, 0, 1},   {320, 0, 0}, {330, 19, 1},
                                 {320, 230, 0}, {19, 240, 1}, {0, 230, 0}, {0, 19, 1}};
  for (int i = 0; i < 8; ++i) {
    auto* piece = dynamic_cast<OClip*>(d->Objects[i]);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->Source, DialogFrameClips[i]) << i;
    EXPECT_EQ(piece->Position.X, expected[i][0]) << i;
    EXPECT_EQ(piece->Position.Y, expected[i][1]) << i;
    EXPECT_EQ(piece->Position.Z, expected[i][2]) << i;
    EXPECT_TRUE(piece->Visible);
    EXPECT_EQ(piece->FrameRate, 0);
  }
  // The dimming picture is the ninth object: hidden, at z -100, as wide as the window and keyed on
  // white.
  ASSERT_NE(d->DimOverlay, nullptr);
  EXPECT_EQ(d->Objects[8], d->DimOverlay);
  EXPECT_FALSE(d->DimOverlay->Visible);
  EXPECT_EQ(d->DimOverlay->Transparency, 150);
  EXPECT_EQ(d->DimOverlay->Position.Z, -100);
  EXPECT_EQ(d->DimOverlay->Size.W, 340);
  EXPECT_EQ(d->DimOverlay->KeyColour, 0xFFFFFFu);
  EXPECT_FALSE(d->DimOverlay->HasPixels()) << "a window of pixels waits for the first pause";
}

TEST_F(Dialog, WindowWithoutFrameGetsNoPieces) {
  NextWidth = 340;
  NextHeight = 250;
  auto* d = new TestDialog(nullptr);
  // HasFrame must be cleared before Open for the pieces to be left out.
  d->HasFrame = false;
  d->Open();
  ASSERT_EQ(d->Objects.size(), 1u);
  EXPECT_EQ(d->Objects[0], d->DimOverlay);
}

TEST_F(Dialog, PressedButtonBurstsAndItsCommandRunsOnTheFirstTickPast500Ms) {
  TestDialog* d = OpenDialog(340, 250);
  OButton* button = AddButton(d, 0, 100, 150, 12);
  headless::Advance(40);

  Press(d, 110, 160);
  // Transparency 255 is the vanished state; 0 is the normal look.
  EXPECT_EQ(button->Transparency, 255) << "the button vanishes";
  const std::vector<OKillBall*> shards = Shards(d);
  ASSERT_GE(shards.size(), 1u);
  ASSERT_LE(shards.size(), 8u);
  for (OKillBall* shard : shards) EXPECT_EQ(shard->colour, 2);
  EXPECT_EQ(SoundsNumbered(SoundButtonBurst), 1u);
  // The burst is centred on the button (a 32-pixel ball placed in its middle).
  const double cx = (static_cast<int>(button->Size.W) - 32) / 2 + 100;
  EXPECT_NEAR(shards[0]->Position.X, cx + 8, 2);

  // The click time is taken before the release; releasing alone does not run the command.
  const uint32_t click = plat::TimeMs();
  Release(d, 110, 160);
  EXPECT_TRUE(d->Commands.empty());
  RunUntilCommand(d, 2000);
  ASSERT_EQ(d->Commands.size(), 1u);
  const Command& c = d->Commands[0];
  EXPECT_EQ(c.sender, button);
  EXPECT_EQ(c.code, NotifyClick);
  EXPECT_EQ(c.transparency, 0) << "the button is back when its command runs";
  // (The pass at the click's own millisecond ran before the click was handled.)
  // Armed on the first tick after the click, run on the first tick more than 500 ms later.
  const auto armed =
      std::find_if(d->Ticks.begin(), d->Ticks.end(), [&](uint32_t t) { return t > click; });
  // The gap from arming to the command is over 500 ms, while the tick just before the command was
  // still within 500 ms, so the command ran on the first tick past the limit.
  ASSERT_NE(armed, d->Ticks.end());
  EXPECT_GT(c.time - *armed, 500u);
  const auto previous = std::find(d->Ticks.begin(), d->Ticks.end(), c.time) - 1;
  EXPECT_LE(*previous - *armed, 500u);

  EXPECT_GT(c.time - click, 500u);
}

TEST_F(Dialog, ABurstStartsInTheMiddleOfAButtonThatIsNotSquare) {
  TestDialog* d = OpenDialog(340, 250);
  OButton* button = AddButton(d, 0, 100.5, 150, 22);
  // A width of 91 and height of 45 make the middle odd in both directions; x 100.5 is truncated
  // with it.
  button->Size = {91, 45, 0};
  headless::Advance(40);
  Press(d, 120, 160);
  // ((91 - 32) / 2 + 100, (45 - 32) / 2 + 150), each truncated: (129, 156); each shard k lies
  // at that point plus (OX[k], OY[k]) and twice a step of -1, 0 or 1.
  constexpr int kOX[] = {8, -8, 8, -8, 4, -4, 4, -4};
  constexpr int kOY[] = {-8, -8, 8, 8, -4, -4, 4, 4};
  const std::vector<OKillBall*> shards = Shards(d);
  ASSERT_GE(shards.size(), 1u);
  for (size_t k = 0; k < shards.size(); ++k) {
    // The tolerance of 2 covers twice a step of -1, 0 or 1.
    EXPECT_LE(std::abs(shards[k]->Position.X - kOX[k] - 129), 2) << "shard " << k;
    EXPECT_LE(std::abs(shards[k]->Position.Y - kOY[k] - 156), 2) << "shard " << k;
    EXPECT_EQ(shards[k]->colour, 2) << "tag 22: a small burst of colour 2";
  }
}

TEST_F(Dialog, WithoutEffectsTheCommandRunsAtOnceWithNoBurst) {
  // Effects are turned off before the dialog opens.
  EffectsOn = false;
  TestDialog* d = OpenDialog(340, 250);
  OButton* button = AddButton(d, 0, 100, 150, 12);
  headless::Advance(40);
  Press(d, 110, 160);
  EXPECT_EQ(button->Transparency, 255);
  EXPECT_TRUE(Shards(d).empty());
  EXPECT_EQ(SoundsNumbered(SoundButtonBurst), 0u);

  const uint32_t click = plat::TimeMs();
  Release(d, 110, 160);
  RunUntilCommand(d, 2000);
  ASSERT_EQ(d->Commands.size(), 1u);
  // The first tick after the click runs it.
  const auto firstAfter =
      std::find_if(d->Ticks.begin(), d->Ticks.end(), [&](uint32_t t) { return t > click; });
  ASSERT_NE(firstAfter, d->Ticks.end());
  // Without effects there is no 500 ms wait: the command runs on the very first tick after the
  // click, within 40 ms.
  EXPECT_EQ(d->Commands[0].time, *firstAfter);
  EXPECT_LE(d->Commands[0].time - click, 40u);
  EXPECT_EQ(d->Commands[0].transparency, 0);
}

TEST_F(Dialog, ACommandArmedWhenTheClockReadsZeroStillRuns) {
  TestDialog* d = OpenDialog(340, 250);
  AddButton(d, 0, 100, 150, 12);
  headless::Advance(40);
  Press(d, 110, 160);
  Release(d, 110, 160);
  // Ticks straight from the test, with the clock wrapping through 0 as it arms the command.
  std::lock_guard lock(EngineLock);
  d->Tick(0);
  EXPECT_TRUE(d->Commands.empty());
  // 501 is more than 500 after an arming time of 0, so the command must run even though it was
  // armed at zero.
  d->Tick(501);
  EXPECT_EQ(d->Commands.size(), 1u);
}

TEST_F(Dialog, MovingOffAPressedButtonBringsItBackAtOnce) {
  TestDialog* d = OpenDialog(340, 250);
  OButton* button = AddButton(d, 0, 100, 150, 12);
  Press(d, 110, 160);
  ASSERT_EQ(button->Transparency, 255);
  headless::MouseMove(d->Handle, 10, 10);
  headless::DrainMessages();
  // Leaving the button restores it at once, and releasing away from it makes no click.
  EXPECT_EQ(button->Transparency, 0);
  Release(d, 10, 10);
  headless::Advance(1000);
  EXPECT_TRUE(d->Commands.empty()) << "released outside: no click";
}

TEST_F(Dialog, ControlsBelowTagTenNeitherBurstNorBecomeCommands) {
  TestDialog* d = OpenDialog(340, 250);
  // Tag 3 is below 10: pressing neither hides the button nor records a command.
  OButton* button = AddButton(d, 0, 100, 150, 3);
  Press(d, 110, 160);
  Release(d, 110, 160);
  headless::Advance(1000);
  EXPECT_EQ(button->Transparency, 0);
  EXPECT_TRUE(Shards(d).empty());
  EXPECT_TRUE(d->Commands.empty());
}

TEST_F(Dialog, SmallBurstTagsUseColourTagMinusTwenty) {
  TestDialog* d = OpenDialog(340, 250);
  // Tag 23 gives colour 3 and shards whose frame stays below 6.
  AddButton(d, 0, 100, 150, 23);
  Press(d, 110, 160);
  const std::vector<OKillBall*> shards = Shards(d);
  ASSERT_FALSE(shards.empty());
  for (OKillBall* shard : shards) {
    EXPECT_EQ(shard->colour, 3);
    EXPECT_LT(shard->CurrentFrame, 6);
  }
}

TEST_F(Dialog, BurstsKeepWorkingInADialogWithoutAGameWindow) {
  // The live-shard count is per pass: old bursts must not block new ones.
  TestDialog* d = OpenDialog(340, 250);
  AddButton(d, 0, 100, 150, 12);
  for (int round = 0; round < 4; ++round) {
    // Old shards are destroyed each round so the check sees only the new burst. Advancing 1200 ms
    // lets each command run before the next press, giving four commands over four rounds.
    for (OKillBall* shard : Shards(d)) shard->Destroy();
    Press(d, 110, 160);
    EXPECT_FALSE(Shards(d).empty()) << "round " << round;
    Release(d, 110, 160);
    headless::Advance(1200);
  }
  EXPECT_EQ(d->Commands.size(), 4u);
}

TEST_F(Dialog, APausedWindowShowsItsLinesOnlyWhileNoDialogCoversIt) {
  TestDialog* owner = OpenDialog(800, 600);
  // Pause mode takes effect over the following frames, not at the moment the flag is set.
  owner->PauseMode = true;
  headless::Advance(40);
  // The five letters of "PAUSE".
  ASSERT_EQ(owner->PauseLine->letters.size(), 5u);
  TestDialog* d = OpenDialog(300, 200, owner);
  headless::Advance(40);
  EXPECT_TRUE(owner->PauseLine->letters.empty()) << "the tail would peek out beside the dialog";
  EXPECT_TRUE(owner->ContinueLine->letters.empty());
  EXPECT_FALSE(owner->PausePlate->Visible);
  EXPECT_TRUE(owner->DimOverlay->Visible) << "the game behind stays dimmed";
  d->Close();
  headless::Advance(40);
  EXPECT_EQ(owner->PauseLine->letters.size(), 5u);
  EXPECT_TRUE(owner->PausePlate->Visible);
}

TEST_F(Dialog, PauseModeDimsShowsTheNoticeIgnoresClicksAndStopsTheOwner) {
  TestDialog* owner = OpenDialog(800, 600);
  TestDialog* d = OpenDialog(800, 600, owner);
  OButton* button = AddButton(d, 0, 100, 150, 12);
  headless::Advance(100);
  // The dialog, not the owner's own loop, keeps the disabled owner ticking.
  ASSERT_FALSE(owner->Ticks.empty()) << "the dialog ticks its disabled owner";

  d->PauseMode = true;
  headless::Advance(20);
  ASSERT_NE(d->PauseLine, nullptr);
  EXPECT_EQ(d->PauseLine->text, "PAUSE");
  EXPECT_EQ(d->PauseLine->letters.size(), 5u);
  // Centred across the window (five and twelve cells of 25 pixels), the second line 50 below
  // the first, both in front of the dimming and of the plate behind them.
  EXPECT_EQ(d->PauseLine->letters[0]->Position.X, (800 - 125) / 2);
  EXPECT_EQ(d->ContinueLine->letters[0]->Position.Y, d->PauseLine->letters[0]->Position.Y + 50);
  EXPECT_NEAR(d->PauseLine->letters[0]->Position.Y + 25, 300, 13);
  // Depth order from back to front: dimming at -100, plate at -101, letters at -102.
  EXPECT_EQ(d->PauseLine->letters[0]->Position.Z, -102);
  EXPECT_EQ(d->ContinueLine->text, "P - CONTINUE");
  EXPECT_EQ(d->ContinueLine->letters.size(), 10u);
  EXPECT_EQ(d->ContinueLine->letters[0]->Position.X, (800 - 300) / 2);
  EXPECT_EQ(d->ContinueLine->letters[0]->Position.Z, -102);
  ASSERT_TRUE(OGraph::IsLive(d->PausePlate));
  EXPECT_TRUE(d->PausePlate->Visible);
  EXPECT_EQ(d->PausePlate->Position.Z, -101);
  EXPECT_TRUE(d->DimOverlay->Visible);
  EXPECT_EQ(d->DimOverlay->GetPixel(0, 0), 0x090909u) << "red, green and blue 9";
  EXPECT_EQ(d->DimOverlay->GetPixel(799, 599), 0x090909u);
  EXPECT_EQ(d->DimOverlay->KeyColour, 0xFFFFFFu);
  EXPECT_EQ(d->DimOverlay->Transparency, 150);
  EXPECT_EQ(d->DimOverlay->Position.Z, -100);

  // While paused, the owner's tick count must stay fixed.
  const size_t ownerTicks = owner->Ticks.size();
  Press(d, 110, 160);
  Release(d, 110, 160);
  headless::Advance(1000);
  EXPECT_EQ(button->Transparency, 0);
  EXPECT_TRUE(Shards(d).empty());
  EXPECT_TRUE(d->Commands.empty());
  EXPECT_EQ(owner->Ticks.size(), ownerTicks);

  // Leaving pause removes the letters and hides the dimming again.
  d->PauseMode = false;
  headless::Advance(20);
  EXPECT_TRUE(d->PauseLine->letters.empty());
  EXPECT_TRUE(d->ContinueLine->letters.empty());
  EXPECT_FALSE(d->DimOverlay->Visible);
  headless::Advance(100);
  EXPECT_GT(owner->Ticks.size(), ownerTicks);
  EXPECT_TRUE(d->Commands.empty()) << "a click while paused is not kept for later";
}

TEST_F(Dialog, IgnoredCommandsAreDropped) {
  TestDialog* d = OpenDialog(340, 250);
  OButton* button = AddButton(d, 0, 100, 150, 12);
  // IgnoreCommands drops the click entirely: the button never vanishes and no command is recorded.
  d->IgnoreCommands = true;
  Press(d, 110, 160);
  Release(d, 110, 160);
  headless::Advance(1000);
  EXPECT_EQ(button->Transparency, 0);
  EXPECT_TRUE(d->Commands.empty());
}

// Counts the ticks its window gives it.
class TickCounter : public OGraph {
 public:
  void Tick(uint32_t time) override {
    ++Count;
    OGraph::Tick(time);
  }
  int Count = 0;
};

// None opens one window; DialogOver opens the second as owned by the first; SecondWindow opens it
// on its own.
enum class Beside { None, DialogOver, SecondWindow };

struct PacingCase {
  const char* name;
  int rate;        // of the first window (the game window when a dialog is over it)
  int secondRate;  // of the second window, 0 for none
  Beside second;
};

class FramePacing : public Dialog, public ::testing::WithParamInterface<PacingCase> {
 protected:
  // Opens a 400 x 300 window, sets its rate after Open and adds a counter the window then ticks.
  TickCounter* OpenCounted(int rate, TestDialog* owner, TestDialog** made) {
    *made = OpenDialog(400, 300, owner);
    (*made)->FrameRate = rate;
    auto* counter = new TickCounter();
    (*made)->AddObject(counter);
    return counter;
  }
};

// Ten seconds of virtual time, after one to settle: each window ticks its own rate within 1 %.
TEST_P(FramePacing, EveryWindowTicksAtItsRateWithinOnePercent) {
  const PacingCase& c = GetParam();
  TestDialog* first = nullptr;
  TestDialog* second = nullptr;
  TickCounter* firstCount = OpenCounted(c.rate, nullptr, &first);
  TickCounter* secondCount = nullptr;
  if (c.second != Beside::None) {
    secondCount =
        OpenCounted(c.secondRate, c.second == Beside::DialogOver ? first : nullptr, &second);
  }
  // The first second settles and is left out of the count.
  headless::Advance(1000);
  const int firstBefore = firstCount->Count;
  const int secondBefore = secondCount ? secondCount->Count : 0;
  headless::Advance(10000);
  const int expected = c.rate * 10;
  // The allowed error is one hundredth of the expected count. At rate 25, 250 ticks may be off by
  // 2; at rate 1, 10 ticks must be exact.
  EXPECT_LE(std::abs(firstCount->Count - firstBefore - expected) * 100, expected)
      << firstCount->Count - firstBefore << " ticks at rate " << c.rate;
  if (secondCount != nullptr) {
    const int expectedSecond = c.secondRate * 10;
    EXPECT_LE(std::abs(secondCount->Count - secondBefore - expectedSecond) * 100, expectedSecond)
        << secondCount->Count - secondBefore << " ticks at rate " << c.secondRate;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rates, FramePacing,
    ::testing::Values(
        PacingCase{"Alone1", 1, 0, Beside::None}, PacingCase{"Alone25", 25, 0, Beside::None},
        PacingCase{"Alone30", 30, 0, Beside::None}, PacingCase{"Alone50", 50, 0, Beside::None},
        PacingCase{"Alone60", 60, 0, Beside::None}, PacingCase{"Alone90", 90, 0, Beside::None},
        PacingCase{"Alone120", 120, 0, Beside::None}, PacingCase{"Alone150", 150, 0, Beside::None},
        PacingCase{"Dialog50Over150", 150, 50, Beside::DialogOver},
        PacingCase{"Dialog25Over150", 150, 25, Beside::DialogOver},
        PacingCase{"Window50Beside150", 150, 50, Beside::SecondWindow},
        PacingCase{"Window25Beside150", 150, 25, Beside::SecondWindow}),
    [](const auto& info) { return std::string(info.param.name); });

// expected holds the new width and height, the region's left edge and the window's shift. For
// Triad 640, enlarging gives 800 x 600, a region from x 224 and a shift of 240.
struct ZoomCase {
  const char* name;
  int width, height;
  bool enlarge;
  int gameCode;
  plat::Size screen;
  ZoomStep expected;
};

class ZoomSteps : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomSteps, SizeRegionAndShift) {
  const ZoomCase& c = GetParam();
  // The usable area is the whole screen from the origin.
  const plat::Rect usable{0, 0, c.screen.cx, c.screen.cy};
  EXPECT_EQ(OZoom::Step(c.width, c.height, c.enlarge, c.gameCode, usable), c.expected);
}

constexpr plat::Size kSmallScreen{1024, 768};
constexpr plat::Size k4kScreen{3840, 2160};

INSTANTIATE_TEST_SUITE_P(
    Steps, ZoomSteps,
    ::testing::Values(
        ZoomCase{"TriadEnlarge640", 640, 480, true, 6, kSmallScreen, {800, 600, 224, 240}},
        ZoomCase{"ColumnEnlarge512", 512, 384, true, 4, kSmallScreen, {640, 480, 192, 240}},
        ZoomCase{"DeuceShrink800", 800, 600, false, 5, kSmallScreen, {640, 480, 192, 240}},
        ZoomCase{"TriadShrink800", 800, 600, false, 6, kSmallScreen, {640, 480, 180, 240}},
        ZoomCase{"TriadShrink640", 640, 480, false, 6, kSmallScreen, {512, 384, 143, 240}},
        ZoomCase{"TriadEnlargeStays800", 800, 600, true, 6, kSmallScreen, {800, 600, 230, 240}},
        ZoomCase{"TriadShrinkStays512", 512, 384, false, 6, kSmallScreen, {512, 384, 137, 240}},
        ZoomCase{"NoGameEnlarge", 640, 480, true, -1, kSmallScreen, {800, 600, 0, 0}},
        ZoomCase{"UnknownWidthStays", 700, 500, true, 4, kSmallScreen, {700, 500, 210, 240}},
        // Above the design size the margin (16 x w / 800) and the shift grow with the width.
        ZoomCase{"ColumnEnlarge800", 800, 600, true, 4, k4kScreen, {1200, 900, 360, 360}},
        ZoomCase{"TriadEnlarge800", 800, 600, true, 6, k4kScreen, {1200, 900, 336, 360}},
        ZoomCase{"TriadEnlarge1200", 1200, 900, true, 6, k4kScreen, {1600, 1200, 448, 480}},
        ZoomCase{"TriadEnlargeStays1600", 1600, 1200, true, 6, k4kScreen, {1600, 1200, 448, 480}},
        ZoomCase{"DeuceShrink1600", 1600, 1200, false, 5, k4kScreen, {1200, 900, 360, 360}},
        ZoomCase{"TriadShrink1200", 1200, 900, false, 6, k4kScreen, {800, 600, 224, 240}},
        ZoomCase{"TriadEnlargeStays1200",
                 1200,
                 900,
                 true,
                 6,
                 plat::Size{1920, 1080},
                 {1200, 900, 336, 360}},
        ZoomCase{"NoGameEnlarge800", 800, 600, true, -1, k4kScreen, {1200, 900, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The window is shrunk to 640 wide, a scale of 0.8, so the click at (616, 48) is logical (770,
// 60). The window is then placed at x (1600 - 800 - 240) / 2 = 280, with the shift of 240 taken
// off.
TEST_F(Dialog, EnlargeAreaTurnsA640TriadWindowInto800By600) {
  GameCode = 6;
  TestDialog* d = OpenDialog(800, 600);
  d->ResizeClient(640, 480);
  ASSERT_EQ(plat::GetClientRect(d->Handle).Width(), 640);
  headless::Click(d->Handle, 616, 48);  // logical (770, 60)
  headless::DrainMessages();
  const plat::Rect client = plat::GetClientRect(d->Handle);
  EXPECT_EQ(client.Width(), 800);
  EXPECT_EQ(client.Height(), 600);
  headless::RegionRecord region;
  ASSERT_TRUE(headless::RegionOf(d->Handle, region));
  EXPECT_EQ(region.rect, (plat::Rect{224, 0, 800, 600}));
  EXPECT_EQ(region.cw, 30);
  EXPECT_EQ(region.ch, 30);
  const plat::Rect outer = plat::GetWindowRect(d->Handle);
  EXPECT_EQ(outer.left, (1600 - 800 - 240) / 2);
  EXPECT_EQ(outer.top, (1200 - 600) / 2);

  // At the new scale of 1, logical and client coordinates agree.
  headless::Click(d->Handle, 770, 250);  // shrink, at the new scale
  headless::DrainMessages();
  EXPECT_EQ(plat::GetClientRect(d->Handle).Width(), 640);
  ASSERT_TRUE(headless::RegionOf(d->Handle, region));
  EXPECT_EQ(region.rect, (plat::Rect{180, 0, 640, 480}));
  // The corner size is the width over 26, so 24 at 640.
  EXPECT_EQ(region.cw, 640 / 26);
}

// The zoom areas of a Column game window clicked again and again on each screen: enlarge three
// times from 800 x 600, then shrink five times.
struct ScreenStepsCase {
  const char* name;
  plat::Size screen;
  std::vector<int> enlarged;
  std::vector<int> shrunk;
};

class ZoomAreasOnScreens : public Dialog, public ::testing::WithParamInterface<ScreenStepsCase> {
 protected:
  // A click on logical (770, y) at the window's scale; the client width afterwards.
  int ClickZoomArea(TestDialog* d, int y) {
    // Converts the logical point to client coordinates with the window's current scale.
    headless::Click(d->Handle, static_cast<int>(770 * d->ScaleX), static_cast<int>(y * d->ScaleY));
    headless::DrainMessages();
    const plat::Rect client = plat::GetClientRect(d->Handle);
    // Every step keeps the design's aspect, its region and its place inside the usable area.
    EXPECT_EQ(client.Height() * 4, client.Width() * 3);
    headless::RegionRecord region;
    EXPECT_TRUE(headless::RegionOf(d->Handle, region));
    EXPECT_EQ(region.rect,
              (plat::Rect{3 * client.Width() / 10, 0, client.Width(), client.Height()}));
    EXPECT_EQ(region.cw, client.Width() / 26);
    const plat::Rect outer = plat::GetWindowRect(d->Handle);
    // Placement inside the screen is checked only for steps above the design width of 800.
    if (client.Width() > 800) {
      EXPECT_GE(outer.left, 0);
      EXPECT_GE(outer.top, 0);
      EXPECT_LE(outer.bottom, GetParam().screen.cy);
    }
    EXPECT_EQ(ZoomWidth, client.Width()) << "the step is the program's from now on";
    return client.Width();
  }
};

TEST_P(ZoomAreasOnScreens, EnlargeOnlyWhileTheStepFits) {
  const ScreenStepsCase& c = GetParam();
  headless::SetScreenSize(c.screen.cx, c.screen.cy);
  GameCode = 4;
  TestDialog* d = OpenDialog(800, 600);
  std::vector<int> enlarged, shrunk;
  // Logical y 60 is the enlarge area and y 250 the shrink area.
  for (int i = 0; i < 3; ++i) enlarged.push_back(ClickZoomArea(d, 60));
  for (int i = 0; i < 5; ++i) shrunk.push_back(ClickZoomArea(d, 250));
  EXPECT_EQ(enlarged, c.enlarged);
  EXPECT_EQ(shrunk, c.shrunk);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ZoomAreasOnScreens,
    ::testing::Values(
        ScreenStepsCase{"S1024x768", {1024, 768}, {800, 800, 800}, {640, 512, 512, 512, 512}},
        ScreenStepsCase{"S1366x768", {1366, 768}, {800, 800, 800}, {640, 512, 512, 512, 512}},
        ScreenStepsCase{"S1920x1080", {1920, 1080}, {1200, 1200, 1200}, {800, 640, 512, 512, 512}},
        ScreenStepsCase{
            "S3840x2160", {3840, 2160}, {1200, 1600, 1600}, {1200, 800, 640, 512, 512}}),
    [](const auto& info) { return std::string(info.param.name); });

// With the work area 1040 high, the 1200 x 900 window sits at x (1920 - 1200 - 360) / 2 = 180 and
// y (1040 - 900) / 2 = 70.
TEST_F(Dialog, ZoomCentresOnTheWorkArea) {
  headless::SetScreenSize(1920, 1080);
  headless::SetWorkArea({0, 0, 1920, 1040});  // a task bar along the bottom
  GameCode = 4;
  TestDialog* d = OpenDialog(800, 600);
  headless::Click(d->Handle, 770, 60);
  headless::DrainMessages();
  ASSERT_EQ(plat::GetClientRect(d->Handle).Width(), 1200);
  const plat::Rect outer = plat::GetWindowRect(d->Handle);
  EXPECT_EQ(outer.left, (1920 - 1200 - 360) / 2);
  EXPECT_EQ(outer.top, (1040 - 900) / 2);
}

// Ctrl and + (or =), Ctrl and -, Ctrl and 0 on the active window.
class ZoomKeys : public Dialog {
 protected:
  // Returns the client width after the key, so each call shows the step it caused.
  static int Press(OWindow* window, int vk, bool ctrl) {
    headless::SetKeyDown(plat::VK_CONTROL, ctrl);
    headless::PressKey(vk);
    headless::ReleaseKey(vk);
    // Ctrl is read as the key's message is handled.
    headless::DrainMessages();
    headless::SetKeyDown(plat::VK_CONTROL, false);
    return plat::GetClientRect(window->Handle).Width();
  }
};

TEST_F(ZoomKeys, StepTheGameWindow) {
  GameCode = 6;
  TestDialog* d = OpenDialog(800, 600);  // 1600 x 1200 screen: room for 1200 x 900, not more
  EXPECT_EQ(Press(d, plat::VK_OEM_PLUS, false), 800) << "without Ctrl a key is only a key";
  EXPECT_EQ(Press(d, plat::VK_OEM_PLUS, true), 1200);
  headless::RegionRecord region;
  ASSERT_TRUE(headless::RegionOf(d->Handle, region));
  // A Triad window at 1200 has its region from x 336 and a corner size of 1200 / 26 = 46.
  EXPECT_EQ(region.rect, (plat::Rect{336, 0, 1200, 900}));
  EXPECT_EQ(region.cw, 46);
  // Already at the largest step that fits, so enlarging again keeps 1200.
  EXPECT_EQ(Press(d, plat::VK_ADD, true), 1200);
  EXPECT_EQ(Press(d, plat::VK_OEM_MINUS, true), 800);
  EXPECT_EQ(Press(d, plat::VK_SUBTRACT, true), 640);
  EXPECT_EQ(ZoomWidth, 640);
  // Ctrl and 0, on either the main or the number keys, returns to 800 and sets ZoomWidth back to
  // it.
  EXPECT_EQ(Press(d, plat::VK_0, true), 800);
  ASSERT_TRUE(headless::RegionOf(d->Handle, region));
  EXPECT_EQ(region.rect, (plat::Rect{224, 0, 800, 600}));
  EXPECT_EQ(region.cw, 30);
  EXPECT_EQ(ZoomWidth, 800);
  EXPECT_EQ(Press(d, plat::VK_SUBTRACT, true), 640);
  EXPECT_EQ(Press(d, plat::VK_NUMPAD0, true), 800);
}

// A dialog scales by the game step's ratio around its own centre: 340 x 250 at 1.5 becomes 510 x
// 375, and its corner of 30 becomes 45.
TEST_F(ZoomKeys, ScaleADialogAroundItsCentre) {
  GameCode = 4;
  TestDialog* game = OpenDialog(800, 600);
  TestDialog* d = OpenDialog(340, 250, game);
  d->SetRoundRegion({0, 0, 340, 250}, 30);
  const plat::Rect before = plat::GetWindowRect(d->Handle);
  EXPECT_EQ(Press(d, plat::VK_OEM_PLUS, true), 510);
  EXPECT_EQ(plat::GetClientRect(d->Handle).Height(), 375);
  EXPECT_DOUBLE_EQ(d->ScaleX, 1.5);
  headless::RegionRecord region;
  ASSERT_TRUE(headless::RegionOf(d->Handle, region));
  EXPECT_EQ(region.rect, (plat::Rect{0, 0, 510, 375}));
  EXPECT_EQ(region.cw, 45);
  const plat::Rect after = plat::GetWindowRect(d->Handle);
  EXPECT_EQ(after.left + after.Width() / 2, before.left + before.Width() / 2);
  EXPECT_EQ(after.top + after.Height() / 2, before.top + before.Height() / 2);
  // The key also moves the program's step to 1200, although the game window itself stays 800 wide.
  EXPECT_EQ(ZoomWidth, 1200);
  EXPECT_EQ(plat::GetClientRect(game->Handle).Width(), 800) << "only the window with the keys";
  EXPECT_EQ(Press(d, plat::VK_OEM_PLUS, true), 510) << "the game would not fit at 1600";
  EXPECT_EQ(Press(d, plat::VK_0, true), 340);
  ASSERT_TRUE(headless::RegionOf(d->Handle, region));
  EXPECT_EQ(region.cw, 30);
  // Below the design size too, where 340 x 0.64 = 217.6 is no whole width.
  EXPECT_EQ(Press(d, plat::VK_OEM_MINUS, true), 272);
  // 0.64 of 340 is 217.6, which becomes 218, while the step goes down to 512.
  EXPECT_EQ(Press(d, plat::VK_OEM_MINUS, true), 218);
  EXPECT_EQ(ZoomWidth, 512);
  EXPECT_EQ(Press(d, plat::VK_OEM_PLUS, true), 272);
}

TEST_F(Dialog, WindowsOpenedAfterAZoomOpenAtItsScale) {
  GameCode = 4;
  TestDialog* game = OpenDialog(800, 600);
  headless::Click(game->Handle, 770, 60);
  headless::DrainMessages();
  ASSERT_EQ(ZoomWidth, 1200);
  // Opened after the zoom to 1200, the 336 x 530 dialog gets 1.5 times that, 504 x 795.
  TestDialog* over = OpenDialog(336, 530, game);
  EXPECT_EQ(plat::GetClientRect(over->Handle), (plat::Rect{0, 0, 504, 795}));
  EXPECT_DOUBLE_EQ(over->ScaleX, 1.5);
  EXPECT_EQ(over->LogicalWidth, 336);
  // The frame buffer keeps the design size; drawing goes to the scaled buffer.
  EXPECT_EQ(over->FrameBuffer.width, 336);
  EXPECT_EQ(over->ScaledBuffer.width, 504);
  over->SetRoundRegion({0, 0, 336, 530}, 30);
  headless::RegionRecord region;
  ASSERT_TRUE(headless::RegionOf(over->Handle, region));
  EXPECT_EQ(region.rect, (plat::Rect{0, 0, 504, 795}));
  EXPECT_EQ(region.cw, 45);
  // A second window after the dialog closed, at the same scale.
  over->Close();
  TestDialog* next = OpenDialog(400, 300);
  EXPECT_EQ(plat::GetClientRect(next->Handle), (plat::Rect{0, 0, 600, 450}));
}

// The built addresses are saved so the shared settings can be restored at the end.
TEST_F(Dialog, MakersAreaOpensTheCataloguePage) {
  const settings::WebPages built = settings::MakerPages();
  settings::MakerPages().catalogue = "https://catalogue.test/games/";
  TestDialog* d = OpenDialog(800, 600);
  // The area is 590 < x < 690 and 100 < y < 180, its edges outside.
  for (const plat::Point p : {plat::Point{500, 150}, plat::Point{590, 150}, plat::Point{690, 150},
                              plat::Point{600, 100}, plat::Point{600, 180}}) {
    headless::Click(d->Handle, p.x, p.y);
    headless::DrainMessages();
    EXPECT_TRUE(headless::UrlsOpened().empty()) << p.x << "," << p.y;
  }
  // (600, 179) lies just inside the area's bottom edge.
  headless::Click(d->Handle, 600, 179);
  headless::DrainMessages();
  EXPECT_EQ(headless::UrlsOpened(), (std::vector<std::string>{"https://catalogue.test/games/"}));

  // Without an address from the build the maker's area does nothing.
  settings::MakerPages().catalogue.clear();
  headless::Click(d->Handle, 600, 150);
  headless::DrainMessages();
  EXPECT_EQ(headless::UrlsOpened().size(), 1u);
  // Restores the shared maker pages for later tests.
  settings::MakerPages() = built;
}

// Each refused message returns 1 and leaves the window where it was.
TEST_F(Dialog, FilterRefusesKeyboardMoveMaximiseAndNonClientDoubleClicks) {
  TestDialog* d = OpenDialog(340, 250);
  const plat::Rect before = plat::GetWindowRect(d->Handle);
  for (plat::WPARAM command : {plat::WPARAM{0xF010}, plat::SC_MAXIMIZE, plat::WPARAM{0xF100}}) {
    EXPECT_EQ(plat::SendMessage(d->Handle, plat::WM_SYSCOMMAND, command, 0), 1) << command;
  }
  EXPECT_EQ(plat::SendMessage(d->Handle, 0x00A3 /* WM_NCLBUTTONDBLCLK */, 2, 0), 1);
  EXPECT_EQ(plat::GetWindowRect(d->Handle), before);
  // Other system commands reach the system.
  plat::SendMessage(d->Handle, plat::WM_SYSCOMMAND, plat::SC_MINIMIZE, 0);
  EXPECT_TRUE(plat::IsMinimized(d->Handle));
}

}  // namespace

namespace {

// Share of pixels that differ inside a rectangle of two equally sized pictures.
double ChangedShare(const plat::FrameBuffer& a, const plat::FrameBuffer& b, plat::Rect r) {
  int changed = 0, total = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x, ++total) {
      const uint8_t* p = a.Pixel(x, y);
      const uint8_t* q = b.Pixel(x, y);
      changed += p[0] != q[0] || p[1] != q[1] || p[2] != q[2];
    }
  }
  return total ? static_cast<double>(changed) / total : 0;
}

// Writes the window's screen as a PNG into MORVANE_BIN_DIR and returns a copy. With no screen the
// expectation fails and an empty picture comes back.
plat::FrameBuffer Snapshot(TestDialog* d, const std::string& name) {
  const plat::FrameBuffer* screen = headless::ScreenOf(d->Handle);
  EXPECT_NE(screen, nullptr);
  if (screen == nullptr) return {};
  EXPECT_TRUE(headless::WritePng(*screen, std::string(MORVANE_BIN_DIR) + "/" + name));
  return *screen;
}

// Builds a yes/no dialog: a drag area over the top 80 pixels, two centred title lines and two
// buttons 20 above the bottom. no is placed 60 in from the right, and tags 15 and 11 both burst
// and run commands.
TEST_F(Dialog, TitleDropsButtonBurstsAndTheDialogComesBackAfterItsCommand) {
  TestDialog* d = OpenDialog(340, 250);
  d->SetDragArea(0, 0, 340, 80);
  AStringB first(d, BallLetterLine::Centred, 70, "DELETE ALL", 165, 11);
  AStringB second(d, BallLetterLine::Centred, 140, " RECORDS ?", 165, 11);
  OButton* yes = ButtonPrototypes[0]->Clone();
  OButton* no = ButtonPrototypes[1]->Clone();
  const double row = 250 - 20 - yes->Size.H;
  yes->MoveTo(60, row, 0);
  no->MoveTo(340 - 60 - no->Size.W, row, 0);
  yes->Tag = 15;
  no->Tag = 11;
  d->AddObject(yes);
  d->AddObject(no);

  // After 450 ms the letters are still falling. After 3000 more, every letter of the second line
  // rests, and its row must differ by more than a tenth between the two pictures.
  headless::Advance(450);
  const plat::FrameBuffer dropping = Snapshot(d, "dialog-1-dropping.png");
  headless::Advance(3000);
  for (ABallStr* letter : second.letters) ASSERT_EQ(letter->bounceState, ABallStr::Resting);
  const plat::FrameBuffer before = Snapshot(d, "dialog-2-before.png");
  // The title's row is empty while the letters are still up high.
  const plat::Rect titleRow{45, 140, 295, 165};
  EXPECT_GT(ChangedShare(dropping, before, titleRow), 0.1);

  // Presses and releases at the middle of the no button.
  const int cx = static_cast<int>(no->Position.X + no->Size.W / 2);
  const int cy = static_cast<int>(row + no->Size.H / 2);
  Press(d, cx, cy);
  Release(d, cx, cy);
  headless::Advance(60);
  const plat::FrameBuffer burst = Snapshot(d, "dialog-3-burst.png");
  EXPECT_EQ(no->Transparency, 255);
  // Off the buttons, so that the after picture shows them in their normal look.
  headless::MouseMove(d->Handle, 5, 120);
  headless::DrainMessages();
  const plat::Rect noRect{static_cast<int>(no->Position.X), static_cast<int>(row),
                          static_cast<int>(no->Position.X + no->Size.W),
                          static_cast<int>(row + no->Size.H)};
  // More than half of the button's rectangle must change once it has turned into shards.
  EXPECT_GT(ChangedShare(before, burst, noRect), 0.5) << "the button has vanished into shards";
  EXPECT_TRUE(d->Commands.empty());

  // 1200 ms is past the 500 ms wait, so the command runs and the shards are gone. The final
  // picture then matches the earlier one pixel for pixel.
  headless::Advance(1200);
  ASSERT_EQ(d->Commands.size(), 1u);
  EXPECT_EQ(d->Commands[0].sender, no);
  const plat::FrameBuffer after = Snapshot(d, "dialog-4-after.png");
  EXPECT_EQ(ChangedShare(before, after, {0, 0, 340, 250}), 0) << "shards gone, button back";
}

}  // namespace
