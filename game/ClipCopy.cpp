#include "game/ClipCopy.h"

#include <cstddef>

#include "graphics/Oclip.h"

bool CopyClipInto(OClip& copy, OClip& model) {
  if (!copy.CopyFrom(&model)) return false;
  // Clones of clones share the first clip's content, so frames come from that clip.
  auto* content = dynamic_cast<OClip*>(copy.Source);
  if (content == nullptr || !OGraph::IsLive(content)) content = &model;
  copy.FrameRate = content->FrameRate;
  for (OGraph* frame : content->Children) {
    if (!OGraph::IsLive(frame)) continue;
    if (OGraph* frameCopy = frame->Clone()) copy.AddChild(frameCopy);
  }
  // The copy shows the frame its model shows, not only carries its number.
  const int index = content->CurrentFrame;
  if (index >= 0 && index < copy.ChildCount) {
    OGraph* first = copy.CurrentChild();
    OGraph* shown = copy.Children[static_cast<std::size_t>(index)];
    if (first != nullptr && first != shown) first->SetVisible(false);
    if (OGraph::IsLive(shown) && !shown->Visible) shown->SetVisible(true);
  }
  copy.CurrentFrame = index;
  return true;
}
