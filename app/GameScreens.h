#pragma once
// The program's side of the game window: opening a game screen for the start-up loop. Each game
// window makes its own flying and preview figure of its type and owns them, so no figure is
// shared between two windows and nothing is left to free when the program ends.

#include <cstdint>

// Opens the game window for ScreenState 7 (Column), 8 (Deuce) or 9 (Triad) under the engine
// lock: creation parameters, region, title, GameCode and StartGame with the type's two figures.
// Returns 0, or the exit code of a failure after showing its box (2: the window could not be
// created, 1: its clips could not be read).
int OpenGameScreen(int32_t state);
using GameScreenOpener = int (*)(int32_t state);
