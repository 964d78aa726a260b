#include "tools/demo/Ademodirector.h"

#include <utility>

#include "controls/Ocontrol.h"
#include "controls/Oedit.h"
#include "engine/platform/VirtualKeys.h"
#include "engine/platform/headless/Headless.h"

ADemoDirector::ADemoDirector(std::vector<Step> steps)
    : OWindow(nullptr), steps_(std::move(steps)) {}

ADemoDirector* ADemoDirector::OpenWith(std::vector<Step> steps) {
  NextBackground = 0;
  NextStyle = 3;
  NextWidth = 10;
  NextHeight = 10;
  auto* director = new ADemoDirector(std::move(steps));
  // Its own gate never matters: Tick runs its step on every pass of the frame loop.
  director->FrameRate = 1;
  if (!director->Open()) return nullptr;
  return director;
}

void ADemoDirector::Tick(uint32_t /*now*/) {
  if (done_ < steps_.size() && steps_[done_]()) ++done_;
}

namespace demo {

namespace {

// Inside each entry's row of the menus, clear of the rows it shares with its neighbours.
constexpr int MenuX = 200;
constexpr int MenuRowY[] = {130, 180, 230};

}  // namespace

void ClickMenuEntry(const OWindow& menu, int type) {
  // Client pixels at the window's zoom.
  headless::Click(menu.Handle, static_cast<int>(MenuX * menu.ScaleX),
                  static_cast<int>(MenuRowY[type] * menu.ScaleY));
}

void ClickControl(const OWindow& window, const OControl& control) {
  const int x = static_cast<int>((control.Position.X + control.Size.W / 2) * window.ScaleX);
  const int y = static_cast<int>((control.Position.Y + control.Size.H / 2) * window.ScaleY);
  // The first move lets go of a control still hot from an earlier click (a text field keeps
  // the mouse until it moves).
  headless::MouseMove(window.Handle, x - 1, y);
  headless::MouseMove(window.Handle, x, y);
  headless::Click(window.Handle, x, y);
}

OControl* ControlTagged(const OWindow& window, int32_t tag) {
  for (OControl* control : window.Controls) {
    if (control != nullptr && control->Tag == tag) return control;
  }
  return nullptr;
}

bool ClickTagged(const OWindow& window, int32_t tag) {
  OControl* control = ControlTagged(window, tag);
  if (control == nullptr) return false;
  ClickControl(window, *control);
  return true;
}

bool DialogOver(const OWindow* owner) {
  for (const OWindow* window : AllWindows) {
    if (window->Owner == owner) return true;
  }
  return false;
}

void ReplaceFieldText(const OWindow& window, OEdit& field, const std::string& text) {
  ClickControl(window, field);
  headless::PressKey(plat::VK_END);
  for (std::size_t i = 0; i < field.Text().size(); ++i) headless::PressKey(plat::VK_BACK);
  for (const char c : text) headless::TypeChar(c);
}

bool WriteScreen(const OWindow& window, const std::string& path) {
  const plat::FrameBuffer* screen = headless::ScreenOf(window.Handle);
  return screen != nullptr && headless::WritePng(*screen, path);
}

}  // namespace demo
