#pragma once
// The start-up loop's screen switch, run after every dispatched message: it closes a screen
// that asked to be replaced and opens the start menu or a game screen when ScreenState asks
// for one. One top-level screen is open at a time; the replaced one closes just after its
// successor has opened.

#include "app/GameScreens.h"

// Returns 0, or the exit code of a screen that could not be opened.
int SwitchScreens(GameScreenOpener openGame);
// Opens the start menu (no owner, GameCode none). Returns 0 or an exit code.
int OpenStartMenu();
