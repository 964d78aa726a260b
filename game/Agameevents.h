#pragma once
// AGameEvents: what a game reports to an observer as it is played: a figure starting, a landing,
// each explosion, lines ordered, a colour leaving play and the end. The game works the same with
// no observer; tools and tests use one to record a game.

#include <vector>

class AGameTetris;

class AGameEvents {
 public:
  // Why a game ended.
  enum EndReason { NotEnded, PushedOut, BoardCleared, NoRoom };

  AGameEvents() = default;
  AGameEvents(const AGameEvents&) = delete;
  AGameEvents& operator=(const AGameEvents&) = delete;
  virtual ~AGameEvents() = default;

  // The current figure has started; the game's figure holds its balls.
  virtual void FigureStarted(const AGameTetris& game) = 0;
  // The figure's balls went into these cells.
  virtual void FigureLanded(const AGameTetris& game, const std::vector<int>& cells) = 0;
  // The ball of `colour` in `cell` exploded for `points` (0 at the end of a game).
  virtual void BallExploded(const AGameTetris& game, int cell, int colour, int points) = 0;
  // `lines` lines will be pushed in at the top.
  virtual void LinesOrdered(const AGameTetris& game, int lines) = 0;
  // `colour` left play with a bonus of `points`.
  virtual void ColourCleared(const AGameTetris& game, int colour, int points) = 0;
  // The game has ended; the balls left on the board are about to explode.
  virtual void GameEnded(const AGameTetris& game, int reason) = 0;
};
