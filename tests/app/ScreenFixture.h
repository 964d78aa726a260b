#pragma once
// Screens on the headless backend, built from the generated templates (clp/ and wav/ beside the
// test program), with a plain dialog-base window standing where the game window would be.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/AppSettings.h"
#include "app/Globals.h"
#include "app/Random.h"
#include "app/Templates.h"
#include "controls/Obutton.h"
#include "engine/EngineGlobals.h"
#include "engine/Okillwindowbutton.h"
#include "engine/platform/headless/Headless.h"
#include "game/Okillball.h"
#include "support/Clicks.h"
#include "support/EngineReset.h"

// The owner of the screens: only the game state fields of the dialog base, plus a log of what
// the screens did to it.
class StandInGame : public OKillWindowButton {
 public:
  StandInGame() : OKillWindowButton(nullptr) {}
  void OnCommand(OControl* /*sender*/, uint16_t /*code*/) override {}
  void Restart() override { ++Restarts; }
  void OnKeyDown(int key, int32_t x, int32_t y) override {
    if (key == 0) {
      ++WakeUps;
      // What the game would see when it opens its next question.
      WindowsAtWakeUp = AllWindows.size();
    }
    OKillWindowButton::OnKeyDown(key, x, y);
  }
  int Restarts = 0;
  int WakeUps = 0;
  size_t WindowsAtWakeUp = 0;
};

class ScreenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { LoadTemplates(); }
  static void TearDownTestSuite() { FreeTemplates(); }

  void SetUp() override {
    testsupport::FreshEngine();
    headless::SetScreenSize(1600, 1200);
    EffectsOn = false;
    SoundOn = false;
    GameCode = 4;
    NextScreen = 0;
    ScreenState = 0;
    ScreenToClose = nullptr;
    SeedRandom(11);
    builtPages = settings::MakerPages();
    settings::MakerPages() = {"https://catalogue.test/games/",
                              "https://scores.test/cgi-bin/gameres.pl?g=morvane&e="};
  }

  void TearDown() override {
    testsupport::CloseAllWindows();
    EffectsOn = true;
    SoundOn = true;
    ScreenToClose = nullptr;
    settings::MakerPages() = builtPages;
  }

  // An open, paused game window stand-in, as the game leaves itself before opening a screen.
  StandInGame* OpenGame() {
    testsupport::SetNextWindow(800, 600, 0x00FFCCCC);
    auto* game = new StandInGame;
    EXPECT_FALSE(game->Failed);
    game->Open();
    game->PauseMode = true;
    return game;
  }

  // Messages and frame passes for `ms` of virtual time, 10 ms at a time.
  static void Run(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 10) {
      headless::Advance(10);
      headless::DrainMessages();
    }
    headless::DrainMessages();
  }

  // A click in the middle of the control, then time enough for its delayed command to run
  // and for whatever it posted.
  static void ClickControl(OWindow* window, const OGraph* control) {
    testsupport::ClickMiddle(window, control);
    headless::DrainMessages();
    Run(EffectsOn ? 700 : 100);
  }

  static OButton* ButtonTagged(OWindow* window, int32_t tag) {
    for (OControl* control : window->Controls) {
      if (control->Tag == tag) return dynamic_cast<OButton*>(control);
    }
    return nullptr;
  }

  static bool IsOpen(const OWindow* window) { return IsLiveWindow(window); }

  // The build's pages, put back after each test; the tests run with pages of their own.
  settings::WebPages builtPages;
};
