// The menu under a pad: the entries have no hover of their own, so the highlighted one stands
// out by dimming the others.
#include "app/Globals.h"
#include "app/screens/Owndmenu.h"
#include "engine/PadNavigation.h"

namespace {

constexpr int FirstGameCode = 4;

}  // namespace

bool OWndMenu::PadMenuKey(int key) {
  if (!plat::IsPadKey(key)) return false;
  const int step = PadStep(key);
  if (key == PadBackKey && !KeyRepeat) {
    // The start menu has nothing to go back to; quitting stays with the keyboard and the close.
    if (HasGame()) Leave();
    return true;
  }
  if (step == 0 && key != PadChooseKey) return false;
  if (PadEntry == NoEntry) {
    // The first touch only shows where the pad stands: on the type being played, else the first.
    const int playing = GameCode - FirstGameCode;
    HighlightEntry(playing >= 0 && playing < EntryCount ? playing : 0);
    return true;
  }
  if (step != 0) {
    HighlightEntry((PadEntry + step + EntryCount) % EntryCount);
  } else if (!KeyRepeat) {
    Choose(PadEntry);
  }
  return true;
}

void OWndMenu::HighlightEntry(int entry) {
  PadEntry = entry;
  for (int i = 0; i < EntryCount; ++i) {
    if (Entries[i]) Entries[i]->SetTransparency(i == entry ? 0 : DimmedEntry);
  }
  Redraw();
}

void OWndMenu::Choose(int entry) {
  if (HasGame()) {
    ChooseOverGame(entry);
  } else {
    RequestReplacement(ScreenColumnGame + entry);
  }
}
