#include "game/Agamewindow.h"

#include "controls/Astringb.h"
#include "engine/platform/Messages.h"
#include "engine/platform/Platform.h"

AGameWindow::AGameWindow() : OKillWindowButton(nullptr) {
  // The game window draws its own frame pieces around the board.
  HasFrame = false;
}

AGameWindow::~AGameWindow() = default;

void AGameWindow::PostWakeUp() {
  if (Handle != nullptr) plat::PostMessage(Handle, plat::WM_KEYDOWN, 0, 0);
}
