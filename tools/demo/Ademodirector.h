#pragma once
// ADemoDirector: a small window of its own that plays the user while the real program runs on
// the headless backend. On every frame pass it tries its current step; a step that returns true
// is done and the next one waits for the following pass. Steps look for the program's windows
// and answer them with injected input, as a player at the keyboard and mouse would. The
// program's shut-down closes the director with every other window.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/EngineGlobals.h"
#include "engine/Oscriptwindow.h"
#include "engine/Owindow.h"

class OControl;
class OEdit;

class ADemoDirector : public OWindow {
 public:
  using Step = std::function<bool()>;

  explicit ADemoDirector(std::vector<Step> steps);

  // Opens a director with these steps; RunProgram then runs the program it plays.
  static ADemoDirector* OpenWith(std::vector<Step> steps);

  void Tick(uint32_t now) override;
  // Steps done so far.
  std::size_t Done() const { return done_; }
  bool Finished() const { return done_ == steps_.size(); }

 protected:
  ~ADemoDirector() override = default;

 private:
  std::vector<Step> steps_;
  std::size_t done_ = 0;
};

namespace demo {

// The first open window of that kind that is not on its way out.
template <typename Screen>
Screen* Find() {
  return FirstOpen<Screen>();
}

// Points the mouse at the middle of the control and clicks it.
void ClickControl(const OWindow& window, const OControl& control);
// The window's control with that tag, or null.
OControl* ControlTagged(const OWindow& window, int32_t tag);
// Clicks the entry of game type `type` (0 to 2) in the start menu or the game menu.
void ClickMenuEntry(const OWindow& menu, int type);
// Clicks the window's control with that tag; false when it has none.
bool ClickTagged(const OWindow& window, int32_t tag);
// A window opened over `owner` (closing or not): the owner takes no input behind it.
bool DialogOver(const OWindow* owner);
// Clicks into the text field, goes to its end, deletes what it holds and types `text`, as a
// player would; the keys are queued and take effect as the program reads them.
void ReplaceFieldText(const OWindow& window, OEdit& field, const std::string& text);
// Writes what the window shows on the screen as a PNG; false when it cannot.
bool WriteScreen(const OWindow& window, const std::string& path);

}  // namespace demo
