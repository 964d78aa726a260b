/*
 * Geometry of the hexagonal Triad board, where odd rows sit half a cell to the right. CellOrigin
 * and CellAt convert between cell index and pixels, SnapX and SnapY round to the half-cell grid,
 * and NeighbourIndex gives the cell in each of the hex directions, which IsCellFree uses to test a
 * move. CollectGroup adds the two diagonal neighbours that the stagger creates to the base
 * four-way fill. Balls here rest in HexSettling, and fresh balls are spared when the balls are set
 * to rest.
 */
#include "game/Agametetristriad.h"

#include "game/Atetrisball.h"

namespace {

constexpr int kLeft = 239;
constexpr int kTop = 13;
constexpr int kRight = 561;

bool OddRow(int row) {
  return row % 2 != 0;
}

}  // namespace

AGameTetris::Point AGameTetrisTriad::CellOrigin(int index) {
  const int row = index / Columns;
  // Row 1 is odd, so cell Columns + 2 sits at kLeft + 2 * CellSize + HalfCell across and kTop +
  // CellSize down.
  return {kLeft + CellSize * (index % Columns) + (OddRow(row) ? HalfCell : 0),
          kTop + CellSize * row};
}

int AGameTetrisTriad::CellAt(double x, double y) {
  // The row is not limited to the board, so the index returned can lie outside it; IsCellFree
  // checks the range.
  const int row = static_cast<int>(y - kTop) / CellSize;
  if (OddRow(row)) {
    x -= HalfCell;
    // A point in the half cell at the left of an odd row, before its first cell, counts as that
    // row's first cell.
    if (x < kLeft) x = kLeft;
  }
  int column = static_cast<int>(x - kLeft) / CellSize;
  if (column > Columns - 1) column = Columns - 1;
  // Only an even row reaches here with a negative column; its index would name the last cell of
  // the row above.
  if (column < 0) return NoCell;
  return column + Columns * row;
}

int AGameTetrisTriad::SnapX(int x) {
  // Integer division rounds toward the board corner, so any x at or right of kLeft drops onto the
  // half-cell grid at or left of it.
  return kLeft + HalfCell * ((x - kLeft) / HalfCell);
}
int AGameTetrisTriad::SnapY(int y) {
  return kTop + HalfCell * ((y - kTop) / HalfCell);
}
int AGameTetrisTriad::BoardTop() {
  return kTop;
}
int AGameTetrisTriad::BoardLeft() {
  return kLeft;
}
int AGameTetrisTriad::BoardRight() {
  return kRight;
}

int AGameTetrisTriad::NeighbourIndex(int index, int direction) {
  if (direction < HexUpRight || direction > HexUpUp) return 0;
  if (index < 0 || index >= CellCount) return NoCell;
  const int column = index % Columns;
  const bool odd = OddRow(index / Columns);
  const bool first = column == 0;
  const bool last = column == Columns - 1;
  int n = NoCell;
  switch (direction) {
    case HexUpRight:
      // From an odd row, up-right lies one column further on in the row above, and from an even
      // row it lies in the same column; the other diagonals follow the same rule.
      n = odd ? (last ? NoCell : index - Columns + 1) : index - Columns;
      break;
    case HexRight:
      n = last ? NoCell : index + 1;
      break;
    case HexDownRight:
      n = odd ? (last ? NoCell : index + Columns + 1) : index + Columns;
      break;
    case HexDownLeft:
      n = odd ? index + Columns : (first ? NoCell : index + Columns - 1);
      break;
    case HexLeft:
      n = first ? NoCell : index - 1;
      break;
    case HexUpLeft:
      n = odd ? index - Columns : (first ? NoCell : index - Columns - 1);
      break;
    default:  // HexUpUp
      // Two rows up in the same column is the next cell straight above, past the stagger.
      n = index - 2 * Columns;
      break;
  }
  // Above row 0 or below row 17 there is no neighbour either.
  return n >= 0 && n < CellCount ? n : NoCell;
}

bool AGameTetrisTriad::IsCellFree(double x, double y, int direction) {
  const int a = CellAt(x, y);
  if (a < 0 || a >= CellCount) return false;
  // Self tests the cell under the point itself; every other direction tests that cell's neighbour.
  if (direction == Self) return cells[a] == nullptr;
  if (direction < HexUpRight || direction > HexUpUp) return false;
  const int n = NeighbourIndex(a, direction);
  return n >= 0 && n < CellCount && cells[n] == nullptr;
}

void AGameTetrisTriad::CollectGroup(int column, int row, int colour) {
  if (!JoinGroup(column, row, colour)) return;
  CollectGroup(column + 1, row, colour);
  CollectGroup(column - 1, row, colour);
  CollectGroup(column, row + 1, colour);
  CollectGroup(column, row - 1, colour);
  // The diagonal neighbours lie toward the side the row is shifted to.
  const int side = OddRow(row) ? 1 : -1;
  CollectGroup(column + side, row - 1, colour);
  CollectGroup(column + side, row + 1, colour);
}

uint8_t AGameTetrisTriad::RestMotion() const {
  return ATetrisBall::HexSettling;
}

void AGameTetrisTriad::SetBallsToRest(bool sparedAppearing) {
  for (ATetrisBall* ball : cells) {
    // Unlike the base board, a fresh ball keeps its motion here.
    if (ball == nullptr || ball->fresh) continue;
    if (sparedAppearing && ball->motion == ATetrisBall::Appearing) continue;
    ball->motion = ATetrisBall::HexSettling;
  }
}
