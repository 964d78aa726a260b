#pragma once
// ABotPlayer: a simple player that decides from the board which game keys to use. For each new
// figure it tries every column and every rotation, scores the place the figure would fly to by
// the groups of one colour it would join, then rotates the figure, slides it there and makes a
// fast move. The playing tool, the program's demo and whole-program tests use it.

#include <array>
#include <vector>

class AGameTetris;
class ATetrisBall;

class ABotPlayer {
 public:
  // The keys for one tick: the sideways keys are held, rotate and fast move are pressed.
  struct Keys {
    bool left = false;
    bool right = false;
    bool rotate = false;
    bool fast = false;
    bool operator==(const Keys&) const = default;
  };

  // Where a figure should go: the column of its first ball and the number of rotations.
  struct Plan {
    int column = 5;
    int rotations = 0;
  };

  // The keys to use now on a game of Column or Deuce.
  Keys Decide(AGameTetris& game);
  // The best place for the current figure of `game`.
  static Plan Choose(AGameTetris& game);

 private:
  // After this many ticks on one figure the player gives up steering and makes a fast move.
  static constexpr int PatienceTicks = 400;

  std::vector<const ATetrisBall*> planned_;
  Plan plan_;
  int rotationsLeft_ = 0;
  bool fastDone_ = false;
  int ticksOnFigure_ = 0;
};
