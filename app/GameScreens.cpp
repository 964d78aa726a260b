/*
 * Opens a game window under the engine lock and turns its open failure into an exit code.
 */
#include "app/GameScreens.h"

#include <mutex>

#include "app/ExitCodes.h"
#include "app/Globals.h"
#include "engine/EngineGlobals.h"
#include "game/Agametetris.h"

int OpenGameScreen(int32_t state) {
  std::lock_guard lock(EngineLock);
  AGameTetris::OpenFailure failure = AGameTetris::OpenFailure::None;
  // Screens 7, 8 and 9 become game indices 0, 1 and 2.
  AGameTetris::OpenGame(state - ScreenColumnGame, failure);
  switch (failure) {
    case AGameTetris::OpenFailure::NotCreated:
      // No box here; ClipsMissing shows one through ScreenClipsUnreadable.
      return ExitWindowNotCreated;
    case AGameTetris::OpenFailure::ClipsMissing:
      return ScreenClipsUnreadable();
    case AGameTetris::OpenFailure::None:
      break;
  }
  return ExitNormal;
}
