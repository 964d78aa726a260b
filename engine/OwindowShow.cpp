// Placing and showing a window: its region, the part of it the player sees, centring over the
// visible part of its owner, and the first show with a composed frame already on it.

#include "engine/EngineGlobals.h"
#include "engine/Owindow.h"

void OWindow::SetRegionPixels(plat::Rect region, int cw, int ch) {
  Region = region;
  HasRegion = true;
  if (Handle != nullptr) plat::SetWindowRoundRegion(Handle, region, cw, ch);
}

plat::Rect OWindow::VisibleArea() const {
  const plat::Rect all{0, 0, static_cast<int>(LogicalWidth), static_cast<int>(LogicalHeight)};
  if (!HasRegion || ScaleX <= 0 || ScaleY <= 0) return all;
  return {static_cast<int>(Region.left / ScaleX), static_cast<int>(Region.top / ScaleY),
          static_cast<int>(Region.right / ScaleX), static_cast<int>(Region.bottom / ScaleY)};
}

void OWindow::PlaceCentred() {
  if (LogicalWidth == 0 || LogicalHeight == 0) return;
  plat::Rect around{0, 0, plat::GetScreenSize().cx, plat::GetScreenSize().cy};
  if (Owner != nullptr) {
    around = plat::GetWindowRect(Owner->Handle);
    if (Owner->HasRegion) {
      // A window whose region cuts part of it away is seen only there.
      const plat::Point origin = plat::ScreenToClient(Owner->Handle, {0, 0});
      const plat::Rect seen = Owner->Region;
      around = {seen.left - origin.x, seen.top - origin.y, seen.right - origin.x,
                seen.bottom - origin.y};
    }
  }
  MoveWindowTo(around.left + (around.Width() - ClientWidth) / 2,
               around.top + (around.Height() - ClientHeight) / 2);
}

void OWindow::ShowWithFirstFrame() {
  if (Shown || Handle == nullptr) {
    Redraw(false);
    return;
  }
  Redraw(true);
  // Present pacing may hold a redraw back for the frame pass; the first frame cannot wait.
  if (!Unshown.empty()) ShowUnshown(plat::TimeMs());
  Shown = true;
  plat::ShowWindow(Handle, plat::Show::Normal);
  PollKeys();
}
