#pragma once
// The whole program: start-up, the message loop with its screen switch, and the one shut-down
// every way out goes through. app/main.cpp only calls it.

#include "app/GameScreens.h"

// Returns the exit code: 0 after a quit, 1 when a clip could not be read, 2 when a window
// could not be created. Game screens are opened by `openGame`.
int RunProgram(GameScreenOpener openGame = &OpenGameScreen);
