#include "game/Agamewindow.h"

#include "engine/platform/Messages.h"
#include "engine/platform/Platform.h"

AGameWindow::AGameWindow() : OKillWindowButton(nullptr) {}

AGameWindow::~AGameWindow() = default;

void AGameWindow::ShowScore() {}

void AGameWindow::PostWakeUp() {
  if (Handle != nullptr) plat::PostMessage(Handle, plat::WM_KEYDOWN, 0, 0);
}
