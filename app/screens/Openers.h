#pragma once
// The windows the game window opens over itself. Each opener builds the screen with the game
// window as its owner (disabled until the screen closes) on the UI thread, and returns it open,
// or null when it could not be built (the game window then stays as it was). The game window
// sets its pause mode before it opens one; the screens lift it when they close.

#include <array>
#include <cstdint>
#include <string>

class OKillWindowButton;
class OWndExit;
class OWndHelp;
class OWndMenu;
class OWndOptions;
class OWndRest;
class OWndResult;
class OWndScores;

// The game menu, titled "Bonus Crate": another game type makes the game leave its game.
OWndMenu* OpenGameMenu(OKillWindowButton* game);
// The rules.
OWndHelp* OpenHelp(OKillWindowButton* game);
// The leave question, with its two lines ("QUIT THE" or "START NEW", then "GAME ?"); yes
// leaves for `nextScreen` (ScreenQuit, or the game type chosen).
OWndExit* OpenLeaveQuestion(OKillWindowButton* game, const std::string& firstText,
                            const std::string& secondText, int32_t nextScreen);
// The new-game question.
OWndRest* OpenNewGameQuestion(OKillWindowButton* game);
// The options; `speedSetting` and `keys` are the game window's, changed in place.
OWndOptions* OpenOptions(OKillWindowButton* game, int* speedSetting, std::array<int, 4>* keys);
// The Top10 list of a category (game code * 10 + skill level + 1) at the game's skill level.
OWndScores* OpenScores(OKillWindowButton* game, int category);
// The result of a game that ended with points; closing it starts a new game.
OWndResult* OpenResult(OKillWindowButton* game, int32_t score, int32_t bonus, int skillLevel);
