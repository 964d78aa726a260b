#pragma once
// A user's click in the middle of a control, delivered through the headless platform's queue.

#include "engine/Ograph.h"
#include "engine/Owindow.h"
#include "engine/platform/headless/Headless.h"

namespace testsupport {

// The client point of a control's middle, at the window's scale.
inline plat::Point ClientMiddle(const OWindow* window, const OGraph* control) {
  return {static_cast<int>((control->Position.X + control->Size.W / 2) * window->ScaleX),
          static_cast<int>((control->Position.Y + control->Size.H / 2) * window->ScaleY)};
}

inline void ClickMiddle(OWindow* window, const OGraph* control) {
  const auto [x, y] = ClientMiddle(window, control);
  // The first move only lets go of a control still hot from an earlier click.
  headless::MouseMove(window->Handle, x - 1, y);
  headless::MouseMove(window->Handle, x, y);
  headless::Click(window->Handle, x, y);
}

}  // namespace testsupport
