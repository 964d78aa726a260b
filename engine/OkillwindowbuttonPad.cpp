// A dialog driven by the pad: a highlight over its controls, moved by the D-pad and drawn as the
// pointer's hover, and A and B for the answers. The highlight goes where the pointer would, so
// the real pointer taking a control over later simply moves it.
#include <algorithm>
#include <vector>

#include "controls/Ocontrol.h"
#include "engine/Okillwindowbutton.h"
#include "engine/PadNavigation.h"

namespace {

constexpr int32_t TagYes = 15;
constexpr int32_t TagNo = 11;
constexpr int32_t TagClose = 14;

// A point of the control that its own hit test takes.
plat::Point InsideOf(OControl* control) {
  const int w = std::max(1, static_cast<int>(control->Size.W));
  const int h = std::max(1, static_cast<int>(control->Size.H));
  for (const plat::Point p : {plat::Point{w / 2, h / 2}, plat::Point{w / 4, h / 2},
                              plat::Point{w / 2, h / 4}, plat::Point{1, 1}}) {
    if (control->HitTest(p.x, p.y)) return p;
  }
  return {w / 2, h / 2};
}

}  // namespace

bool OKillWindowButton::TakesInput(const OControl* control) const {
  return OGraph::IsLive(control) && control->Visible && control->IsEnabled() &&
         control->Window == this;
}

OControl* OKillWindowButton::PadHighlight() {
  if (!TakesInput(padHighlight_)) padHighlight_ = nullptr;
  return padHighlight_;
}

OControl* OKillWindowButton::TaggedControl(std::initializer_list<int32_t> tags) {
  for (const int32_t tag : tags) {
    for (OControl* control : Controls) {
      if (TakesInput(control) && control->Tag == tag) return control;
    }
  }
  return nullptr;
}

bool OKillWindowButton::PadKey(int key) {
  if (!PadNavigates || !plat::IsPadKey(key)) return false;
  if (const int step = PadStep(key)) {
    MovePadHighlight(step);
    return true;
  }
  if (KeyRepeat) return false;
  OControl* target = nullptr;
  if (key == PadChooseKey) {
    target = PadHighlight();
    if (target == nullptr) target = TaggedControl({TagYes, TagClose});
  } else if (key == PadBackKey) {
    target = TaggedControl({TagNo, TagClose});
  }
  if (target == nullptr) return false;
  PadClick(target);
  return true;
}

// Steps through the controls that take input, in their Tab order, around the ends. The first
// step starts from the default button, which A would click anyway.
void OKillWindowButton::MovePadHighlight(int step) {
  std::vector<OControl*> order;
  std::copy_if(Controls.begin(), Controls.end(), std::back_inserter(order),
               [this](const OControl* c) { return TakesInput(c); });
  if (order.empty()) return;
  OControl* current = PadHighlight();
  OControl* next = nullptr;
  const auto at = std::find(order.begin(), order.end(), current);
  if (at != order.end()) {
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    const std::ptrdiff_t index = ((at - order.begin()) + step + count) % count;
    next = order[static_cast<size_t>(index)];
  } else {
    next = TaggedControl({TagYes, TagClose});
    if (next == nullptr) next = step > 0 ? order.front() : order.back();
  }
  padHighlight_ = next;
  const plat::Point p = InsideOf(next);
  next->OnMouseMove(p.x, p.y);
}

void OKillWindowButton::PadClick(OControl* control) {
  if (!TakesInput(control)) return;
  const plat::Point p = InsideOf(control);
  control->OnMouseMove(p.x, p.y);
  control->OnKeyDown(plat::VK_LBUTTON, p.x, p.y);
  if (OGraph::IsLive(control)) control->OnKeyUp(plat::VK_LBUTTON, p.x, p.y);
}
