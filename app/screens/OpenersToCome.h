#pragma once
// Openers of the windows the game window opens over itself whose screens are not built yet:
// options, Top10 scores and the result of a game. Each takes the game window as the owner and
// the values its screen is opened with, and returns the open window, or null. For now each opens
// nothing and says so; the screen that comes fills its opener in.

class OKillWindowButton;

// The options window, showing the current speed setting.
OKillWindowButton* OpenOptionsWindow(OKillWindowButton* game, int speedSetting);
// The Top10 table of one category (game code * 10 + skill level + 1).
OKillWindowButton* OpenScoresWindow(OKillWindowButton* game, int category);
// The result of a finished game, which is entered in the Top10 table; closing it starts a new
// game.
OKillWindowButton* OpenResultWindow(OKillWindowButton* game, int score, int bonus, int skillLevel);
