#pragma once
// The windows the game window opens over itself. Each opener builds the screen with the game
// window as its owner (disabled until the screen closes) on the UI thread, and returns it open,
// or null when it could not be built (the game window then stays as it was). The game window
// sets its pause mode before it opens one; the screens lift it when they close.

#include <string>

class OKillWindowButton;
class OWndExit;
class OWndHelp;
class OWndMenu;
class OWndRest;

// The game menu, titled "Bonus Crate": another game type makes the game leave its game.
OWndMenu* OpenGameMenu(OKillWindowButton* game);
// The rules.
OWndHelp* OpenHelp(OKillWindowButton* game);
// The leave question, with its two lines ("QUIT THE" or "START NEW", then "GAME ?").
OWndExit* OpenLeaveQuestion(OKillWindowButton* game, const std::string& firstText,
                            const std::string& secondText);
// The new-game question.
OWndRest* OpenNewGameQuestion(OKillWindowButton* game);
