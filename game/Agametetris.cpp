/*
 * The constructor fills the colour slots from the ball prototypes; DestroyScene empties the
 * figures and the push list, lets the window destroy its scene, then forgets the board's cells and
 * queued explosions.
 */
#include "game/Agametetris.h"

#include "app/Templates.h"
#include "game/Atetrisball.h"
#include "game/Atetrisfigure.h"

AGameTetris::AGameTetris() {
  for (int i = 0; i < ColourCount; ++i) colourSlots[i] = BallPrototypes[i];
}

AGameTetris::~AGameTetris() = default;

bool AGameTetris::DestroyScene() {
  pushList.clear();
  if (figure) figure->ClearBalls();
  if (previewFigure) previewFigure->ClearBalls();
  const bool result = AGameWindow::DestroyScene();
  // The scene took the board's balls with it.
  cells.fill(nullptr);
  explosionQueue.clear();
  return result;
}
