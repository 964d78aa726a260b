#pragma once
// Application-wide values shared by the screens, the game window and the start-up loop. They are
// read from the settings file before the first window opens and written back at the end; in
// between they are only touched under the engine lock.

#include <cstdint>

class OWindow;

// Game code of the game last played: 4 Column, 5 Deuce, 6 Triad, -1 none. Its start value is 0,
// the value a settings file with an empty first field leaves in place.
extern int8_t GameCode;
extern bool SoundOn;
extern bool SaveGameOn;
// Animated effects: button bursts, delayed commands, dropping letters.
extern bool EffectsOn;

// Screen numbers of the start-up loop.
constexpr int32_t ScreenMenu = 2;
constexpr int32_t ScreenColumnGame = 7;
constexpr int32_t ScreenDeuceGame = 8;
constexpr int32_t ScreenTriadGame = 9;
constexpr int32_t ScreenNone = 9999;
constexpr int32_t ScreenQuit = -1;

// The screen the start-up loop opens now (one of the numbers above).
extern int32_t ScreenState;
// The screen that replaces ScreenToClose; ScreenQuit ends the program.
extern int32_t NextScreen;
// A screen that asked to be replaced, or null.
extern OWindow* ScreenToClose;
