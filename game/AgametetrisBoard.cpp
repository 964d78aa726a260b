/*
 * Converts between pixel points and cell indices on the board and tells whether a cell next to a
 * point is free. It also keeps the cells array in step with the balls it points to. CellAt and
 * BoardCellAt turn points into indices, and CellOrigin turns indices back into points. IsCellFree
 * is built on BoardCellAt and the Neighbour helper. The ball operations clone balls from the
 * colour slots, then settle, place, move, raise, burst or remove them, always updating cells
 * alongside.
 */
#include "app/Random.h"
#include "game/Agametetris.h"
#include "game/Atetrisball.h"
#include "game/Okillball.h"

namespace {

// The board's pixel edges; CellOrigin, CellAt and the snaps measure from kLeft and kTop.
constexpr int kLeft = 255;
constexpr int kTop = 13;
constexpr int kRight = 577;

bool OnBoard(int column, int row) {
  return column >= 0 && column < AGameTetris::Columns && row >= 0 && row < AGameTetris::Rows;
}

// A neighbour cell, or NoCell off the board.
int Neighbour(int column, int row, int dc, int dr) {
  // Index is row × Columns + column: from (3, 2) a step of (1, -1) gives (4, 1), index 14.
  return OnBoard(column + dc, row + dr) ? (row + dr) * AGameTetris::Columns + column + dc
                                        : AGameTetris::NoCell;
}

}  // namespace

AGameTetris::Point AGameTetris::CellOrigin(int index) {
  // Index 23 is column 3, row 2, so its origin is (255 + 96, 13 + 64) = (351, 77).
  return {kLeft + CellSize * (index % Columns), kTop + CellSize * (index / Columns)};
}

int AGameTetris::CellAt(double x, double y) {
  // There is no bounds check: a point one column right of row 0 gives column 10, which is index
  // 10, the first cell of row 1.
  const int column = static_cast<int>(x - kLeft) / CellSize;
  const int row = static_cast<int>(y - kTop) / CellSize;
  return column + Columns * row;
}

int AGameTetris::SnapX(int x) {
  // Rounds down to a cell edge: x = 300 gives (300 − 255) / 32 = 1, so 287.
  return kLeft + CellSize * ((x - kLeft) / CellSize);
}
int AGameTetris::SnapY(int y) {
  return kTop + CellSize * ((y - kTop) / CellSize);
}
int AGameTetris::BoardTop() {
  return kTop;
}
int AGameTetris::BoardLeft() {
  return kLeft;
}
int AGameTetris::BoardRight() {
  return kRight;
}
plat::Rect AGameTetris::PauseArea() {
  return {BoardLeft(), BoardTop(), BoardRight(), BoardTop() + CellSize * Rows};
}

// The base board gives NoCell for every index and direction.
int AGameTetris::NeighbourIndex(int, int) {
  return NoCell;
}

int AGameTetris::BoardCellAt(double x, double y) {
  // Truncation toward zero lets a point up to one pixel left of or above the board count as
  // column 0 or row 0, as CellAt does; anything further out is off the board.
  const int dx = static_cast<int>(x - kLeft);
  const int dy = static_cast<int>(y - kTop);
  // The unrounded differences are tested: x − kLeft = −0.5 passes and truncates to column 0, while
  // −1 or less is off the board.
  if (x - kLeft <= -1 || y - kTop <= -1) return NoCell;
  if (!OnBoard(dx / CellSize, dy / CellSize)) return NoCell;
  return dx / CellSize + Columns * (dy / CellSize);
}

bool AGameTetris::IsCellFree(double x, double y, int direction) {
  const int i = BoardCellAt(x, y);
  if (i == NoCell) return false;
  const int c = i % Columns;
  const int r = i / Columns;
  const bool bottom = r == Rows - 1;
  auto isFree = [this](int cell) { return cell != NoCell && cells[cell] == nullptr; };
  switch (direction) {
    case Up:
      return isFree(Neighbour(c, r, 0, -1));
    case Left:
      // Moving sideways needs the side cell free and, above the bottom row, the cell below it too;
      // from row 5 both (c − 1, 5) and (c − 1, 6) must be empty.
      return isFree(Neighbour(c, r, -1, 0)) && (bottom || isFree(Neighbour(c, r, -1, 1)));
    case Right:
      return isFree(Neighbour(c, r, 1, 0)) && (bottom || isFree(Neighbour(c, r, 1, 1)));
    case UpLeft:
      return isFree(Neighbour(c, r, -1, -1));
    case UpRight:
      return isFree(Neighbour(c, r, 1, -1));
    case Self:
      return isFree(i);
    case Down:
      return isFree(Neighbour(c, r, 0, 1));
    case DownLeft:
      return isFree(Neighbour(c, r, -1, 1));
    case DownRight:
      return isFree(Neighbour(c, r, 1, 1));
    default:
      return false;
  }
}

ATetrisBall* AGameTetris::BallAt(int index) const {
  if (index < 0 || index >= CellCount) return nullptr;
  return cells[index];
}

std::vector<ATetrisBall*> AGameTetris::BoardBalls() const {
  std::vector<ATetrisBall*> balls;
  for (ATetrisBall* ball : cells) {
    if (ball != nullptr) balls.push_back(ball);
  }
  return balls;
}

ATetrisBall* AGameTetris::NewBall(int slot) {
  ATetrisBall* prototype = colourSlots[slot];
  // Null when the slot's prototype is not live or cloning fails; nothing is added to the scene
  // then.
  if (!OGraph::IsLive(prototype)) return nullptr;
  ATetrisBall* ball = prototype->Clone();
  if (ball == nullptr) return nullptr;
  ball->game = this;
  ball->SetVelocity(0, 0, 0);
  ball->SetVisible(true);
  AddObject(ball);
  return ball;
}

int AGameTetris::SlotOfColour(int colour) const {
  for (int s = 0; s < coloursInPlay; ++s) {
    if (OGraph::IsLive(colourSlots[s]) && colourSlots[s]->colour == colour) return s;
  }
  // The fallback cannot be told apart from a real match in slot 0.
  return 0;
}

int AGameTetris::RandomColourSlot() const {
  // With no colour left in play there is nothing to choose from; slot 0 keeps the figure whole.
  return coloursInPlay > 0 ? rand15() % coloursInPlay : 0;
}

void AGameTetris::BurstBall(ATetrisBall* ball, int size) {
  if (!OGraph::IsLive(ball)) return;
  BallBurst(this, ball->Position.X, ball->Position.Y, size, ball->colour, false, 0);
  ball->Destroy();
}

void AGameTetris::RemoveBall(int index) {
  ATetrisBall* ball = BallAt(index);
  if (ball == nullptr) return;
  // The cell is emptied before the ball is destroyed, whether or not the ball is still live.
  cells[index] = nullptr;
  if (OGraph::IsLive(ball)) ball->Destroy();
}

bool AGameTetris::SettleBall(ATetrisBall* ball, int index) {
  if (!OGraph::IsLive(ball)) return false;
  if (index < 0 || index >= CellCount || cells[index] != nullptr) {
    // A taken cell keeps its ball; the arriving ball bursts at size 7 with no score.
    BurstBall(ball, 7);
    return false;
  }
  cells[index] = ball;
  const Point p = CellOrigin(index);
  // The ball keeps its own Z and comes to rest on the cell's origin.
  ball->MoveTo(p.x, p.y, ball->Position.Z);
  ball->SetVelocity(0, 0, 0);
  ball->SetFrame(ATetrisBall::RestFrame, true);
  ball->FrameRate = 0;
  ball->motion = ATetrisBall::Idle;
  return true;
}

void AGameTetris::BurstBallIn(int index, int size) {
  ATetrisBall* ball = BallAt(index);
  if (ball == nullptr) return;
  cells[index] = nullptr;
  BurstBall(ball, size);
}

bool AGameTetris::PlaceBall(ATetrisBall* ball, int index) {
  if (index < 0 || index >= CellCount || cells[index] != nullptr) return false;
  // Only the cell is recorded; the ball is not moved, and its motion takes it there.
  cells[index] = ball;
  return true;
}

void AGameTetris::MoveBall(int from, int to) {
  if (from < 0 || from >= CellCount || to < 0 || to >= CellCount) return;
  cells[to] = cells[from];
  cells[from] = nullptr;
}

void AGameTetris::RiseBall(int from) {
  const int to = from - Columns;
  MoveBall(from, to);
  // Queued explosions for the old cell now point at the new one, so they still find the ball.
  for (int& entry : explosionQueue) {
    if (entry == from) entry = to;
  }
}

void AGameTetris::FigureHasLanded() {
  // The next game step sees this flag and starts the resolution.
  figureLanded = true;
}
