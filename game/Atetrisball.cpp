/*
 * Clone copies the clip through CopyClipInto, then each ball field but targetCell; a failed copy
 * yields null.
 */
#include "game/Atetrisball.h"

ATetrisBall* ATetrisBall::Clone() {
  auto* copy = new ATetrisBall;
  if (!CopyClipInto(copy)) {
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
