#pragma once
// The program's side of the game window: opening a game screen for the start-up loop, and the
// six figure prototypes (a flying and a preview figure for each game type) that every new game
// window is handed.

#include <cstdint>

// Opens the game window for ScreenState 7 (Column), 8 (Deuce) or 9 (Triad) under the engine
// lock: creation parameters, region, title, GameCode and StartGame with the type's two
// prototypes. Returns 0, or the exit code of a failure after showing its box (2: the window
// could not be created, 1: its clips could not be read).
int OpenGameScreen(int32_t state);
using GameScreenOpener = int (*)(int32_t state);

// Built once at start-up after the templates, freed at shut-down after every window is closed.
void BuildFigurePrototypes();
void FreeFigurePrototypes();
