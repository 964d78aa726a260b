/*
 * Runs a ball's behaviour each tick: the wink, then the step of its motion state, then the clip's
 * own step, which applies the velocity set here. Glides head for targetCell and snap onto it;
 * Settling and Rising take turns while the cell above stays free. The steps that need the game do
 * nothing once its window is gone.
 */
#include <cmath>

#include "engine/EngineGlobals.h"
#include "game/Agametetris.h"
#include "game/Atetrisball.h"

namespace {

double Sign(double v) {
  return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
}

double SquaredDistance(double ax, double ay, double bx, double by) {
  return (ax - bx) * (ax - bx) + (ay - by) * (ay - by);
}

}  // namespace

AGameTetris* ATetrisBall::LiveGame() const {
  return IsLiveWindow(game) ? game : nullptr;
}

void ATetrisBall::Tick(uint32_t time) {
  StepWink(time);
  StepMotion();
  OClip::Tick(time);
}

void ATetrisBall::StepWink(uint32_t time) {
  if (winkPhase == 0) return;
  // A wink frame is due at least 84 ms after FrameTime; phase 1 counts frames down from RestFrame
  // to WinkFrame, phase 2 back up.
  const bool due = static_cast<uint64_t>(time - FrameTime) * 12 >= 1000;
  if (winkPhase == 1) {
    if (CurrentFrame == WinkFrame) {
      winkPhase = 2;
    } else if (due) {
      SetFrame(CurrentFrame - 1, true);
      FrameTime = time;
    }
  } else if (CurrentFrame == RestFrame) {
    winkPhase = 0;
  } else if (due) {
    SetFrame(CurrentFrame + 1, true);
    FrameTime = time;
  }
}

void ATetrisBall::StepMotion() {
  switch (motion) {
    case Appearing:
      if (CurrentFrame >= RestFrame) {
        SetFrame(RestFrame, true);
        FrameRate = 0;
        motion = Idle;
      }
      break;
    case Pushed:
    case HexStep:
    case Docking:
      StepGlide();
      break;
    case Rising:
      StepRise();
      break;
    case Settling:
      StepSettle();
      break;
    case HexSettling:
      StepHexSettle();
      break;
    default:
      break;
  }
}

void ATetrisBall::StepGlide() {
  AGameTetris* g = LiveGame();
  if (g == nullptr) return;
  const AGameTetris::Point p = g->CellOrigin(targetCell);
  const double d0 = SquaredDistance(Position.X, Position.Y, p.x, p.y);
  const double d1 = SquaredDistance(Position.X + Velocity.VX, Position.Y + Velocity.VY, p.x, p.y);
  // Keeps gliding while the next step gets closer. Example: 3 px short at 5.001 per tick, the ball
  // passes the target by 2.001, the next step would be farther, so it snaps back.
  if (d0 > d1) return;
  MoveTo(p.x, p.y, Position.Z);
  SetVelocity(0, 0, 0);
  // After a hex step the ball returns to HexSettling to try another diagonal step.
  motion = motion == HexStep ? HexSettling : Idle;
}

void ATetrisBall::StepRise() {
  AGameTetris* g = LiveGame();
  if (g == nullptr) return;
  const int line = g->SnapY(static_cast<int>(Position.Y));
  // Within one step of the row line the ball is put on it and tries to rise again at once.
  if (Position.Y - line > StepSpeed) return;
  motion = Settling;
  SetVelocity(0, 0, 0);
  MoveTo(Position.X, line, Position.Z);
  StepSettle();
}

void ATetrisBall::StepSettle() {
  AGameTetris* g = LiveGame();
  if (g == nullptr || !g->IsCellFree(Position.X, Position.Y, AGameTetris::Up)) return;
  const int from = g->CellAt(Position.X, Position.Y);
  if (g->BallAt(from) != this) return;  // only a ball of the board rises
  motion = Rising;
  SetVelocity(Velocity.VX, -StepSpeed, Velocity.VZ);
  g->RiseBall(from);
  MoveTo(Position.X, Position.Y - StepSpeed, Position.Z);
}

void ATetrisBall::GlideToCell(int target, int from) {
  targetCell = target;
  AGameTetris* g = LiveGame();
  if (g == nullptr) return;
  const AGameTetris::Point p = g->CellOrigin(target);
  const double s = StepSpeed;
  // The speed is split along the line from the truncated position. Example: dx 20, dy -40 gives k
  // 2, vx about 2.237, vy about -4.473.
  const double dx = p.x - static_cast<int>(Position.X);
  const double dy = p.y - static_cast<int>(Position.Y);
  double vx = 0;
  double vy = Sign(dy) * s;
  if (dx != 0) {
    const double k = std::fabs(dy / dx);
    vx = Sign(dx) * std::sqrt(s * s / (k * k + 1));
    vy = Sign(dy) * std::fabs(vx) * k;
  }
  SetVelocity(vx, vy, 0);
  if (from != -1) g->MoveBall(from, target);
}

void ATetrisBall::PushToCell(int target) {
  motion = Pushed;
  GlideToCell(target, -1);
}
