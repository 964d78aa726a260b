#pragma once
// OScriptWindow: a window of its own in the running program that plays the user on the frame
// passes. Each pass tries the current step; a step that returns true is done and the next one
// is tried on the following pass. The demo's tools, the measured runs and the whole-program
// tests drive the real program with it. FirstOpen finds the screens the steps answer.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/EngineGlobals.h"
#include "engine/Owindow.h"

class OScriptWindow : public OWindow {
 public:
  using Step = std::function<bool()>;

  // `done` counts the steps done; it outlives the window, which the program's end destroys.
  OScriptWindow(std::vector<Step> steps, std::size_t& done)
      : OWindow(nullptr), steps_(std::move(steps)), done_(done) {}
  void Tick(uint32_t /*now*/) override {
    if (done_ < steps_.size() && steps_[done_]()) ++done_;
  }

 protected:
  ~OScriptWindow() override = default;

 private:
  std::vector<Step> steps_;
  std::size_t& done_;
};

// The first open window of that kind that is not on its way out.
template <typename Screen>
Screen* FirstOpen() {
  for (OWindow* window : AllWindows) {
    auto* screen = dynamic_cast<Screen*>(window);
    if (screen != nullptr && !screen->Closing) return screen;
  }
  return nullptr;
}
