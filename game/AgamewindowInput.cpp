#include <string>

#include "app/AppSettings.h"
#include "controls/Obutton.h"
#include "controls/Ocontrol.h"
#include "engine/platform/Platform.h"
#include "game/Agamewindow.h"

namespace {

constexpr int LeftButton = 1;

// The dialog base opens the maker's page for a left press here.
bool InMakerArea(int32_t x, int32_t y) {
  return 590 < x && x < 690 && 100 < y && y < 180;
}

}  // namespace

void AGameWindow::Restart() {}

void AGameWindow::Defer(Action action) {
  pendingAction = action;
  PostWakeUp();
}

void AGameWindow::OpenMakerPage() {
  plat::OpenUrl(std::string(settings::CataloguePageUrl));
}

AGameWindow::ButtonId AGameWindow::ButtonOf(const OControl* control) const {
  for (int id = 0; id < ButtonCount; ++id) {
    if (control != nullptr && buttons[id] == control) return static_cast<ButtonId>(id);
  }
  return ButtonCount;
}

void AGameWindow::OnKeyDown(int key, int32_t x, int32_t y) {
  if (pendingAction != nullptr) {
    // Cleared first: the action may open a window whose own messages come back here.
    const Action action = pendingAction;
    pendingAction = nullptr;
    (this->*action)();
  }
  if (minimiseRequested) {
    minimiseRequested = false;
    ShowMinimized(false);
  }
  if (key == LeftButton) makerAreaPressed = InMakerArea(x, y);
  OKillWindowButton::OnKeyDown(key, x, y);
}

void AGameWindow::OnControlNotify(OControl* sender, uint16_t code) {
  OKillWindowButton::OnControlNotify(sender, code);
  if (code != NotifyClick || sender == nullptr) return;
  if (sender != makerButtons[0] && sender != makerButtons[1]) return;
  // A click that began in the maker area has opened the page already, on the press.
  if (!makerAreaPressed) OpenMakerPage();
}
