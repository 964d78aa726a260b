/*
 * Runs the triangular three-ball figure on the hexagonal board. Start lays the balls out by
 * PlaceOf at the start cell, bursting any board ball in the way and stranding the figure when one
 * was there. Each Step advances the docking if it has begun; otherwise it runs the flight, then
 * the half-cell slide, then lays the balls out again from (x, y). A flying figure decreases y by
 * speed while the four probe points of its shape are free, and Land (in the dock code) ends the
 * flight. Player moves, launches and turns only set x, y, flags and ball order for the next Step.
 */
#include "game/Atetrisfiguretriad.h"

#include <algorithm>

#include "engine/EngineGlobals.h"
#include "game/Agametetristriad.h"
#include "game/Atetrisball.h"

namespace {

using Triad = AGameTetrisTriad;

// Ball places in cells, x then y: the triangle pointing down, and pointing up.
constexpr double kDown[3][2] = {{0, 0}, {1, 0}, {0.5, 1}};
// Pointing down: two balls on the first row and one half a cell in on the next. Pointing up: one
// ball half a cell in on the first row and two under it.
constexpr double kUp[3][2] = {{0.5, 0}, {1, 1}, {0, 1}};

// Points 11 pixels above the figure's upper edge, relative to (x, y).
constexpr std::array<std::array<int, 2>, 4> kProbesDown = {
    {{3, -11}, {32, -11}, {61, -11}, {61, -11}}};
// Both shapes test four points; the down shape's fourth probe repeats its third.
constexpr std::array<std::array<int, 2>, 4> kProbesUp = {{{3, 21}, {19, -11}, {45, -11}, {61, 21}}};

}  // namespace

void ATetrisFigureTriad::PlaceOf(bool flipped, std::size_t i, double spacing, double& dx,
                                 double& dy) {
  const double(&places)[3][2] = flipped ? kUp : kDown;
  // i % 3 keeps any index inside the three places.
  dx = places[i % 3][0] * spacing;
  dy = places[i % 3][1] * spacing;
}

const std::array<std::array<int, 2>, 4>& ATetrisFigureTriad::Probes(bool flipped) {
  return flipped ? kProbesUp : kProbesDown;
}

// ---- Start -------------------------------------------------------------------------------

ATetrisBall* ATetrisFigureTriad::StartBall(AGameTetris* g, int colour, double bx, double by,
                                           bool preview, bool& room) {
  // Colour -1 asks for a random colour slot; any other value is looked up as a colour.
  ATetrisBall* ball = g->NewBall(colour == -1 ? g->RandomColourSlot() : g->SlotOfColour(colour));
  // A ball the game cannot make is skipped, so the figure can start with fewer than three balls.
  if (ball == nullptr) return nullptr;
  if (preview) {
    ball->SetFrame(ATetrisBall::PreviewFrame, true);
    ball->FrameRate = 0;
    ball->motion = ATetrisBall::Idle;
  } else {
    // A board ball already in the new ball's cell is burst, and room turns false so that Start
    // strands the figure; the new ball is still made.
    const int cell = g->CellAt(bx, by);
    if (g->BallAt(cell) != nullptr) {
      g->BurstBallIn(cell, BurstSize);
      room = false;
    }
    ball->SetFrame(0, true);
    ball->FrameRate = 20;
    ball->motion = ATetrisBall::Appearing;
  }
  ball->MoveTo(bx, by, -2);
  ball->fresh = true;
  ball->SetVelocity(0, 0, 0);
  return ball;
}

bool ATetrisFigureTriad::Start(AGameTetris* g, double px, double py, bool preview, int colour1,
                               int colour2, int colour3) {
  ClearBalls();
  // All flags are reset before the live-window test, so a refused start leaves a figure with no
  // balls that does nothing.
  flipped = docking = stuck = false;
  slidingLeft = slidingRight = flying = launchPending = landed = false;
  speed = NormalSpeed;
  game = g;
  if (!IsLiveWindow(g)) return false;
  x = px;
  y = py;
  // Only a preview keeps the given position; a playing figure starts at StartCell's origin.
  if (!preview) {
    const AGameTetris::Point origin = g->CellOrigin(StartCell);
    x = origin.x;
    y = origin.y;
  }
  // A preview packs its balls PreviewSpacing pixels apart instead of a full cell.
  const double spacing = preview ? PreviewSpacing : AGameTetris::CellSize;
  const int colours[BallCount] = {colour1, colour2, colour3};
  bool room = true;
  for (std::size_t i = 0; i < BallCount; ++i) {
    double dx = 0;
    double dy = 0;
    PlaceOf(flipped, i, spacing, dx, dy);
    ATetrisBall* ball = StartBall(g, colours[i], x + dx, y + dy, preview, room);
    if (ball != nullptr) balls.push_back(ball);
  }
  // A stranded figure still returns false, which tells the caller there was no room.
  if (!room) Strand();
  return room;
}

void ATetrisFigureTriad::Strand() {
  // The balls join the board at the start cells, so that the end of the game blows them up
  // with the rest.
  stuck = true;
  // Ball i goes to StartCells[i], and at most BallCount balls exist. Clearing the list leaves the
  // figure nothing to step.
  for (std::size_t i = 0; i < balls.size(); ++i) game->SettleBall(balls[i], StartCells[i]);
  balls.clear();
}

// ---- Layout, flight and slide ------------------------------------------------------------

void ATetrisFigureTriad::LayoutBalls() {
  // While docking, the balls glide on their own, and laying them out would pull them back.
  if (balls.empty() || docking) return;
  for (std::size_t i = 0; i < balls.size(); ++i) {
    double dx = 0;
    double dy = 0;
    PlaceOf(flipped, i, AGameTetris::CellSize, dx, dy);
    balls[i]->MoveTo(x + dx, y + dy, balls[i]->Position.Z);
  }
}

void ATetrisFigureTriad::Step() {
  if (balls.empty() || stuck || LiveGame() == nullptr) return;
  if (docking) {
    StepDocking();
    return;
  }
  // Flight and slide move x and y first, so the balls are laid out at the new position in the same
  // tick.
  StepFlight();
  StepSlide();
  LayoutBalls();
}

bool ATetrisFigureTriad::ProbesFree() {
  for (const auto& probe : Probes(flipped)) {
    const int px = static_cast<int>(x + probe[0]);
    const int py = static_cast<int>(y + probe[1]);
    if (!game->IsCellFree(px, py, AGameTetris::Self)) return false;
  }
  return true;
}

void ATetrisFigureTriad::StepFlight() {
  if (flying) {
    // Lands when the next step would bring the probed reach above the board top, or when any
    // probe's cell is taken.
    if (y - speed - ProbeDistance < game->BoardTop() || !ProbesFree()) {
      Land();
    } else {
      y -= speed;
    }
  } else if (launchPending && !AnyAppearing()) {
    launchPending = false;
    y -= Nudge;
    flying = true;
  }
}

void ATetrisFigureTriad::StepSlide() {
  const int half = AGameTetrisTriad::HalfCell;
  // line is the snap column for the current x. A left slide ends exactly on it, and a right slide
  // half a cell past it, never overshooting.
  const int line = game->SnapX(static_cast<int>(x));
  if (slidingLeft) {
    if (x - SlideSpeed >= line) {
      x -= SlideSpeed;
    } else {
      x = line;
      slidingLeft = false;
    }
  }
  if (slidingRight) {
    if (x + SlideSpeed > line + half) {
      x = line + half;
      slidingRight = false;
    } else {
      x += SlideSpeed;
    }
  }
}

// ---- Player's moves ----------------------------------------------------------------------

bool ATetrisFigureTriad::CanMove(int side) {
  AGameTetris* g = LiveGame();
  // No move while balls are appearing, while docking or stuck, or while already sliding the same
  // way; a slide the other way may start.
  if (balls.empty() || docking || stuck || g == nullptr || AnyAppearing()) return false;
  if ((side < 0 && slidingLeft) || (side > 0 && slidingRight)) return false;
  if (side < 0) {
    const int a = g->CellAt(x, y);
    if (a == AGameTetris::NoCell) return false;
    // The first column has no left neighbour to test; the board's edge stops the figure.
    if (a % AGameTetris::Columns == 0) return x >= g->BoardLeft();
  }
  const int beside = side < 0 ? Triad::HexLeft : Triad::HexRight;
  // Every ball needs a free hex neighbour on that side.
  return std::all_of(balls.begin(), balls.end(), [&](const ATetrisBall* ball) {
    return g->IsCellFree(ball->Position.X, ball->Position.Y, beside);
  });
}

void ATetrisFigureTriad::BeginSlide(int side) {
  // x shifts by Nudge toward the side at once; StepSlide moves it the rest of the way.
  x += Nudge * side;
  slidingLeft = side < 0;
  slidingRight = side > 0;
}

void ATetrisFigureTriad::MoveLeft() {
  if (CanMove(-1)) BeginSlide(-1);
}

void ATetrisFigureTriad::MoveRight() {
  if (CanMove(1)) BeginSlide(1);
}

void ATetrisFigureTriad::Launch() {
  AGameTetris* g = LiveGame();
  if (balls.empty() || flying || docking || stuck || g == nullptr) return;
  if (AnyAppearing()) {
    launchPending = true;
    return;
  }
  // Only the up-right hex is tested at rest; while sliding, the up-left hex must be free too. A
  // blocked launch lands the figure where it stands.
  const bool upRight = g->IsCellFree(x, y, Triad::HexUpRight);
  const bool open = Sliding() ? upRight && g->IsCellFree(x, y, Triad::HexUpLeft) : upRight;
  if (open) {
    y -= Nudge;
    flying = true;
  } else {
    Land();
  }
}

void ATetrisFigureTriad::FastMove() {
  AGameTetris* g = LiveGame();
  if (balls.empty() || docking || stuck || g == nullptr) return;
  // Cancels any slide or pending launch. x is snapped after adding a quarter cell (HalfCell / 2),
  // and speed stays FastSpeed until the next Start resets it.
  slidingLeft = slidingRight = launchPending = false;
  x = g->SnapX(static_cast<int>(x + AGameTetrisTriad::HalfCell / 2));
  speed = FastSpeed;
  Launch();
}

void ATetrisFigureTriad::Rotate(int direction) {
  if (balls.empty() || docking || stuck) return;
  if (direction == 1) {
    if (flipped) {
      // Turning back to pointing down: the last ball becomes the first.
      std::rotate(balls.begin(), balls.end() - 1, balls.end());
    }
    // Turning from down to up keeps the ball order; only turning back rotates it. A direction
    // other than 1 only lays the balls out again.
    flipped = !flipped;
  }
  LayoutBalls();
}
