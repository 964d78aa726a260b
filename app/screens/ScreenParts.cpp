/*
 * Shared building blocks for screens. SetNextScreen must run before a window is created, because
 * the window reads its size, style and background from the Next globals. RoundCorners and
 * SetTopDragArea then use the window's own handle and size. The Add helpers clone loaded templates
 * into the window.
 */
#include "app/screens/ScreenParts.h"

#include <string>

#include "app/AppSettings.h"
#include "app/Templates.h"
#include "controls/Obutton.h"
#include "controls/Ocontrol.h"
#include "engine/EngineGlobals.h"
#include "engine/Okillwindowbutton.h"
#include "graphics/Oclip.h"

namespace screens {

void SetNextScreen(int width, int height, uint32_t background) {
  // Stays in effect until it is overwritten, so every later window opens with these values unless
  // they are set again.
  NextBackground = background;
  NextStyle = DialogStyle;
  NextWidth = width;
  NextHeight = height;
}

void RoundCorners(OWindow& window) {
  // A window without a handle has no region to set, so nothing is done.
  if (window.Handle == nullptr) return;
  const int width = static_cast<int>(window.LogicalWidth);
  const int height = static_cast<int>(window.LogicalHeight);
  window.SetRoundRegion({0, 0, width, height}, CornerSize);
}

void SetTopDragArea(OWindow& window) {
  window.SetDragArea(0, 0, static_cast<int32_t>(window.LogicalWidth), DragAreaHeight);
}

OButton* AddPrototypeButton(OWindow& window, int prototype, double x, double y, int32_t tag) {
  // at() throws on an index outside the prototype list, while a slot that is present but not
  // loaded returns null.
  OButton* model = ButtonPrototypes.at(static_cast<size_t>(prototype));
  if (!OGraph::IsLive(model)) return nullptr;
  OButton* button = model->Clone();
  if (button == nullptr) return nullptr;
  button->MoveTo(x, y, 0);
  button->Tag = tag;
  window.AddObject(button);
  return button;
}

OClip* AddCommonClip(OWindow& window, int number, double x, double y, double depth) {
  OClip* model = CommonClips.at(static_cast<size_t>(number));
  if (!OGraph::IsLive(model)) return nullptr;
  OClip* clip = model->Clone();
  if (clip == nullptr) return nullptr;
  clip->MoveTo(x, y, depth);
  // A frame rate of 0 stops the clip from stepping through its frames.
  clip->FrameRate = 0;
  clip->SetVisible(true);
  window.AddObject(clip);
  return clip;
}

void LiftOwnerPause(OKillWindowButton& screen) {
  // The owner may already have closed, so it is checked for liveness first.
  if (IsLiveWindow(screen.MainWindow)) screen.MainWindow->PauseMode = false;
}

void PostClose(OWindow& window) {
  if (window.Handle != nullptr) plat::PostMessage(window.Handle, plat::WM_CLOSE, 0, 0);
}

void EnableForPage(OControl* button, const std::string& page) {
  // A dead or null button is left alone. An empty page disables the button.
  if (OGraph::IsLive(button)) button->SetEnabled(!page.empty());
}

void EnableForCatalogue(OControl* button) {
  EnableForPage(button, settings::MakerPages().catalogue);
}

void OpenCataloguePage() {
  const std::string& page = settings::MakerPages().catalogue;
  // With no catalogue address set, nothing is opened.
  if (!page.empty()) plat::OpenUrl(page);
}

}  // namespace screens
