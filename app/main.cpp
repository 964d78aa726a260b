// The game's entry point: everything else is the application library's. Without a display
// (no X server for the desktop build, or the headless build) there is nothing to show.
#include <cstdio>

#include "app/Program.h"
#include "engine/platform/Platform.h"

int main() {
  if (!plat::HasDisplay()) {
    std::puts("morvane: no display to show the window on (DISPLAY is unset or cannot be opened).");
    return 0;
  }
  return RunProgram();
}
