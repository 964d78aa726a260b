#pragma once
// ATetrisFigureColumn: three balls in a vertical line. Rotating it cycles the colours.

#include "game/Atetrisfigure.h"

class ATetrisFigureColumn : public ATetrisFigure {
 public:
  static constexpr int StartCell = 155;  // column 5, row 15
  static constexpr int BallCount = 3;

  void LayoutBalls() override;
  void Step() override;
  void Land() override;
  void MoveLeft() override;
  void MoveRight() override;
  void Launch() override;
  void Rotate(int direction) override;
  bool Start(AGameTetris* game, double x, double y, bool preview, int colour1, int colour2,
             int colour3) override;
};
