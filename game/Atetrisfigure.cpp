/*
 * Holds the steps that square-board figures share: start, flight up, sideways slide, landing and
 * the hand-over of balls. StepSquare runs one tick as flight, slide, ball layout and landing, in
 * that order, on the reference point (x, y); a Lead names the points where the way up is tested.
 * The flags carry state between ticks, and a landing clears them all before Land and
 * FigureHasLanded. The balls stay with the figure until HandOver gives each one to the game.
 */
#include "game/Atetrisfigure.h"

#include "app/Templates.h"
#include "engine/EngineGlobals.h"
#include "game/Agametetris.h"
#include "game/Atetrisball.h"

ATetrisFigure::~ATetrisFigure() {
  ClearBalls();
}

AGameTetris* ATetrisFigure::LiveGame() const {
  return IsLiveWindow(game) ? game : nullptr;
}

void ATetrisFigure::ClearBalls() {
  for (ATetrisBall* ball : balls) {
    if (OGraph::IsLive(ball)) ball->Destroy();
  }
  balls.clear();
}

void ATetrisFigure::GetColours(int& c1, int& c2, int& c3) const {
  int* out[3] = {&c1, &c2, &c3};
  for (std::size_t i = 0; i < 3; ++i) {
    // A missing or dead ball reports -1.
    const bool present = i < balls.size() && OGraph::IsLive(balls[i]);
    *out[i] = present ? balls[i]->colour : -1;
  }
}

bool ATetrisFigure::OnRowLine(const ATetrisBall* ball) const {
  AGameTetris* g = LiveGame();
  if (g == nullptr) return false;
  // Nudge is added before truncation, so a ball lifted by the 0.1 launch nudge still counts as on
  // its row line.
  return (static_cast<int>(ball->Position.Y + Nudge) - g->BoardTop()) % AGameTetris::CellSize == 0;
}

bool ATetrisFigure::AnyAppearing() const {
  for (const ATetrisBall* ball : balls) {
    if (ball->motion == ATetrisBall::Appearing) return true;
  }
  return false;
}

void ATetrisFigure::FastMove() {
  AGameTetris* g = LiveGame();
  if (balls.empty() || g == nullptr) return;
  slidingLeft = slidingRight = launchPending = false;
  // Clears any slide and snaps onto the origin of the cell found 16 pixels right of x before
  // launching at FastSpeed.
  const AGameTetris::Point p = g->CellOrigin(g->CellAt(x + 16, y));
  x = p.x;
  y = p.y;
  speed = FastSpeed;
  Launch();
}

// ---- Start -------------------------------------------------------------------------------

ATetrisBall* ATetrisFigure::MakeBall(AGameTetris* g, int colour) const {
  return g->NewBall(colour == -1 ? g->RandomColourSlot() : g->SlotOfColour(colour));
}

// An occupied start cell bursts its ball and makes the start report failure.
bool ATetrisFigure::ClearStartCell(AGameTetris* g, int cell, int burstSize) {
  if (g->BallAt(cell) == nullptr) return true;
  g->BurstBallIn(cell, burstSize);
  return false;
}

bool ATetrisFigure::StartSquare(AGameTetris* g, double px, double py, bool preview,
                                const std::vector<int>& colours, const StartPlan& plan) {
  ClearBalls();
  slidingLeft = slidingRight = flying = launchPending = landed = false;
  speed = NormalSpeed;
  game = g;
  // Returns false when the game's window is gone; by then the old balls are destroyed and the
  // flags reset.
  if (!IsLiveWindow(g)) return false;
  bool result = true;
  x = px;
  y = py;
  if (!preview) {
    const AGameTetris::Point origin = g->CellOrigin(plan.startCell);
    x = origin.x;
    y = origin.y;
  }
  for (int i = 0; i < plan.count; ++i) {
    ATetrisBall* ball = MakeBall(g, colours[i]);
    // A failed ball is skipped, so balls may hold fewer than plan.count.
    if (ball == nullptr) continue;
    // Preview balls stand 25 pixels apart on the frozen preview frame; real ones stack a cell
    // apart from the start cell and play their appearing frames.
    if (preview) {
      ball->MoveTo(x, y + 25 * i, -2);
      ball->SetFrame(ATetrisBall::PreviewFrame, true);
      ball->FrameRate = 0;
      ball->motion = ATetrisBall::Idle;
    } else {
      const double by = y + AGameTetris::CellSize * i;
      if (!ClearStartCell(g, g->CellAt(x, by), plan.burstSize)) result = false;
      ball->MoveTo(x, by, 0);
      ball->SetFrame(0, true);
      ball->FrameRate = plan.frameRate;
      ball->motion = ATetrisBall::Appearing;
    }
    ball->fresh = true;
    ball->SetVelocity(0, 0, 0);
    balls.push_back(ball);
  }
  // A taken cell above the first ball also fails the start, though the balls stay placed.
  if (!preview && !g->IsCellFree(x, y, AGameTetris::Up)) result = false;
  return result;
}

// ---- Flight, slide and landing -----------------------------------------------------------

bool ATetrisFigure::CanCrossRowLine(const Lead& lead) {
  AGameTetris* g = LiveGame();
  auto open = [&](double px, double py) {
    const bool upRight = g->IsCellFree(px, py, AGameTetris::UpRight);
    const bool right = g->IsCellFree(px, py, AGameTetris::Right);
    // Up must be free at each tested point, and while a slide is under way the side and diagonal
    // cells named here must be free as well.
    return (upRight || !slidingRight) && (right || !slidingRight) && (upRight || !slidingLeft) &&
           g->IsCellFree(px, py, AGameTetris::Up);
  };
  if (!open(x, y + lead.dy)) return false;
  return lead.dx2 == 0 || open(x + lead.dx2, y);
}

bool ATetrisFigure::CanLaunch(const Lead& lead) {
  AGameTetris* g = LiveGame();
  auto open = [&](double px, double py) {
    const bool up = g->IsCellFree(px, py, AGameTetris::Up);
    return Sliding() ? up && g->IsCellFree(px, py, AGameTetris::UpRight) : up;
  };
  if (!open(x, y + lead.dy)) return false;
  return lead.dx2 == 0 || open(x + lead.dx2, y);
}

bool ATetrisFigure::UpFree(const Lead& lead) {
  AGameTetris* g = LiveGame();
  if (!g->IsCellFree(x, y + lead.dy, AGameTetris::Up)) return false;
  return lead.dx2 == 0 || g->IsCellFree(x + lead.dx2, y, AGameTetris::Up);
}

void ATetrisFigure::StepSquare(const Lead& lead) {
  if (balls.empty() || LiveGame() == nullptr) return;
  StepFlight(lead);
  StepSlide();
  LayoutBalls();
  StepLanding(lead);
}

void ATetrisFigure::StepFlight(const Lead& lead) {
  if (flying) {
    const double ly = y + lead.dy;
    const int line = game->SnapY(static_cast<int>(ly));
    // The figure rises by speed while that keeps its leading point at or below the row line, or
    // while crossing the line is open; otherwise y snaps to the row and the figure lands.
    if (ly - speed >= line || CanCrossRowLine(lead)) {
      y -= speed;
    } else {
      y = game->SnapY(static_cast<int>(y));
      landed = true;
      flying = false;
    }
  } else if (launchPending && !AnyAppearing()) {
    launchPending = false;
    // The waiting figure may have turned or the board changed since the launch was asked.
    if (CanLaunch(lead)) {
      y -= Nudge;
      flying = true;
    } else {
      landed = true;
    }
  }
}

void ATetrisFigure::StepSlide() {
  const int column = game->SnapX(static_cast<int>(x));
  if (slidingLeft) {
    // A slide moves 3.01 per tick and snaps to the column line when the next step would pass it.
    if (x - SlideSpeed >= column) {
      x -= SlideSpeed;
    } else {
      x = column;
      slidingLeft = false;
    }
  } else if (slidingRight) {
    const int next = column + AGameTetris::CellSize;
    if (x + SlideSpeed <= next) {
      x += SlideSpeed;
    } else {
      x = next;
      slidingRight = false;
    }
  }
}

void ATetrisFigure::StepLanding(const Lead& lead) {
  if (!landed || Sliding()) return;
  // Once any slide ends, a free way up, such as an open column reached by sliding, resumes the
  // flight instead of landing.
  if (UpFree(lead)) {
    y -= Nudge;
    flying = true;
    landed = slidingLeft = slidingRight = false;
    return;
  }
  slidingLeft = slidingRight = flying = launchPending = landed = false;
  Land();
  game->FigureHasLanded();
}

void ATetrisFigure::LaunchSquare(const Lead& lead) {
  // Ignored when landed, flying or empty; while balls appear the launch is only marked pending,
  // and a blocked launch marks the figure landed for StepLanding.
  if (landed || balls.empty() || flying || LiveGame() == nullptr) return;
  if (AnyAppearing()) {
    launchPending = true;
    return;
  }
  if (CanLaunch(lead)) {
    y -= Nudge;
    flying = true;
  } else {
    landed = true;
  }
}

void ATetrisFigure::MoveSquare(int side) {
  AGameTetris* g = LiveGame();
  if (landed || balls.empty() || g == nullptr) return;
  if ((side < 0 && slidingLeft) || (side > 0 && slidingRight)) return;
  const int beside = side < 0 ? AGameTetris::Left : AGameTetris::Right;
  const int above = side < 0 ? AGameTetris::UpLeft : AGameTetris::UpRight;
  for (const ATetrisBall* ball : balls) {
    const double bx = ball->Position.X;
    const double by = ball->Position.Y;
    // Any appearing ball or taken side cell cancels the move; a ball on a row line also needs the
    // diagonal cell above it on that side.
    if (ball->motion == ATetrisBall::Appearing || !g->IsCellFree(bx, by, beside)) return;
    if (OnRowLine(ball) && !g->IsCellFree(bx, by, above)) return;
  }
  x += Nudge * side;
  slidingLeft = side < 0;
  slidingRight = side > 0;
}

bool ATetrisFigure::BeginLanding() {
  if (balls.empty()) return false;
  PlaySoundEffect(SoundFigureLands);
  return true;
}

void ATetrisFigure::HandOver(std::size_t i, int cell) {
  if (i >= balls.size()) return;
  // Without a live game the ball is destroyed rather than settled.
  if (AGameTetris* g = LiveGame()) {
    g->SettleBall(balls[i], cell);
  } else if (OGraph::IsLive(balls[i])) {
    balls[i]->Destroy();
  }
}

void ATetrisFigure::FinishLanding() {
  // Only forgets the pointers: the settled balls belong to the board now, so the destructor no
  // longer destroys them.
  balls.clear();
}
