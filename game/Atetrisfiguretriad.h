#pragma once
// ATetrisFigureTriad: three balls in a triangle on the hexagonal board. It slides in half cells,
// flies while the cells 11 pixels ahead of it are free, turns by 60 degrees without testing any
// cell, and when it stops each ball glides ("docks") into the free cell nearest to it before the
// board takes the balls (AtetrisfiguretriadDock.cpp).

#include <array>
#include <functional>
#include <vector>

#include "game/Atetrisfigure.h"

class ATetrisFigureTriad : public ATetrisFigure {
 public:
  static constexpr int StartCell = 164;  // column 4, row 16
  static constexpr int StartCells[3] = {164, 165, 174};
  static constexpr int BallCount = 3;
  static constexpr int PreviewSpacing = 25;
  static constexpr int BurstSize = 7;
  // How far ahead of its upper edge a flying figure looks.
  static constexpr int ProbeDistance = 11;
  // Only cells nearer than this squared distance take a docking ball.
  static constexpr long long DockLimit = 2000000;

  void LayoutBalls() override;
  void Step() override;
  void Land() override;
  void MoveLeft() override;
  void MoveRight() override;
  void Launch() override;
  void FastMove() override;
  void Rotate(int direction) override;
  bool Start(AGameTetris* game, double x, double y, bool preview, int colour1, int colour2,
             int colour3) override;

  // The empty cell whose origin is nearest to (px, py), the lowest index on a tie, skipping the
  // cells in `reserved`; NoCell when no empty cell is nearer than DockLimit.
  int NearestFreeCell(int px, int py, const std::vector<int>& reserved = {});

  // ---- Shape, shared with players that plan a flight -------------------------------------
  // Offset of ball i from (x, y) with cells `spacing` pixels apart, pointing down or up.
  static void PlaceOf(bool flipped, std::size_t i, double spacing, double& dx, double& dy);
  // The points, relative to (x, y), whose cells must be free for the flight to go on.
  static const std::array<std::array<int, 2>, 4>& Probes(bool flipped);
  // How far right of its balls a figure at (x, y) measures where they dock.
  static int DockShift(AGameTetris& game, double x, double y, bool flipped);
  // The cell nearest to (px, py) among those `usable` accepts, as NearestFreeCell.
  static int NearestCell(AGameTetris& game, int px, int py, const std::function<bool(int)>& usable);
  // Puts the ball into the free cell nearest to it and lets it step there; a ball that finds no
  // cell bursts.
  void ReSnap(ATetrisBall* ball);

  // ---- Fields, in declared order ---------------------------------------------------------
  bool stuck = false;    // no room at the start: the figure does nothing more
  bool docking = false;  // stopped; the balls glide to their cells
  bool flipped = false;  // pointing up (one ball on top) instead of down

 private:
  ATetrisBall* StartBall(AGameTetris* g, int colour, double bx, double by, bool preview,
                         bool& room);
  void Strand();
  bool ProbesFree();
  void StepFlight();
  void StepSlide();
  void StepDocking();
  bool CanMove(int side);
  void BeginSlide(int side);
};
