#include <algorithm>

#include "app/Templates.h"
#include "engine/EngineGlobals.h"
#include "game/Agametetristriad.h"
#include "game/Atetrisball.h"
#include "game/Atetrisfiguretriad.h"

int ATetrisFigureTriad::NearestCell(AGameTetris& g, int px, int py,
                                    const std::function<bool(int)>& usable) {
  int best = AGameTetris::NoCell;
  long long bestDistance = DockLimit;
  for (int i = 0; i < AGameTetris::CellCount; ++i) {
    if (!usable(i)) continue;
    const AGameTetris::Point p = g.CellOrigin(i);
    const long long dx = p.x - px;
    const long long dy = p.y - py;
    // Strictly nearer: on a tie the lower index stays.
    if (dx * dx + dy * dy < bestDistance) {
      bestDistance = dx * dx + dy * dy;
      best = i;
    }
  }
  return best;
}

int ATetrisFigureTriad::NearestFreeCell(int px, int py, const std::vector<int>& reserved) {
  AGameTetris* g = LiveGame();
  if (g == nullptr) return AGameTetris::NoCell;
  return NearestCell(*g, px, py, [&](int i) {
    return g->BallAt(i) == nullptr &&
           std::find(reserved.begin(), reserved.end(), i) == reserved.end();
  });
}

int ATetrisFigureTriad::DockShift(AGameTetris& g, double x, double y, bool flipped) {
  // Pointing up in the first column, the lower left ball sits in the half cell left of an odd
  // row or on the edge: measuring from half a cell further right keeps the balls on the board.
  const int a = g.CellAt(x, y);
  return flipped && a != AGameTetris::NoCell && a % AGameTetris::Columns == 0
             ? AGameTetrisTriad::HalfCell
             : 0;
}

void ATetrisFigureTriad::Land() {
  AGameTetris* g = LiveGame();
  if (balls.empty() || docking || stuck || g == nullptr) return;
  PlaySoundEffect(SoundFigureLands);
  // The figure has stopped: its balls glide on by themselves.
  docking = true;
  flying = launchPending = false;
  const int shift = DockShift(*g, x, y, flipped);
  std::vector<int> taken;
  std::vector<ATetrisBall*> docked;
  for (ATetrisBall* ball : balls) {
    if (!OGraph::IsLive(ball)) continue;
    const int cell =
        NearestFreeCell(static_cast<int>(ball->Position.X + shift),
                        static_cast<int>(ball->Position.Y - AGameTetrisTriad::HalfCell), taken);
    if (cell == AGameTetris::NoCell) {
      g->BurstBall(ball, BurstSize);
      continue;
    }
    taken.push_back(cell);
    ball->GlideToCell(cell, -1);
    ball->motion = ATetrisBall::Docking;
    docked.push_back(ball);
  }
  balls = docked;
  // With no ball left to dock, the landing is over at once.
  if (balls.empty()) g->FigureHasLanded();
}

void ATetrisFigureTriad::StepDocking() {
  const ATetrisBall* first = balls.front();
  if (OGraph::IsLive(first) && first->motion != ATetrisBall::Idle) return;
  game->FigureHasLanded();
  for (ATetrisBall* ball : balls) ReSnap(ball);
  balls.clear();
}

void ATetrisFigureTriad::ReSnap(ATetrisBall* ball) {
  AGameTetris* g = LiveGame();
  if (g == nullptr || !OGraph::IsLive(ball)) return;
  const int cell =
      NearestFreeCell(static_cast<int>(ball->Position.X), static_cast<int>(ball->Position.Y));
  if (g->BallAt(cell) != nullptr || cell < 0 || cell >= AGameTetris::CellCount) {
    g->BurstBall(ball, BurstSize);
    return;
  }
  ball->GlideToCell(cell, -1);
  ball->motion = ATetrisBall::HexStep;
  g->PlaceBall(ball, cell);
}
