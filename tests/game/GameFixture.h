#pragma once
// A headless game window for the rules: ball prototypes of the seven colours built in memory
// (10-frame growing balls), a seeded random generator, and helpers that draw a board from text
// and run the game one tick at a time on a virtual clock of 20 ms per tick.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "EffectFixture.h"
#include "game/Agametetris.h"
#include "game/Atetrisball.h"
#include "game/Atetrisfigure.h"

// Drawn boards: one string per row from row 0, '.' an empty cell, '0' to '5' a ball of that
// colour, 'a' to 'f' a fresh ball of colour 0 to 5. Rows not given stay empty.
using BoardText = std::vector<std::string>;

class GameTest : public ::testing::Test {
 protected:
  static constexpr uint32_t TickMs = 20;

  void SetUp() override {
    testsupport::FreshEngine();
    testsupport::SetNextWindow(AGameWindow::Width, AGameWindow::Height, 0x00FFFFFF);
    SoundOn = true;
    EffectsOn = true;
    SeedRandom(7);
    chainCounter = 1;
    MakePrototypes();
    game = MakeGame();
    ASSERT_FALSE(game->Failed);
    game->Open();
    game->FrameRate = 1000 / TickMs;
    now = 1000;
  }

  // The game window under test; a fixture for another game type makes its own.
  virtual AGameTetris* MakeGame() { return new AGameTetris; }

  void TearDown() override {
    while (!AllWindows.empty()) AllWindows.back()->Close();
    FreeTemplates();
    testsupport::FreshEngine();
  }

  void MakePrototypes() {
    const std::string bytes = GrowingBallClip(10);
    for (int colour = 0; colour < 7; ++colour) {
      auto* ball = LoadFromBytes<ATetrisBall>(bytes);
      ball->colour = colour;
      ball->FrameRate = 0;
      ball->SetPersistent(true);
      BallPrototypes[colour] = ball;
      if (colour == 6) continue;
      auto* shard = LoadFromBytes<OKillBall>(bytes);
      shard->colour = colour;
      shard->secondLevel = true;
      shard->SetPersistent(true);
      BurstBallPrototypes[colour] = shard;
    }
  }

  // A ball of `colour` at rest in cell `index`.
  ATetrisBall* Put(int index, int colour, bool fresh = false) {
    ATetrisBall* ball = game->NewBall(game->SlotOfColour(colour));
    const AGameTetris::Point p = game->CellOrigin(index);
    ball->MoveTo(p.x, p.y, 0);
    ball->SetFrame(ATetrisBall::RestFrame, true);
    ball->FrameRate = 0;
    ball->fresh = fresh;
    EXPECT_TRUE(game->PlaceBall(ball, index)) << "cell " << index << " is taken";
    return ball;
  }

  void Draw(const BoardText& rows) {
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
      for (int c = 0; c < AGameTetris::Columns; ++c) {
        const char ch = rows[r][c];
        if (ch >= '0' && ch <= '5') Put(r * 10 + c, ch - '0');
        if (ch >= 'a' && ch <= 'f') Put(r * 10 + c, ch - 'a', true);
      }
    }
  }

  // An empty board with a new game's colours, score and miss countdown, and no resolution, line
  // push or new balls under way.
  void ClearBoard() {
    for (int i = 0; i < AGameTetris::CellCount; ++i) game->RemoveBall(i);
    for (int s = 0; s < 6; ++s) game->colourSlots[s] = BallPrototypes[s];
    game->coloursInPlay = 6;
    game->score = game->bonus = 0;
    game->addingLines = false;
    game->linesLeft = game->linesTotal = 0;
    game->pushList.clear();
    game->newBallCells.clear();
    game->missCountdown = 1;
    game->StartResolution(0);
    game->explosionQueue.clear();
  }

  // Every board ball in the given motion.
  void SetMotion(uint8_t motion) {
    for (ATetrisBall* ball : game->BoardBalls()) ball->motion = motion;
  }

  // One tick as the frame thread runs it: the game's step, then the window's scene. The game
  // has no preview figure, so its step never deals a next figure or ends the game by itself.
  void Tick(int count = 1) {
    for (int i = 0; i < count; ++i) {
      now += TickMs;
      headless::SetTime(now);
      game->Tick(now);
    }
  }

  // Runs ticks until the resolution has finished (at most `limit`); the ticks it took.
  int RunResolution(int limit) {
    int ticks = 0;
    for (; game->resolvePasses > 0 && ticks < limit; ++ticks) Tick();
    return ticks;
  }

  int ShardCount() const {
    int count = 0;
    for (OGraph* object : game->Objects) count += dynamic_cast<OKillBall*>(object) != nullptr;
    return count;
  }

  int Occupied() const { return static_cast<int>(game->BoardBalls().size()); }

  AGameTetris* game = nullptr;
  uint32_t now = 0;
};
