// OGroup: every member is shown and drawn, and all members step together at the group's rate.

#include "engine/Ogroup.h"

#include <algorithm>

namespace {

Area OwnAreaOf(const OGraph* object) {
  return {object->Position.X, object->Position.Y, object->Position.X + object->Size.W,
          object->Position.Y + object->Size.H};
}

}  // namespace

OGroup* OGroup::Clone() {
  auto* copy = new OGroup();
  CopyGroupInto(copy);
  return copy;
}

void OGroup::CopyGroupInto(OGroup* copy) {
  copy->CopyFrom(this);
  // Clones of clones share the first object's content, members included.
  auto* shared = OGraph::IsLive(copy->Source) ? dynamic_cast<OClip*>(copy->Source) : nullptr;
  if (shared == nullptr) shared = this;
  copy->FrameRate = shared->FrameRate;
  for (OGraph* member : shared->Children) {
    if (!OGraph::IsLive(member)) continue;
    if (OGraph* clone = member->Clone()) copy->AddChild(clone);
  }
  copy->CurrentFrame = shared->CurrentFrame;
}

void OGroup::SetWindow(OWindow* window) {
  if (window == Window) return;
  OGraph::SetWindow(window);
  for (OGraph* member : Children) {
    if (OGraph::IsLive(member)) member->SetWindow(window);
  }
}

void OGroup::Tick(uint32_t time) {
  TickTime = time;
  if (Children.empty()) return;
  if (static_cast<uint32_t>(time - FrameTime) * static_cast<uint32_t>(FrameRate) >= 1000u) {
    // A member may leave the group while it ticks: re-read the count each step.
    for (size_t i = 0; i < Children.size(); ++i) {
      if (OGraph::IsLive(Children[i])) Children[i]->Tick(time);
    }
    FrameTime = time;
  }
  OGraph::Tick(time);
}

void OGroup::Draw(const Area& area) {
  if (!Visible || Window == nullptr || Children.empty()) return;
  const OGraph* parent = LiveParent();
  if (parent != nullptr && !parent->Visible) return;
  Area clipped = area;
  ClipArea(clipped);
  for (OGraph* member : Children) {
    if (!OGraph::IsLive(member) || !member->Visible) continue;
    member->Draw(clipped);
  }
}

void OGroup::SetVisible(bool visible) {
  if (visible == Visible) return;
  // A hidden clip swallows reports: show before reporting, hide only after.
  if (visible) Visible = true;
  for (OGraph* member : Children) {
    if (OGraph::IsLive(member) && member->Visible) {
      InvalidateArea(member, !visible, OwnAreaOf(member));
    }
  }
  if (!visible) Visible = false;
}

void OGroup::AddChild(OGraph* child) {
  if (!OGraph::IsLive(child)) return;
  Size.W = std::max(Size.W, child->Offset.X + child->Size.W);
  Size.H = std::max(Size.H, child->Offset.Y + child->Size.H);
  Size.D = std::max(Size.D, child->Offset.Z + child->Size.D);
  Children.push_back(child);
  ChildCount = static_cast<int>(Children.size());
  if (auto* clip = dynamic_cast<OClip*>(child); clip != nullptr && clip->FrameRate > FrameRate) {
    FrameRate = clip->FrameRate;
  }
  child->SetParent(this);
  if (Window != nullptr) child->SetWindow(Window);
}
