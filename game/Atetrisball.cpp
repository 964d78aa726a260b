#include "game/Atetrisball.h"

#include "game/ClipCopy.h"

ATetrisBall* ATetrisBall::Clone() {
  auto* copy = new ATetrisBall;
  if (!CopyClipInto(*copy, *this)) {
    copy->Destroy();
    return nullptr;
  }
  copy->winkPhase = winkPhase;
  copy->game = game;
  copy->visited = visited;
  copy->colour = colour;
  copy->fresh = fresh;
  copy->motion = motion;
  return copy;
}
