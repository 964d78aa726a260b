/*
 * Drives a three-ball column on the square board. The base class's square helpers (StartSquare,
 * StepSquare, MoveSquare, LaunchSquare) do the shared work, and this code supplies only the shape:
 * ball i sits i cells along y from the figure's (x, y). Landing hands each ball the cell i rows on
 * from the top ball's cell. Rotating cycles the ball order, and the new first ball takes over the
 * old first ball's place and velocity, so the colours move and the shape stays.
 */
#include "game/Atetrisfigurecolumn.h"

#include <algorithm>

#include "game/Agametetris.h"
#include "game/Atetrisball.h"

namespace {

// A column tests only above its top ball.
constexpr ATetrisFigure::Lead kColumnLead{};

// Shows the rest frame and sets FrameRate to 0, so the ball's animation stops.
void StandStill(ATetrisBall* ball) {
  ball->SetFrame(ATetrisBall::RestFrame, true);
  ball->FrameRate = 0;
}

}  // namespace

bool ATetrisFigureColumn::Start(AGameTetris* g, double px, double py, bool preview, int colour1,
                                int colour2, int colour3) {
  return StartSquare(g, px, py, preview, {colour1, colour2, colour3},
                     {BallCount, StartCell, 8, 40});
}

void ATetrisFigureColumn::LayoutBalls() {
  if (balls.empty()) return;
  // Every ball takes the first ball's depth, so the column stays on one Z layer.
  const double z = balls[0]->Position.Z;
  for (std::size_t i = 0; i < balls.size(); ++i) {
    balls[i]->MoveTo(x, y + AGameTetris::CellSize * static_cast<double>(i), z);
  }
}

void ATetrisFigureColumn::Step() {
  StepSquare(kColumnLead);
}
void ATetrisFigureColumn::MoveLeft() {
  MoveSquare(-1);
}
void ATetrisFigureColumn::MoveRight() {
  MoveSquare(1);
}
void ATetrisFigureColumn::Launch() {
  LaunchSquare(kColumnLead);
}

void ATetrisFigureColumn::Land() {
  // BeginLanding may refuse, and then no ball is handed over.
  if (!BeginLanding()) return;
  const ATetrisBall* first = balls[0];
  const int top = game->BoardCellAt(first->Position.X, first->Position.Y);
  for (std::size_t i = 0; i < balls.size(); ++i) {
    // With top cell t, ball i goes to t + i * Columns: the same column, i rows on. An unknown top
    // cell gives NoCell for every ball.
    const int cell =
        top == AGameTetris::NoCell ? AGameTetris::NoCell : top + AGameTetris::Columns * int(i);
    // A cell past the board's last index is handed over as NoCell.
    HandOver(i, cell < AGameTetris::CellCount ? cell : AGameTetris::NoCell);
  }
  FinishLanding();
}

void ATetrisFigureColumn::Rotate(int direction) {
  if (balls.empty()) return;
  ATetrisBall* oldFirst = balls[0];
  // The old first ball gives up its motion; its velocity is kept, then zeroed, so only the new
  // first ball carries it on.
  oldFirst->motion = ATetrisBall::Idle;
  StandStill(oldFirst);
  const Vec3 place = oldFirst->Position;
  const Velocity3 velocity = oldFirst->Velocity;
  oldFirst->SetVelocity(0, 0, 0);
  const int n = static_cast<int>(balls.size());
  // The double modulo maps any direction, negative or larger than n, into 0 to n - 1; with n = 3,
  // direction -1 gives 2, so the last ball moves to the front.
  std::rotate(balls.begin(), balls.begin() + ((direction % n) + n) % n, balls.end());
  ATetrisBall* newFirst = balls[0];
  StandStill(newFirst);
  newFirst->MoveTo(place.X, place.Y, place.Z);
  newFirst->SetVelocity(velocity.VX, velocity.VY, velocity.VZ);
}
