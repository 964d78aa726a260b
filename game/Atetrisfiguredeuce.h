#pragma once
// ATetrisFigureDeuce: a pair of balls. The second ball lies below, left of, above or right of
// the first one (orientation 0 to 3); each rotation turns it a quarter clockwise when there is
// room.

#include "game/Atetrisfigure.h"

class ATetrisFigureDeuce : public ATetrisFigure {
 public:
  static constexpr int StartCell = 165;  // column 5, row 16
  static constexpr int BallCount = 2;

  void LayoutBalls() override;
  void Step() override;
  void Land() override;
  void MoveLeft() override;
  void MoveRight() override;
  void Launch() override;
  void Rotate(int direction) override;
  bool Start(AGameTetris* game, double x, double y, bool preview, int colour1, int colour2,
             int colour3) override;

  // ---- Fields ----------------------------------------------------------------------------
  int orientation = 0;  // 0 below, 1 left, 2 above, 3 right

 private:
  // Offset of the second ball in cells.
  int OffsetX() const;
  int OffsetY() const;
  Lead CurrentLead() const;
  // The orientation a quarter turn gives from here, tested at (tx, y); -1 when blocked. May
  // shift the figure a column aside.
  int TurnedOrientation(double tx);
};
