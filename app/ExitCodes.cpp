/*
 * Reports the two start-up failures: closing a failed window, or showing the unreadable-clip box.
 */
#include "app/ExitCodes.h"

#include "engine/Owindow.h"
#include "engine/platform/Platform.h"

int WindowNotCreated(OWindow* window) {
  if (window != nullptr) window->Close();
  return ExitWindowNotCreated;
}

int ScreenClipsUnreadable() {
  plat::MessageBox("Could not read clip", "");
  return ExitClipUnreadable;
}
