// Present pacing. A window shows what its redraws drew at most PresentRate times a second: a
// display cannot show more than its refresh rate, and each present costs the same fixed share
// of hand-offs and system calls whatever its size, so at a game's 150 ticks a second presenting
// every tick would cost more than everything else the window does. Between presents the drawn
// rectangles gather in Unshown; the frame buffer keeps the latest pixels, so nothing drawn is
// lost, and the next present shows the picture as it stands then. What a tick computes or
// draws does not change.

#include <algorithm>

#include "engine/EngineGlobals.h"
#include "engine/FramePass.h"
#include "engine/Owindow.h"
#include "engine/RateGate.h"

namespace {

// Presents a second when the display reports no refresh rate.
constexpr int32_t kDefaultPresentRate = 60;

}  // namespace

int32_t OWindow::PresentRateFor(int refreshRate) {
  if (refreshRate < 0) return 0;
  return refreshRate > 0 ? refreshRate : kDefaultPresentRate;
}

void OWindow::PresentDirty() {
  if (!DrawingOpen || Handle == nullptr) return;
  for (const plat::Rect& dirty : DirtyRects) AddWithoutOverlap(Unshown, dirty);
  const uint32_t now = plat::TimeMs();
  if (!Paced(now) || rategate::Due(now, LastPresent, PresentCarry, PresentRate)) ShowUnshown(now);
}

bool OWindow::Paced(uint32_t now) const {
  if (PresentRate <= 0 || !ActiveWindows.contains(const_cast<OWindow*>(this))) return false;
  if (InFramePass()) return true;
  // A redraw from a message or a screen's own change waits only when this window's next tick,
  // and with it a pass that shows what waits, comes within one present interval; the frame
  // thread may otherwise sleep until a slow window's next tick.
  const uint32_t interval = static_cast<uint32_t>((1000 + PresentRate - 1) / PresentRate);
  return !Paused && !Disabled &&
         static_cast<int32_t>(NextTickDue() - now) <= static_cast<int32_t>(interval);
}

void OWindow::ShowDuePresents(uint32_t now) {
  if (Unshown.empty() || Closing) return;
  if (PresentRate > 0 && !rategate::Due(now, LastPresent, PresentCarry, PresentRate)) return;
  ShowUnshown(now);
}

bool OWindow::PresentWaiting() const {
  return !Unshown.empty() && !Closing;
}

uint32_t OWindow::PresentDeadline() const {
  const int32_t rate = std::max(PresentRate, 1);
  const uint32_t interval = static_cast<uint32_t>((1000 + rate - 1) / rate);
  return rategate::NextDue(LastPresent, PresentCarry, PresentRate) + interval;
}

void OWindow::ShowUnshown(uint32_t now) {
  if (PresentRate > 0) rategate::Accept(now, LastPresent, PresentCarry, PresentRate);
  if (DrawingOpen && Handle != nullptr) {
    const bool scaled = ScaledMode() && !ScaledBuffer.Empty();
    std::vector<plat::Rect> rects(Unshown.size());
    std::ranges::transform(Unshown, rects.begin(),
                           [&](const plat::Rect& r) { return ToBufferRect(r); });
    plat::PresentRects(Handle, scaled ? ScaledBuffer : FrameBuffer, rects);
  }
  Unshown.clear();
}
