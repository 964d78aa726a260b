#pragma once
// The rules' game window with a current figure, and a small script language that steers it.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "GameFixture.h"
#include "game/Atetrisfigurecolumn.h"
#include "game/Atetrisfiguredeuce.h"

class Figures : public GameTest {
 protected:
  ATetrisFigure* StartFigure(bool deuce, int c1 = 1, int c2 = 2, int c3 = 3) {
    if (deuce) {
      game->figure = std::make_unique<ATetrisFigureDeuce>();
    } else {
      game->figure = std::make_unique<ATetrisFigureColumn>();
    }
    startResult = game->figure->Start(game, 0, 0, false, c1, c2, c3);
    return game->figure.get();
  }

  ATetrisFigure* Figure() { return game->figure.get(); }

  // Script words: "a" ticks until no figure ball is appearing, "tN" N ticks, "L", "R", "U",
  // "F", "T" call MoveLeft, MoveRight, Launch, FastMove, Rotate(1) once, "hLN" / "hRN" hold a
  // sideways key for N ticks, "land" ticks until the figure has handed its balls over and the board
  // has resolved.
  void Run(const std::string& script) {
    std::istringstream words(script);
    std::string w;
    while (words >> w) {
      ATetrisFigure* f = Figure();
      if (w == "a") {
        for (int i = 0; i < 200 && f->AnyAppearing(); ++i) Tick();
      } else if (w[0] == 't') {
        Tick(std::stoi(w.substr(1)));
      } else if (w == "L") {
        f->MoveLeft();
      } else if (w == "R") {
        f->MoveRight();
      } else if (w == "U") {
        f->Launch();
      } else if (w == "F") {
        f->FastMove();
      } else if (w == "T") {
        f->Rotate(1);
      } else if (w[0] == 'h') {
        for (int i = std::stoi(w.substr(2)); i > 0; --i) {
          if (w[1] == 'L') f->MoveLeft();
          if (w[1] == 'R') f->MoveRight();
          Tick();
        }
      } else if (w == "land") {
        for (int i = 0; i < 2000 && !f->balls.empty(); ++i) Tick();
        ASSERT_TRUE(f->balls.empty()) << "the figure never landed";
        RunResolution(1000);
      }
    }
  }

  // A stable stack in `column` from row 0 down to `lastRow`, in colours 0 and 4 alternating.
  void Stack(int column, int lastRow) {
    for (int r = 0; r <= lastRow; ++r) Put(r * 10 + column, r % 2 == 0 ? 0 : 4);
  }

  bool startResult = false;
};
