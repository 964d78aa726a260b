#pragma once
// What one game of the soak is: its type, skill level, speed, whether saving is on, how long
// the bot plays carefully, whether it leaves in the middle, and the name it enters. Game n of a
// soak is always the same, so that a failing game can be played again by its number. The
// numbers run through every type, level and speed within fifteen games; every fourth game
// leaves with saving on and the next game of its type takes it up again.

#include <string>

namespace demo {

struct SoakPlan {
  int type = 0;   // 0 Column, 1 Deuce, 2 Triad
  int skill = 0;  // 0 Novice, 1 Expert, 2 Master
  int speed = 0;  // 0 to 4
  bool saving = true;
  // Figures the bot places carefully before it sends every further figure up where it starts.
  int carefulFigures = 0;
  // Leaves the game (through the quit question) once it has points and this many figures; 0
  // plays it to its end.
  int leaveAfter = 0;
  std::string name;

  static SoakPlan ForGame(int n);
};

}  // namespace demo
