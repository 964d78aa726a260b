#pragma once
// A whole game window on the headless backend, built from the generated templates: the window
// opens as the start-up loop opens it, and each Tick runs one frame pass (one game step) on the
// virtual clock, then the messages it posted. The windows the game would open over itself are
// recorded instead of opened.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/AppSettings.h"
#include "app/Globals.h"
#include "app/Random.h"
#include "app/Templates.h"
#include "engine/EngineGlobals.h"
#include "engine/platform/headless/Headless.h"
#include "game/Agametetris.h"
#include "game/Atetrisball.h"
#include "game/Atetrisfigure.h"
#include "game/Okillball.h"
#include "support/EngineReset.h"

class RecordingGame : public AGameTetris {
 public:
  std::vector<Screen> opened;
  // Also open the real windows.
  bool realWindows = false;

  // Opens a window over the paused game, as the game's own keys, buttons and questions do.
  void Show(Screen screen) {
    PauseMode = true;
    OpenScreen(screen);
  }

 protected:
  void OpenScreen(Screen screen) override {
    opened.push_back(screen);
    if (realWindows) AGameTetris::OpenScreen(screen);
  }
};

class GameWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { LoadTemplates(); }
  static void TearDownTestSuite() { FreeTemplates(); }

  void SetUp() override {
    testsupport::FreshEngine();
    headless::SetScreenSize(1600, 1200);
    SoundOn = true;
    EffectsOn = true;
    SaveGameOn = false;
    GameCode = -1;
    NextScreen = ScreenNone;
    ScreenToClose = nullptr;
    chainCounter = 1;
    SeedRandom(11);
    savedPages = settings::MakerPages();
    settings::MakerPages().catalogue = "https://games.example/catalogue/";
    // The game reads and writes its key and saved-game files beside the executable: a folder
    // of the test's own keeps them from other tests and from beside the test program. (The
    // templates are found beside the real one; TearDown's fresh engine puts that back.)
    dataFolder = std::filesystem::temp_directory_path() /
                 ("morvane-game-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dataFolder);
    headless::SetExecutablePath((dataFolder / "morvane").string());
  }

  void TearDown() override {
    testsupport::CloseAllWindows();
    ScreenToClose = nullptr;
    SaveGameOn = false;
    settings::MakerPages() = savedPages;
    std::filesystem::remove_all(dataFolder);
  }

  RecordingGame* Open(int type = AGameTetris::Column) {
    AGameTetris::SetCreationParameters();
    game = new RecordingGame;
    EXPECT_FALSE(game->Failed);
    EXPECT_TRUE(game->BeginGame(type));
    plat::SetActiveWindow(game->Handle);
    headless::DrainMessages();
    return game;
  }

  // One game step: a frame pass late enough for the window's scene to move too.
  void Tick(int count = 1) {
    for (int i = 0; i < count; ++i) {
      const int32_t rate = std::max(game->FrameRate, 1);
      headless::SetTime(plat::TimeMs() + static_cast<uint32_t>((1000 + rate - 1) / rate));
      headless::RunFramePass();
      headless::DrainMessages();
    }
  }

  // Ticks until `done` holds; false when it did not within `limit` ticks.
  bool TickUntil(const std::function<bool()>& done, int limit = 3000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Tick();
    }
    return done();
  }

  // Ticks until the first figure waits at the bottom with its balls grown.
  void PlayUntilFigureWaits() {
    ASSERT_TRUE(TickUntil(
        [&] { return !game->figure->balls.empty() && !game->figure->AnyAppearing() && Quiet(); }));
  }

  bool Quiet() const {
    for (const ATetrisBall* ball : game->cells) {
      if (ball != nullptr && ball->motion != ATetrisBall::Idle) return false;
    }
    return game->pushList.empty() && game->explosionQueue.empty();
  }

  int Occupied() const { return static_cast<int>(game->BoardBalls().size()); }

  // Clears the board and puts a ball of `colour` at rest in each cell given.
  void DrawBoard(const std::vector<std::pair<int, int>>& balls) {
    for (int i = 0; i < AGameTetris::CellCount; ++i) game->RemoveBall(i);
    for (auto [cell, colour] : balls) {
      ATetrisBall* ball = game->NewBall(game->SlotOfColour(colour));
      const AGameTetris::Point p = game->CellOrigin(cell);
      ball->MoveTo(p.x, p.y, 0);
      ball->SetFrame(ATetrisBall::RestFrame, true);
      ball->FrameRate = 0;
      ASSERT_TRUE(game->PlaceBall(ball, cell)) << cell;
    }
  }

  // How often sound `number` was played (by the size of its data, which the sounds do not
  // share).
  static int Played(int number) {
    int count = 0;
    for (const headless::SoundRecord& record : headless::SoundsPlayed()) {
      count += record.file.empty() && record.bytes == Sounds[number].size();
    }
    return count;
  }

  RecordingGame* game = nullptr;
  settings::WebPages savedPages;
  std::filesystem::path dataFolder;
};
