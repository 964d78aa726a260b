// Where the game meets its two files: the saved game (written on the way out when saving is on,
// read back when a window of the same type starts) and the key bindings.
#include "game/Agametetris.h"

// FIXME: the saved-game file is not wired to the game yet; nothing is written.
void AGameTetris::SaveGame() {}

// FIXME: the saved-game file is not wired to the game yet; every window starts a new game.
bool AGameTetris::LoadGame() {
  return false;
}

// FIXME: the key file is not wired to the game yet; the keys stay as they are.
void AGameTetris::LoadKeys() {}

// FIXME: the key file is not wired to the game yet; nothing is written.
void AGameTetris::SaveKeys() {}
