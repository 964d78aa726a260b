#include "game/Agametetristriad.h"
#include "game/Atetrisball.h"

void ATetrisBall::StepHexSettle() {
  AGameTetris* g = LiveGame();
  if (g == nullptr) return;
  const int from = g->CellAt(Position.X, Position.Y);
  if (g->BallAt(from) != this) return;  // only a ball of the board steps
  // Up-right first: balls drift that way when both diagonal cells are free.
  int target = AGameTetris::NoCell;
  if (g->IsCellFree(Position.X, Position.Y, AGameTetrisTriad::HexUpRight)) {
    target = g->NeighbourIndex(from, AGameTetrisTriad::HexUpRight);
  } else if (g->IsCellFree(Position.X, Position.Y, AGameTetrisTriad::HexUpLeft)) {
    target = g->NeighbourIndex(from, AGameTetrisTriad::HexUpLeft);
  }
  if (g->BallAt(target) != nullptr || target < 0 || target >= AGameTetris::CellCount) return;
  motion = HexStep;
  GlideToCell(target, from);
}
