#pragma once
// AGameTetrisTriad: the game on the hexagonal board. Every odd row is shifted half a cell to the
// right, so a ball touches six neighbours: two beside it, two above and two below, diagonally.
// Only the geometry, the group search and the rest state of a resolution differ from the square
// game; the balls settle by stepping diagonally upwards (AtetrisballHex.cpp).

#include <cstdint>

#include "game/Agametetris.h"

class AGameTetrisTriad : public AGameTetris {
 public:
  static constexpr int HalfCell = CellSize / 2;

  // Hexagonal directions for NeighbourIndex and IsCellFree.
  static constexpr int HexUpRight = 9;
  static constexpr int HexRight = 10;
  static constexpr int HexDownRight = 11;
  static constexpr int HexDownLeft = 12;
  static constexpr int HexLeft = 13;
  static constexpr int HexUpLeft = 14;
  static constexpr int HexUpUp = 15;

  AGameTetrisTriad() = default;

 protected:
  ~AGameTetrisTriad() override = default;

 public:
  // ---- Overrides of the slots AGameTetris adds, in slot order ----------------------------
  void CollectGroup(int column, int row, int colour) override;
  Point CellOrigin(int index) override;
  bool IsCellFree(double x, double y, int direction) override;
  // A point of an odd row in the half cell left of its first cell counts as column 0, and a
  // point right of the board as column 9. A point more than a cell left of an even row has no
  // cell (NoCell).
  int CellAt(double x, double y) override;
  int SnapX(int x) override;
  int SnapY(int y) override;
  int BoardTop() override;
  int BoardLeft() override;
  int BoardRight() override;
  // The neighbour of cell `index` in a hexagonal direction; -1 where there is none (a side
  // edge, or a cell off the board); 0 for a direction that is not hexagonal.
  int NeighbourIndex(int index, int direction) override;

 protected:
  // Balls rest in HexSettling during a resolution; the figure's fresh balls arrive in it by
  // docking and are left alone.
  uint8_t RestMotion() const override;
  void SetBallsToRest(bool sparedAppearing) override;
};
