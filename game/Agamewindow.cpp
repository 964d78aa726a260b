#include "game/Agamewindow.h"

#include "controls/Astringb.h"
#include "engine/platform/Messages.h"
#include "engine/platform/Platform.h"

AGameWindow::AGameWindow() : OKillWindowButton(nullptr) {
  // The game window draws its own frame pieces around the board.
  HasFrame = false;
  // The pad plays the game here; it does not walk the game's buttons.
  PadNavigates = false;
}

AGameWindow::~AGameWindow() = default;
