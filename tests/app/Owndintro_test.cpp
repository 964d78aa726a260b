/*
 * Tests the intro window: a still picture and a note clip that starts almost transparent and fades
 * in on each tick, with the window closing 3500 ms after its first tick and ScreenState set to 2.
 * WatchedIntro overrides Tick to record the note's transparency after every tick, which lets the
 * tests count ticks and trace the fade. Run advances the headless clock in 10 ms steps and drains
 * messages after each one. Any key, or a click below the top 80 pixels, closes the window at once.
 * A press inside those pixels drags it instead, and a missing clip makes Open return false.
 */
#include "app/screens/Owndintro.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/Random.h"
#include "engine/EngineGlobals.h"
#include "engine/platform/headless/Headless.h"
#include "graphics/Oclip.h"
#include "support/EngineReset.h"

namespace fs = std::filesystem;

namespace {

// Counts its ticks and notes the note's transparency after each.
class WatchedIntro : public OWndIntro {
 public:
  void Tick(uint32_t now) override {
    OWndIntro::Tick(now);
    if (Note != nullptr) Levels.push_back(Note->Transparency);
  }
  std::vector<int> Levels;
};

class Intro : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test starts from a fresh engine, with the next window sized and backed like the intro,
    // and with ScreenState reset so that a value of 2 can only come from the intro's close.
    testsupport::FreshEngine();
    testsupport::SetNextWindow(OWndIntro::Width, OWndIntro::Height, OWndIntro::IntroBackground);
    ScreenState = 0;
  }
  void TearDown() override { testsupport::CloseAllWindows(); }

  WatchedIntro* OpenIntro() {
    auto* intro = new WatchedIntro;
    EXPECT_FALSE(intro->Failed);
    // Failures here are reported without stopping the test, and the window is returned either way.
    EXPECT_TRUE(intro->Open());
    return intro;
  }
  // Frame passes and messages for `ms` of virtual time.
  static void Run(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 10) {
      headless::Advance(10);
      headless::DrainMessages();
    }
  }
};

TEST_F(Intro, ShowsThePictureAndTheNoteStillAndAlmostInvisible) {
  auto* intro = new WatchedIntro;
  ASSERT_TRUE(intro->Open());
  ASSERT_NE(intro->Picture, nullptr);
  ASSERT_NE(intro->Note, nullptr);
  EXPECT_EQ(intro->FrameRate, 25);
  EXPECT_EQ(intro->Picture->Position.X, 0);
  EXPECT_EQ(intro->Picture->Position.Z, 10);
  EXPECT_EQ(intro->Picture->FrameRate, 0);
  EXPECT_EQ(intro->Note->Position.X, 50);
  EXPECT_EQ(intro->Note->Position.Y, 196);
  EXPECT_EQ(intro->Note->Position.Z, 9);
  EXPECT_EQ(intro->Note->FrameRate, 3);
  EXPECT_EQ(intro->Note->Transparency, 254);
  EXPECT_TRUE(intro->Note->Visible);
}

TEST_F(Intro, NoteFadesInByFiveATickThenSnapsToOpaque) {
  WatchedIntro* intro = OpenIntro();
  Run(2500);
  ASSERT_GE(intro->Levels.size(), 52u);
  // 254 - 5 n while that is 4 or more; 4 is the last step before 0.
  for (size_t n = 1; n <= 50; ++n) {
    // The 50th tick gives 254 - 250 = 4; one more step of 5 would fall below zero, so the 51st and
    // 52nd record 0.
    EXPECT_EQ(intro->Levels[n - 1], 254 - 5 * static_cast<int>(n)) << n;
  }
  EXPECT_EQ(intro->Levels[50], 0);
  EXPECT_EQ(intro->Levels[51], 0);
}

TEST_F(Intro, EveryTickDrawsOneRandomNumber) {
  WatchedIntro* intro = OpenIntro();
  SeedRandom(5);
  Run(400);
  const size_t ticks = intro->Levels.size();
  ASSERT_GT(ticks, 0u);
  // This is the number that follows the window's draws. Replaying the same seed with one draw per
  // recorded tick must reach it, which fails if any tick drew none or two.
  const int drawn = rand15();
  SeedRandom(5);
  for (size_t i = 0; i < ticks; ++i) rand15();
  EXPECT_EQ(rand15(), drawn);
}

TEST_F(Intro, ClosesThreeAndAHalfSecondsAfterItsFirstTickAndAsksForTheMenu) {
  WatchedIntro* intro = OpenIntro();
  const uint32_t opened = plat::TimeMs();
  uint32_t closed = 0;
  for (uint32_t t = 0; t < 5000 && closed == 0; t += 10) {
    headless::Advance(10);
    headless::DrainMessages();
    if (!IsLiveWindow(intro)) closed = plat::TimeMs();
  }
  ASSERT_NE(closed, 0u);
  // First tick at the opening pass, closed by the first pass 3500 ms or more after it.
  EXPECT_GE(closed - opened, 3500u);
  // The margin allows one 40 ms frame at 25 frames per second plus one 10 ms step of this loop.
  EXPECT_LE(closed - opened, 3500u + 40u + 10u);
  EXPECT_EQ(ScreenState, 2);
}

TEST_F(Intro, AnyKeyOrClickClosesItAtOnce) {
  for (const bool click : {false, true}) {
    SCOPED_TRACE(click);
    ScreenState = 0;
    testsupport::SetNextWindow(OWndIntro::Width, OWndIntro::Height, OWndIntro::IntroBackground);
    WatchedIntro* intro = OpenIntro();
    Run(100);
    if (click) {
      headless::Click(intro->Handle, 100, 300);
    } else {
      headless::PressKey('X');
      headless::PressKey('Y');  // a second key before the close is harmless
    }
    headless::DrainMessages();
    EXPECT_FALSE(IsLiveWindow(intro));
    EXPECT_EQ(ScreenState, 2);
  }
}

TEST_F(Intro, ItsTopEightyPixelsDragItInsteadOfClosingIt) {
  WatchedIntro* intro = OpenIntro();
  Run(100);
  const plat::Rect before = plat::GetWindowRect(intro->Handle);
  // A press at y 40 lies inside the top 80 pixels, so moving by (30, 20) must move the window by
  // the same amount.
  headless::MouseDown(intro->Handle, 1, 100, 40);
  headless::MouseMove(intro->Handle, 130, 60);
  headless::MouseUp(intro->Handle, 1, 130, 60);
  headless::DrainMessages();
  ASSERT_TRUE(IsLiveWindow(intro));
  const plat::Rect after = plat::GetWindowRect(intro->Handle);
  EXPECT_EQ(after.left - before.left, 30);
  EXPECT_EQ(after.top - before.top, 20);
  // Below the drag area a click still closes it.
  headless::Click(intro->Handle, 100, 80);
  headless::DrainMessages();
  EXPECT_FALSE(IsLiveWindow(intro));
}

TEST_F(Intro, MissingClipFailsOpenInsteadOfThrowing) {
  const fs::path folder =
      fs::temp_directory_path() / ("morvane-intro-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "clp");
  fs::copy(fs::path(plat::ExecutableFolder()) / "clp" / "int_morv.clp", folder / "clp");
  headless::SetExecutablePath((folder / "morvane").string());
  auto* intro = new WatchedIntro;
  bool opened = true;
  // Open must report the failure by returning false, not by throwing an exception.
  EXPECT_NO_THROW(opened = intro->Open());
  EXPECT_FALSE(opened);
  fs::remove_all(folder);
}

}  // namespace
