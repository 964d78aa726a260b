/*
 * Puts the engine's global state back to a starting point between tests: stops the frame thread,
 * resets the headless platform, reconnects the dialog program and sets ZoomWidth to 800.
 */
#include "support/EngineReset.h"

#include "app/EngineLink.h"
#include "engine/EngineGlobals.h"
#include "engine/Owindow.h"
#include "engine/platform/headless/Headless.h"

namespace testsupport {

void FreshEngine() {
  StopFrameThread(1000);
  headless::Reset(1000);
  ConnectDialogProgram();
  ZoomWidth = 800;
}

// The loop only ends once each Close takes its window out of AllWindows.
void CloseAllWindows() {
  while (!AllWindows.empty()) AllWindows.back()->Close();
  FreshEngine();
}

void SetNextWindow(int width, int height, uint32_t background, int32_t style) {
  NextBackground = background;
  NextStyle = style;
  NextWidth = width;
  NextHeight = height;
}

}  // namespace testsupport
