/*
 * Finds groups of three or more same-coloured balls joined through neighbouring cells, starting
 * from each fresh ball, and queues their cells for explosion. FindMatches runs one flood fill per
 * fresh ball: CollectGroup recurses through the four side neighbours, and JoinGroup marks each
 * ball it takes as visited, appends its cell to explosionQueue and counts groupSize. The visited
 * marks are shared by every fill of one scan and are cleared only after the whole board has been
 * scanned.
 */
#include "game/Agametetris.h"
#include "game/Atetrisball.h"

bool AGameTetris::JoinGroup(int column, int row, int colour) {
  if (column < 0 || column >= Columns || row < 0 || row >= Rows) return false;
  const int index = column + Columns * row;
  ATetrisBall* ball = cells[index];
  // A visited ball is refused, so a ball already taken by an earlier fill of this scan is never
  // counted twice, even when that earlier group was too small and got dropped.
  if (ball == nullptr || ball->visited || ball->colour != colour) return false;
  ball->visited = true;
  explosionQueue.push_back(index);
  ++groupSize;
  return true;
}

void AGameTetris::CollectGroup(int column, int row, int colour) {
  if (!JoinGroup(column, row, colour)) return;
  CollectGroup(column + 1, row, colour);
  CollectGroup(column - 1, row, colour);
  CollectGroup(column, row + 1, colour);
  CollectGroup(column, row - 1, colour);
}

void AGameTetris::FindMatches() {
  explosionQueue.clear();
  for (int j = 0; j < CellCount; ++j) {
    ATetrisBall* ball = cells[j];
    if (ball == nullptr || !ball->fresh) continue;
    groupSize = 0;
    // The flat index is row-major: index j is column j % Columns of row j / Columns.
    CollectGroup(j % Columns, j / Columns, ball->colour);
    if (groupSize < 3) {
      // This fill's cells were appended last and together, so cutting groupSize entries off the
      // tail drops exactly this group and leaves earlier groups queued.
      explosionQueue.erase(explosionQueue.end() - groupSize, explosionQueue.end());
    }
  }
  if (!explosionQueue.empty()) {
    SetBallsToRest(false);
    for (int index : explosionQueue) {
      // After every ball is set to rest, the queued balls are held idle and still so that they
      // wait in place for their explosion.
      cells[index]->motion = ATetrisBall::Idle;
      cells[index]->SetVelocity(0, 0, 0);
    }
  }
  for (ATetrisBall* ball : cells) {
    if (ball != nullptr) ball->visited = false;
  }
  // Zero lets ExplodeStep fire the first explosion on its very next call.
  explodeCountdown = 0;
}

uint8_t AGameTetris::RestMotion() const {
  return ATetrisBall::Settling;
}

void AGameTetris::SetBallsToRest(bool sparedAppearing) {
  const uint8_t rest = RestMotion();
  for (ATetrisBall* ball : cells) {
    if (ball == nullptr) continue;
    // sparedAppearing leaves balls that are still appearing in their own motion.
    if (sparedAppearing && ball->motion == ATetrisBall::Appearing) continue;
    ball->motion = rest;
  }
}
