// The key window under a pad. Its rows are no controls, so a highlighted row stands out by
// dimming the other captions; its buttons take the dialog's highlight, drawn as the hover.
#include <algorithm>
#include <vector>

#include "app/screens/Owndkeys.h"
#include "engine/PadNavigation.h"

bool OWndKeys::PadRowKey(int key) {
  if (!plat::IsPadKey(key)) return false;
  if (const int step = PadStep(key)) {
    MovePadMark(step);
    return true;
  }
  if (key == PadChooseKey && !KeyRepeat && PadRow != NoRow) {
    StartCapture(PadRow);
    return true;
  }
  return false;  // A on a button, and B, are the dialog's
}

// One way through the window: the four rows, then the buttons, around the ends.
void OWndKeys::MovePadMark(int step) {
  const std::vector<OControl*> buttons = PadOrder();
  const int count = Actions + static_cast<int>(buttons.size());
  int at = PadRow;
  if (at == NoRow) {
    const auto found = std::find(buttons.begin(), buttons.end(), PadHighlight());
    at = found != buttons.end() ? Actions + static_cast<int>(found - buttons.begin())
                                : (step > 0 ? count - 1 : 0);
  }
  const int next = (at + step + count) % count;
  if (next < Actions) {
    HighlightControl(nullptr);
    HighlightRow(next);
  } else {
    HighlightRow(NoRow);
    HighlightControl(buttons[static_cast<size_t>(next - Actions)]);
  }
}

void OWndKeys::HighlightRow(int row) {
  PadRow = row;
  for (int r = 0; r < Actions; ++r) {
    if (!(Capturing && r == CapturedRow)) {
      Captions[r].SetTransparency(row == NoRow || r == row ? 0 : DimmedRow);
    }
  }
  Redraw();
}
