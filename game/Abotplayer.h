#pragma once
// ABotPlayer: a simple player that decides from the board which game keys to use. For each new
// figure it tries every column and every rotation, scores the place the figure would fly to by
// the groups of one colour it would join, then rotates the figure, slides it there and makes a
// fast move. The playing tool, the program's demo and whole-program tests use it.

#include <array>
#include <vector>

class AGameTetris;
class ATetrisBall;
class ATetrisFigure;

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

  // Half-cell places of the triangle at its start row: x = 239 to 495.
  static constexpr int TriadPositions = 17;

  // Where a figure should go: the column of its first ball (for the triangle the half-cell
  // place) and the number of rotations.
  struct Plan {
    int column = 5;
    int rotations = 0;
  };

  // The keys to use now.
  Keys Decide(AGameTetris& game);
  // The best place for the current figure of `game`.
  static Plan Choose(AGameTetris& game);
  // The same on the hexagonal board (AbotplayerTriad.cpp).
  static Plan ChooseTriad(AGameTetris& game);
  // The column (for the triangle the half-cell place) the figure is nearest to.
  static int FigureColumn(const ATetrisFigure& figure, AGameTetris& game);

 private:
  // After this many ticks on one figure the player gives up steering and makes a fast move.
  static constexpr int PatienceTicks = 400;

  std::vector<const ATetrisBall*> planned_;
  Plan plan_;
  int rotationsLeft_ = 0;
  bool fastDone_ = false;
  int ticksOnFigure_ = 0;
};
