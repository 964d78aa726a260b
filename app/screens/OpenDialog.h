#pragma once
// Opening a screen over its owner, on the UI thread and under the engine lock.

#include <mutex>

#include "app/screens/ScreenParts.h"
#include "engine/EngineGlobals.h"

namespace screens {

// Builds a screen of the given size with `make` and opens it with the dialog look; null when it
// could not be built or opened. A screen that cannot be shown is closed at once, which gives its
// owner the input back.
template <typename Make>
auto OpenDialog(int width, int height, Make make) {
  std::lock_guard lock(EngineLock);
  SetNextScreen(width, height);
  auto* screen = make();
  if (!screen->Failed) {
    RoundCorners(*screen);
    if (screen->Open()) return screen;
  }
  screen->Close();
  return static_cast<decltype(screen)>(nullptr);
}

}  // namespace screens
