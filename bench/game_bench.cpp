// The cost of one game step with its scene tick and redraw: one frame pass over a game window at
// speed 4 (150 steps a second), made from the generated templates. Three kinds of step: a
// mid-game step (a figure in flight, balls winking), a step in which a ball explodes, and a step
// of a line push. Each reports the median and the 90th percentile of its steps.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/EngineLink.h"
#include "app/Globals.h"
#include "app/Random.h"
#include "app/Templates.h"
#include "engine/EngineGlobals.h"
#include "engine/platform/headless/Headless.h"
#include "game/Agametetris.h"
#include "game/Atetrisball.h"
#include "game/Atetrisfigure.h"

namespace {

constexpr int FastestSpeed = 4;

class GameBench {
 public:
  GameBench() {
    StopFrameThread(1000);
    headless::Reset(1000);
    ConnectDialogProgram();
    SeedRandom(12);
    SoundOn = true;
    EffectsOn = true;
    LoadTemplates();
    AGameTetris::OpenFailure failure = AGameTetris::OpenFailure::None;
    game = AGameTetris::OpenGame(AGameTetris::Column, failure);
    plat::SetActiveWindow(game->Handle);
    game->speedSetting = FastestSpeed;
    // The fill of the new game, until the first figure waits at the bottom.
    while (game->figure->balls.empty() || game->figure->AnyAppearing()) Pass();
  }

  ~GameBench() {
    while (!AllWindows.empty()) AllWindows.back()->Close();
    FreeTemplates();
    StopFrameThread(1000);
    headless::Reset(1000);
  }

  // One frame pass: the game step, the scene's tick and the redraw of what changed.
  void Pass() {
    headless::SetTime(plat::TimeMs() + 7);
    headless::RunFramePass();
    headless::DrainMessages();
    headless::ClearPresentations();
  }

  // A pass, timed.
  double TimedPass() {
    const auto start = std::chrono::steady_clock::now();
    Pass();
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    return took.count();
  }

  // A new game's fill, with no figure to start.
  void FreshBoard() {
    game->Restart();
    while (!game->newBallCells.empty()) Pass();
    game->figure->ClearBalls();
    game->readyForNextFigure = false;
  }

  // A timed pass whose time is the iteration's; its microseconds are kept in `micros`.
  void TimedStep(benchmark::State& state, std::vector<double>& micros) {
    const double us = TimedPass();
    state.SetIterationTime(us / 1e6);
    micros.push_back(us);
  }

  // A fresh game when this one is over or nearly full.
  void KeepPlaying() {
    if (game->gameOverStage == 0 && game->BoardBalls().size() < 120) return;
    game->Restart();
    while (game->figure->balls.empty() || game->figure->AnyAppearing()) Pass();
  }

  AGameTetris* game = nullptr;
};

void Report(benchmark::State& state, std::vector<double>& micros) {
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p90_us"] = micros[micros.size() * 9 / 10];
}

// A figure always in flight: launched again whenever a new one waits.
void BM_GameStepMidGame(benchmark::State& state) {
  GameBench bench;
  std::vector<double> micros;
  for (auto _ : state) {
    ATetrisFigure& figure = *bench.game->figure;
    if (!figure.balls.empty() && !figure.flying && !figure.AnyAppearing()) figure.Launch();
    bench.TimedStep(state, micros);
    bench.KeepPlaying();
  }
  Report(state, micros);
}

// A step in which the ball in front of the explosion queue blows up (with its shards).
void BM_ExplosionStep(benchmark::State& state) {
  GameBench bench;
  AGameTetris& game = *bench.game;
  bench.FreshBoard();
  std::vector<double> micros;
  for (auto _ : state) {
    if (game.BoardBalls().size() < 20) bench.FreshBoard();
    const std::vector<ATetrisBall*> balls = game.BoardBalls();
    const auto cell = std::find(game.cells.begin(), game.cells.end(), balls.back());
    game.explosionQueue.assign(1, static_cast<int>(cell - game.cells.begin()));
    game.explodeCountdown = 0;
    bench.TimedStep(state, micros);
    game.readyForNextFigure = false;
  }
  Report(state, micros);
}

// A step of a line push: the next ball of the push list glides one row down.
void BM_LinePushStep(benchmark::State& state) {
  GameBench bench;
  AGameTetris& game = *bench.game;
  bench.FreshBoard();
  std::vector<double> micros;
  for (auto _ : state) {
    if (game.pushList.empty()) {
      // A new push of the whole board.
      bench.FreshBoard();
      game.AddLines(1);
      while (game.pushList.empty()) bench.Pass();
    }
    bench.TimedStep(state, micros);
  }
  Report(state, micros);
}

BENCHMARK(BM_GameStepMidGame)->UseManualTime()->Iterations(20000);
BENCHMARK(BM_ExplosionStep)->UseManualTime()->Iterations(2000);
BENCHMARK(BM_LinePushStep)->UseManualTime()->Iterations(3000);

}  // namespace
