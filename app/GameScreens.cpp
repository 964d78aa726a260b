#include "app/GameScreens.h"

#include <mutex>

#include "app/ExitCodes.h"
#include "app/Globals.h"
#include "engine/EngineGlobals.h"
#include "game/Agametetris.h"
#include "game/Atetrisfigure.h"

int OpenGameScreen(int32_t state) {
  std::lock_guard lock(EngineLock);
  const int type = state - ScreenColumnGame;
  if (AGameTetris::MakeFigure(type) == nullptr) {
    // FIXME: the Triad game has no window of its own yet; the start menu opens again instead.
    ScreenState = ScreenMenu;
    return ExitNormal;
  }
  AGameTetris::OpenFailure failure = AGameTetris::OpenFailure::None;
  AGameTetris::OpenGame(type, failure);
  switch (failure) {
    case AGameTetris::OpenFailure::NotCreated:
      return ExitWindowNotCreated;
    case AGameTetris::OpenFailure::ClipsMissing:
      return ScreenClipsUnreadable();
    case AGameTetris::OpenFailure::None:
      break;
  }
  return ExitNormal;
}

// Each game window makes its own two figures (AGameTetris::MakeFigure) and owns them; there
// are no prototypes shared between windows to build or free.
void BuildFigurePrototypes() {}

void FreeFigurePrototypes() {}
