/*
 * Drives the two-ball figure on the square board. The first ball sits at (x, y), and the second
 * sits one cell away in the direction chosen by orientation through the offset tables. Steps,
 * sideways moves and launches go through the base class's square helpers, with a Lead that follows
 * the orientation. Rotate asks TurnedOrientation for the next quarter turn, which tests cells
 * around (tx, y) and may shift x by a column; when the figure is at rest, Rotate then also moves
 * y.
 */
#include "game/Atetrisfiguredeuce.h"

#include "game/Agametetris.h"
#include "game/Atetrisball.h"

namespace {

// Indexed by orientation: 0 puts the second ball a cell further along y, 1 a cell to the left, 2 a
// cell back along y, 3 a cell to the right.
constexpr int kOffsetX[4] = {0, -1, 0, 1};
constexpr int kOffsetY[4] = {1, 0, -1, 0};

}  // namespace

int ATetrisFigureDeuce::OffsetX() const {
  // Masking with 3 keeps any orientation value inside the four-entry tables.
  return kOffsetX[orientation & 3];
}
int ATetrisFigureDeuce::OffsetY() const {
  return kOffsetY[orientation & 3];
}

// The second value is -CellSize in orientation 1 and +CellSize in orientation 3, and 0 otherwise.
ATetrisFigure::Lead ATetrisFigureDeuce::CurrentLead() const {
  // The ball above leads in orientation 2; a pair side by side also tests its second column.
  return {orientation == 2 ? -AGameTetris::CellSize : 0.0,
          double(AGameTetris::CellSize) * OffsetX()};
}

bool ATetrisFigureDeuce::Start(AGameTetris* g, double px, double py, bool preview, int colour1,
                               int colour2, int) {
  // Each start resets the figure to orientation 0.
  orientation = 0;
  return StartSquare(g, px, py, preview, {colour1, colour2}, {BallCount, StartCell, 6, 20});
}

void ATetrisFigureDeuce::LayoutBalls() {
  if (balls.empty()) return;
  const double z = balls[0]->Position.Z;
  balls[0]->MoveTo(x, y, z);
  if (balls.size() < 2) return;
  balls[1]->MoveTo(x + AGameTetris::CellSize * OffsetX(), y + AGameTetris::CellSize * OffsetY(), z);
}

void ATetrisFigureDeuce::Step() {
  StepSquare(CurrentLead());
}
void ATetrisFigureDeuce::MoveLeft() {
  MoveSquare(-1);
}
void ATetrisFigureDeuce::MoveRight() {
  MoveSquare(1);
}
void ATetrisFigureDeuce::Launch() {
  LaunchSquare(CurrentLead());
}

void ATetrisFigureDeuce::Land() {
  if (!BeginLanding()) return;
  HandOver(0, game->BoardCellAt(x, y));
  HandOver(1, game->BoardCellAt(x + AGameTetris::CellSize * OffsetX(),
                                y + AGameTetris::CellSize * OffsetY()));
  FinishLanding();
}

int ATetrisFigureDeuce::TurnedOrientation(double tx) {
  auto isFree = [&](int direction) { return game->IsCellFree(tx, y, direction); };
  switch (orientation) {
    case 0:
      // Turning to the left needs the left cell. If it is taken but the right cell is free, the
      // figure moves a column right instead, and the turn still succeeds.
      if (isFree(AGameTetris::Left)) return 1;
      if (!isFree(AGameTetris::Right)) return -1;
      x += AGameTetris::CellSize;
      return 1;
    case 1:
      // Turning up needs both the cell above and the one above-left; no shift is tried.
      return isFree(AGameTetris::Up) && isFree(AGameTetris::UpLeft) ? 2 : -1;
    case 2:
      // Turning right needs the right and up-right cells; otherwise a free left cell lets the
      // figure move a column left.
      if (isFree(AGameTetris::Right) && isFree(AGameTetris::UpRight)) return 3;
      if (!isFree(AGameTetris::Left)) return -1;
      x -= AGameTetris::CellSize;
      return 3;
    default:
      // At rest, the turn back to orientation 0 is taken without testing any cell.
      if (!Sliding() && !flying) return 0;
      return isFree(AGameTetris::Down) && isFree(AGameTetris::DownRight) ? 0 : -1;
  }
}

void ATetrisFigureDeuce::Rotate(int direction) {
  if (direction != 1 || balls.empty() || LiveGame() == nullptr) return;
  // A slide to the right has not reached its column yet: test where the figure will stand.
  const double tx = slidingRight ? game->SnapX(static_cast<int>(x)) + AGameTetris::CellSize : x;
  const int turned = TurnedOrientation(tx);
  // A blocked turn changes nothing, because TurnedOrientation shifts x only when it returns a
  // turn.
  if (turned < 0) return;
  orientation = turned;
  // While sliding or flying only the orientation changes. At rest, y grows by a cell on turning to
  // 1 and shrinks by a cell on turning back to 0.
  if (Sliding() || flying) return;
  if (turned == 1) y += AGameTetris::CellSize;
  if (turned == 0) y -= AGameTetris::CellSize;
}
