// A dialog driven by the pad: a highlight over its controls, moved by the D-pad and drawn as the
// pointer's hover, and A and B for the answers. The highlight goes where the pointer would, so
// the real pointer taking a control over later simply moves it.
#include <algorithm>
#include <optional>
#include <vector>

#include "controls/Ocontrol.h"
#include "engine/DialogTags.h"
#include "engine/Okillwindowbutton.h"
#include "engine/PadNavigation.h"

namespace {

// A point of the control that its own hit test takes (a switch takes only part of its box).
std::optional<plat::Point> InsideOf(OControl* control) {
  const int w = std::max(1, static_cast<int>(control->Size.W));
  const int h = std::max(1, static_cast<int>(control->Size.H));
  constexpr int Steps = 8;
  for (int j = 0; j < Steps; ++j) {
    for (int i = 0; i < Steps; ++i) {
      // From the middle outwards, so a whole box is taken at its centre.
      const int x = w / 2 + ((i % 2 == 0) ? 1 : -1) * (i + 1) / 2 * w / (Steps + 1);
      const int y = h / 2 + ((j % 2 == 0) ? 1 : -1) * (j + 1) / 2 * h / (Steps + 1);
      if (control->HitTest(x, y)) return plat::Point{x, y};
    }
  }
  return std::nullopt;
}

}  // namespace

bool OKillWindowButton::TakesInput(const OControl* control) const {
  return OGraph::IsLive(control) && control->Visible && control->IsEnabled() &&
         control->Window == this && InsideOf(const_cast<OControl*>(control)).has_value();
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
    if (target == nullptr) target = TaggedControl({DialogTagYes, DialogTagClose});
  } else if (key == PadBackKey) {
    target = TaggedControl({DialogTagNo, DialogTagClose});
  }
  if (target == nullptr) return false;
  PadClick(target);
  return true;
}

// Steps through the controls that take input, in their Tab order, around the ends. The first
// step starts from the default button, which A would click anyway.
std::vector<OControl*> OKillWindowButton::PadOrder() const {
  std::vector<OControl*> order;
  std::copy_if(Controls.begin(), Controls.end(), std::back_inserter(order),
               [this](const OControl* c) { return TakesInput(c); });
  return order;
}

void OKillWindowButton::MovePadHighlight(int step) {
  const std::vector<OControl*> order = PadOrder();
  if (order.empty()) return;
  OControl* current = PadHighlight();
  OControl* next = nullptr;
  const auto at = std::find(order.begin(), order.end(), current);
  if (at != order.end()) {
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    const std::ptrdiff_t index = ((at - order.begin()) + step + count) % count;
    next = order[static_cast<size_t>(index)];
  } else {
    next = TaggedControl({DialogTagYes, DialogTagClose});
    if (next == nullptr) next = step > 0 ? order.front() : order.back();
  }
  HighlightControl(next);
}

void OKillWindowButton::HighlightControl(OControl* control) {
  if (control == nullptr || !TakesInput(control)) {
    // A control with looks of its own (a switch) hands the hover to the one it shows.
    OControl* lit = PadHighlight();
    if (lit != nullptr && HotControl != nullptr &&
        (HotControl == lit || HotControl->GetParent() == lit)) {
      SetHotControl(nullptr);
    }
    padHighlight_ = nullptr;
    return;
  }
  padHighlight_ = control;
  padPointer_ = CursorPosition();
  const plat::Point p = *InsideOf(control);
  control->OnMouseMove(p.x, p.y);
}

void OKillWindowButton::PadClick(OControl* control) {
  if (!TakesInput(control)) return;
  const plat::Point p = *InsideOf(control);
  control->OnMouseMove(p.x, p.y);
  control->OnKeyDown(plat::VK_LBUTTON, p.x, p.y);
  if (OGraph::IsLive(control)) control->OnKeyUp(plat::VK_LBUTTON, p.x, p.y);
}

void OKillWindowButton::OnMouseMove(int32_t x, int32_t y) {
  // Asked of the system rather than read from the report: a report made for another window's
  // crossing may carry coordinates measured elsewhere.
  if (padPointer_ && PadHighlight() != nullptr) {
    const plat::Point now = CursorPosition();
    if (now.x == padPointer_->x && now.y == padPointer_->y) return;
  }
  padPointer_.reset();
  OWindow::OnMouseMove(x, y);
}
