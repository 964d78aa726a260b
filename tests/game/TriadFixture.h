#pragma once
// The rules' game window on the hexagonal board, with a Triad figure to steer.

#include <gtest/gtest.h>

#include <memory>

#include "GameFixture.h"
#include "game/Agametetristriad.h"
#include "game/Atetrisfiguretriad.h"

class TriadTest : public GameTest {
 protected:
  AGameTetris* MakeGame() override { return new AGameTetrisTriad; }

  // Starts the current figure at its start cells with the given colours.
  ATetrisFigureTriad* StartFigure(int c1 = 1, int c2 = 2, int c3 = 3) {
    game->figure = std::make_unique<ATetrisFigureTriad>();
    startResult = game->figure->Start(game, 0, 0, false, c1, c2, c3);
    return Figure();
  }

  ATetrisFigureTriad* Figure() { return static_cast<ATetrisFigureTriad*>(game->figure.get()); }

  // Ticks until no figure ball is appearing.
  void WaitAppeared() {
    for (int i = 0; i < 200 && Figure()->AnyAppearing(); ++i) Tick();
    ASSERT_FALSE(Figure()->AnyAppearing());
  }

  // Ticks until the figure has handed its balls to the board (at most `limit` ticks).
  void TickUntilPlaced(int limit = 2000) {
    for (int i = 0; i < limit && !Figure()->balls.empty(); ++i) Tick();
    ASSERT_TRUE(Figure()->balls.empty()) << "the figure never docked";
  }

  bool startResult = false;
};
