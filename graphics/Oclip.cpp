/*
 * OClip keeps an ordered list of child objects as frames, shows only the child at CurrentFrame,
 * and steps to NextFrame on Tick once enough time has passed for its FrameRate. Entering a frame
 * runs command words: the pending list if one is set, otherwise the entered child's Params. Moves,
 * window, persistence and transparency pass down to every live child. EnterFrame and
 * ExecuteFrameCommands return false when a Destroy command deleted the clip, so callers must not
 * touch any member after false.
 */
#include "graphics/Oclip.h"

#include <algorithm>

#include "engine/Owindow.h"
#include "engine/platform/Platform.h"

OClip::~OClip() = default;

void OClip::Release() {
  // The list is swapped out first, so nothing a child's Destroy does to Children can disturb this
  // loop.
  std::vector<OGraph*> former;
  former.swap(Children);
  Params.clear();
  ChildCount = 0;
  for (OGraph* child : former) {
    if (IsLive(child)) child->Destroy();
  }
}

void OClip::SetPersistent(bool keep) {
  Persistent = keep;
  for (OGraph* child : Children) {
    if (IsLive(child)) child->SetPersistent(keep);
  }
}

void OClip::SetParent(OGraph* parent) {
  // A dying clip, or a clip given its current parent, changes nothing.
  if ((State & Dying) != 0 || parent == Parent) return;
  // Children follow the move the base SetParent makes: going from (10,0,0) to (25,5,0) moves them
  // by (15,5,0).
  const Vec3 before = Position;
  OGraph::SetParent(parent);
  // A newly parented clip restarts at frame 0, with frame 1 next.
  ShowOnly(0);
  NextFrame = 1;
  FollowChildren(Position.X - before.X, Position.Y - before.Y, Position.Z - before.Z);
}

void OClip::SetWindow(OWindow* window) {
  if (window == Window) return;
  OGraph::SetWindow(window);
  for (OGraph* child : Children) {
    if (IsLive(child)) child->SetWindow(window);
  }
  // The times are set before the commands run: a Destroy command deletes the clip.
  TickTime = plat::TimeMs();
  FrameTime = TickTime;
  ExecuteFrameCommands();
}

OClip* OClip::Clone() {
  auto* clone = new OClip;
  // When the copy cannot become a clone, the half-made object is destroyed and null is returned.
  if (!CopyClipInto(clone)) {
    clone->Destroy();
    return nullptr;
  }
  return clone;
}

bool OClip::CopyClipInto(OClip* copy) {
  if (!copy->CopyFrom(this)) return false;
  // Clones of clones share the first clip's content, so frames come from that clip.
  auto* content = dynamic_cast<OClip*>(copy->Source);
  // A copy whose Source is not a clip takes its frames from this clip.
  if (content == nullptr) content = this;
  copy->FrameRate = content->FrameRate;
  for (OGraph* child : content->Children) {
    if (!IsLive(child)) continue;
    // A child whose Clone gives null is skipped, so the copy can have fewer frames than its
    // content.
    if (OGraph* frame = child->Clone()) copy->AddChild(frame);
  }
  // The copy shows the frame its model shows, not only carries its number.
  copy->ShowOnly(content->CurrentFrame);
  return true;
}

bool OClip::MoveTo(double x, double y, double z) {
  const Vec3 before = Position;
  const Vec3 after{before.X + x - Offset.X, before.Y + y - Offset.Y, before.Z + z - Offset.Z};
  // A hide and show is needed only when a rounded coordinate changes; a move whose coordinates all
  // round to the same integers skips it.
  const bool redraw = Visible && (EngineRound(before.X) != EngineRound(after.X) ||
                                  EngineRound(before.Y) != EngineRound(after.Y) ||
                                  EngineRound(before.Z) != EngineRound(after.Z));
  // Hiding before the move invalidates the old area, and showing after it invalidates the new one.
  if (redraw) SetVisible(false);
  OGraph::MoveTo(x, y, z);
  // Children follow the distance the clip actually moved, not the distance asked.
  FollowChildren(Position.X - before.X, Position.Y - before.Y, Position.Z - before.Z);
  if (redraw) SetVisible(true);
  return true;
}

bool OClip::FollowParent(double dx, double dy, double dz) {
  FollowParentPosition();
  FollowChildren(dx, dy, dz);
  return true;
}

void OClip::Tick(uint32_t time) {
  TickTime = time;
  // TickTime is kept up to date even while nothing steps.
  if (ChildCount == 0 || Stopped || Window == nullptr) return;
  // Unsigned subtraction stays correct when the millisecond clock wraps.
  const uint32_t elapsed = time - FrameTime;
  // A step is due after 1000 / FrameRate ms: at 25 frames a second, that is 40 ms. A FrameRate of
  // 0 never steps.
  if (elapsed * static_cast<uint32_t>(FrameRate) >= 1000u) {
    // After a false return the clip is gone, so no member may be touched. When NextFrame is not a
    // frame, the current child still ticks.
    if (IsFrame(NextFrame) && !EnterFrame(NextFrame)) return;
    if (OGraph* child = CurrentChild()) child->Tick(time);
    FrameTime = time;
  }
  OGraph::Tick(time);
}

void OClip::Draw(const Area& area) {
  OGraph* child = CurrentChild();
  if (!Visible || Window == nullptr || child == nullptr) return;
  // A clip inside a hidden parent draws nothing.
  if (const OGraph* parent = LiveParent(); parent != nullptr && !parent->Visible) return;
  Area clipped = area;
  ClipArea(clipped);
  if (clipped.IsEmpty()) return;
  child->Draw(clipped);
}

void OClip::SetVisible(bool visible) {
  OGraph* child = CurrentChild();
  // With no visible current child there is nothing to invalidate, so only the flag changes.
  if (visible == Visible || child == nullptr || !child->Visible) {
    Visible = visible;
    return;
  }
  const Area area = child->OwnArea();
  // The order matters because InvalidateArea ignores calls while Visible is false: the flag is set
  // before showing and cleared only after hiding.
  if (visible) {
    Visible = true;
    InvalidateArea(child, false, area);
  } else {
    InvalidateArea(child, true, area);
    Visible = false;
  }
}

void OClip::SetTransparency(int level) {
  Transparency = level;
  for (OGraph* child : Children) {
    if (IsLive(child)) child->SetTransparency(level);
  }
}

void OClip::InvalidateArea(OGraph* object, bool hiding, const Area& area) {
  if (object == this || !Visible) return;
  OGraph::InvalidateArea(object, hiding, area);
}

void OClip::AddChild(OGraph* child) {
  if (!IsLive(child)) return;
  // The size grows to cover each child's offset plus its size and never shrinks: a child at X
  // offset 10 and 50 wide makes W at least 60.
  Size.W = std::max(Size.W, child->Offset.X + child->Size.W);
  Size.H = std::max(Size.H, child->Offset.Y + child->Size.H);
  Size.D = std::max(Size.D, child->Offset.Z + child->Size.D);
  // Only the first child starts visible.
  child->SetVisible(Children.empty());
  Children.push_back(child);
  // The clip steps as fast as its fastest nested clip.
  if (auto* clip = dynamic_cast<OClip*>(child); clip != nullptr && clip->FrameRate > FrameRate) {
    FrameRate = clip->FrameRate;
  }
  child->SetParent(this);
  if (Window != nullptr) child->SetWindow(Window);
  ++ChildCount;
}

void OClip::RemoveChild(OGraph* child) {
  const auto found = std::find(Children.begin(), Children.end(), child);
  if (found != Children.end()) {
    // Out of the list before detaching: the child's SetParent (null) calls back here.
    Children.erase(found);
    if (IsLive(child) && (child->State & Dying) == 0) {
      child->SetVisible(false);
      child->SetParent(nullptr);
      child->SetWindow(nullptr);
    }
  }
  // ChildCount is resynchronised with the list even when the child was not found.
  ChildCount = static_cast<int>(Children.size());
}

void OClip::SetFrame(int index, bool show) {
  // Every call resumes playback, even one with an invalid index.
  Stopped = false;
  if (!IsFrame(index)) return;
  if (show) {
    EnterFrame(index);
  } else {
    NextFrame = index;
  }
}

void OClip::GotoAndStop(int index, bool now) {
  if (!IsFrame(index)) return;
  // The single Stop word replaces the entered frame's own commands, so the clip stops on that
  // frame. With now, the Stop runs at once inside SetFrame.
  PendingCommands.assign(1, CmdStop);
  if (now) {
    SetFrame(index, true);
    Stopped = true;
  } else {
    NextFrame = index;
  }
}

void OClip::RunFrameCommands() {
  ExecuteFrameCommands();
}

OGraph* OClip::CurrentChild() const {
  // The index is checked against both ChildCount and the list's real size.
  if (!IsFrame(CurrentFrame) || static_cast<size_t>(CurrentFrame) >= Children.size()) {
    return nullptr;
  }
  OGraph* child = Children[static_cast<size_t>(CurrentFrame)];
  return IsLive(child) ? child : nullptr;
}

void OClip::FollowChildren(double dx, double dy, double dz) {
  for (OGraph* child : Children) {
    if (IsLive(child)) child->FollowParent(dx, dy, dz);
  }
}

void OClip::ShowOnly(int index) {
  if (!IsFrame(index) || static_cast<size_t>(index) >= Children.size()) {
    // An out-of-range index is still stored, which leaves no frame drawn.
    CurrentFrame = index;
    return;
  }
  OGraph* shown = Children[static_cast<size_t>(index)];
  if (OGraph* current = CurrentChild(); current != nullptr && current != shown) {
    current->SetVisible(false);
  }
  CurrentFrame = index;
  if (IsLive(shown) && !shown->Visible) shown->SetVisible(true);
}

bool OClip::EnterFrame(int index) {
  OGraph* current = CurrentChild();
  OGraph* next = nullptr;
  if (static_cast<size_t>(index) < Children.size()) next = Children[static_cast<size_t>(index)];
  if (!IsLive(next)) next = nullptr;
  // Re-entering the current frame keeps its visibility but still resets FrameTime and runs its
  // commands again.
  if (current != nullptr && index != CurrentFrame) current->SetVisible(false);
  if (next != nullptr && index != CurrentFrame) next->SetVisible(true);
  CurrentFrame = index;
  FrameTime = TickTime;
  return ExecuteFrameCommands();
}

bool OClip::ExecuteFrameCommands() {
  OGraph* child = CurrentChild();
  if (child == nullptr) return true;
  // NextFrame is set before the commands run, so Goto commands can override it. It wraps after the
  // last frame: with 3 children, frame 2 is followed by 0.
  NextFrame = CurrentFrame + 1 < ChildCount ? CurrentFrame + 1 : 0;
  if (PendingCommands.empty()) return ExecuteCommands(child->Params);
  // Moved out, so that commands that set new pending words do not change the running list.
  const std::vector<int32_t> words = std::move(PendingCommands);
  PendingCommands.clear();
  return ExecuteCommands(words);
}

bool OClip::ExecuteCommands(const std::vector<int32_t>& words) {
  for (size_t i = 0; i < words.size(); ++i) {
    // A Goto word with no word after it is ignored.
    const bool hasArgument = i + 1 < words.size();
    switch (words[i]) {
      case CmdStop:
        Stopped = true;
        break;
      case CmdDestroy: {
        // The result is read before Destroy, because no member may be read afterwards, and the
        // return ends the list.
        const bool survives = Persistent || ShareCount > 0 || (State & Dying) != 0;
        Destroy();
        return survives;
      }
      case CmdGoto:
        // The ++i consumes the argument word, so it is not read as a command.
        if (hasArgument) SetFrame(words[++i], false);
        break;
      case CmdGotoAndStop:
        if (hasArgument) GotoAndStop(words[++i], false);
        break;
      default:
        break;
    }
  }
  return true;
}
