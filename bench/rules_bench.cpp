// The cost of the rules in a frame: a resolution of a full board, step by step. The first case
// times the game's own step alone (group search, resolution cycle, explosion); the second the
// whole window tick: the game step, every ball's own motion step and the redraw of what moved.

#include <benchmark/benchmark.h>

#include <array>

#include "app/EngineLink.h"
#include "app/Templates.h"
#include "engine/EngineGlobals.h"
#include "engine/platform/headless/Headless.h"
#include "game/Agametetris.h"
#include "game/Atetrisball.h"
#include "graphics/Obitmap.h"

namespace {

// Seven ball prototypes of ten 32 x 32 frames.
void MakePrototypes() {
  for (int colour = 0; colour < 7; ++colour) {
    auto* ball = new ATetrisBall;
    for (int f = 0; f < ATetrisBall::MinFrames; ++f) {
      auto* frame = new OBitmap();
      frame->CreateBlank(32, 32, 24, 0x203040u * static_cast<uint32_t>(colour + 1) + f);
      frame->KeyColour = 0xFFFFFF;
      ball->AddChild(frame);
    }
    ball->colour = colour;
    ball->SetPersistent(true);
    BallPrototypes[colour] = ball;
  }
}

AGameTetris* NewGame() {
  StopFrameThread(1000);
  headless::Reset(1000);
  ConnectDialogProgram();
  NextStyle = 3;
  NextWidth = AGameWindow::Width;
  NextHeight = AGameWindow::Height;
  NextBackground = 0x00FFFFFF;
  MakePrototypes();
  auto* game = new AGameTetris;
  game->Open();
  game->FrameRate = 150;
  return game;
}

// Every cell full. Rows 0 to 8 of columns 0 and 1 hold colour 5; the rest is a pattern in which
// no two neighbours share a colour. A fresh ball in cell 0 sets off the group of 18, one ball
// every sixth step, and the 18 balls below it rise nine rows; the resolution then runs its
// three passes.
void FillBoard(AGameTetris* game) {
  for (int i = 0; i < AGameTetris::CellCount; ++i) game->RemoveBall(i);
  for (int s = 0; s < AGameTetris::ColourCount; ++s) game->colourSlots[s] = BallPrototypes[s];
  game->coloursInPlay = AGameTetris::ColourCount;
  for (int i = 0; i < AGameTetris::CellCount; ++i) {
    const int column = i % 10;
    const int row = i / 10;
    const int colour = column < 2 && row < 9 ? 5 : (column + 2 * row) % 5;
    ATetrisBall* ball = game->NewBall(colour);
    const AGameTetris::Point p = game->CellOrigin(i);
    ball->MoveTo(p.x, p.y, 0);
    ball->SetFrame(ATetrisBall::RestFrame, true);
    ball->FrameRate = 0;
    ball->fresh = i == 0;
    game->PlaceBall(ball, i);
  }
  chainCounter = 1;
  game->StartResolution(3);
}

void Finish(AGameTetris* game) {
  game->Close();
  FreeTemplates();
  StopFrameThread(1000);
  headless::Reset(1000);
}

template <bool Redraw>
void ResolutionOfAFullBoard(benchmark::State& state) {
  AGameTetris* game = NewGame();
  FillBoard(game);
  uint32_t now = 1000;
  int64_t steps = 0;
  int64_t resolutions = 0;
  for (auto _ : state) {
    if (game->resolvePasses == 0) {
      state.PauseTiming();
      FillBoard(game);
      headless::ClearPresentations();
      ++resolutions;
      state.ResumeTiming();
    }
    now += 7;
    if (Redraw) {
      game->Tick(now);
    } else {
      game->GameStep(now);
      state.PauseTiming();
      // The balls still move, so that the resolution runs its course.
      for (OGraph* object : game->Objects) object->Tick(now);
      game->Redraw(false);
      state.ResumeTiming();
    }
    ++steps;
  }
  state.counters["steps_per_resolution"] =
      resolutions > 0 ? static_cast<double>(steps) / static_cast<double>(resolutions) : 0;
  Finish(game);
}

void BM_ResolutionGameStep(benchmark::State& state) {
  ResolutionOfAFullBoard<false>(state);
}
void BM_ResolutionWindowTick(benchmark::State& state) {
  ResolutionOfAFullBoard<true>(state);
}

BENCHMARK(BM_ResolutionGameStep);
BENCHMARK(BM_ResolutionWindowTick);

}  // namespace
