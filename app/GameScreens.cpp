#include "app/GameScreens.h"

// FIXME: the game window (AGameTetris, AGameTetrisTriad) and the figure classes come with the
// game-window work. Until then no game screen opens: OpenGameScreen reports success and leaves
// the screen switch with no screen, and there are no figure prototypes to build or free.

int OpenGameScreen(int32_t /*state*/) {
  return 0;
}

void BuildFigurePrototypes() {}

void FreeFigurePrototypes() {}
