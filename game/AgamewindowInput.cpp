#include <string>

#include "app/AppSettings.h"
#include "controls/Obutton.h"
#include "controls/Ocontrol.h"
#include "engine/platform/Platform.h"
#include "game/Agamewindow.h"

namespace {

constexpr int LeftButton = 1;

}  // namespace

void AGameWindow::Restart() {}

void AGameWindow::OpenMakerPage() {
  // An empty address turns the page off.
  const std::string& page = settings::MakerPages().catalogue;
  if (!page.empty()) plat::OpenUrl(page);
}

AGameWindow::ButtonId AGameWindow::ButtonOf(const OControl* control) const {
  for (int id = 0; id < ButtonCount; ++id) {
    if (control != nullptr && buttons[id] == control) return static_cast<ButtonId>(id);
  }
  return ButtonCount;
}

void AGameWindow::OnKeyDown(int key, int32_t x, int32_t y) {
  deferred.RunPending();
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
