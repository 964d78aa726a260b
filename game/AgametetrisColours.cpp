#include "game/Agameevents.h"
#include "game/Agametetris.h"
#include "game/Atetrisball.h"
#include "game/Atetrisfigure.h"

bool AGameTetris::ColourPresent(int colour, const std::array<int, 3>& previewColours) const {
  for (int c : previewColours) {
    if (c == colour) return true;
  }
  for (const ATetrisBall* ball : cells) {
    if (ball != nullptr && ball->colour == colour) return true;
  }
  return false;
}

void AGameTetris::RemoveColourSlot(int slot) {
  const ATetrisBall* leaving = colourSlots[slot];
  --coloursInPlay;
  const int n = coloursInPlay;
  AddLines(7 - n);
  // The k-th colour to leave a game is worth k thousand points.
  const int points = (6 - n) * 1000;
  score += points;
  bonus += points;
  ShowScore();
  colourSlots[slot] = colourSlots[n];
  if (events != nullptr) {
    events->ColourCleared(*this, OGraph::IsLive(leaving) ? leaving->colour : -1, points);
  }
}

void AGameTetris::CheckClearedColours() {
  std::array<int, 3> preview{-1, -1, -1};
  if (previewFigure) previewFigure->GetColours(preview[0], preview[1], preview[2]);
  int s = 0;
  while (s < coloursInPlay) {
    const ATetrisBall* prototype = colourSlots[s];
    const int colour = OGraph::IsLive(prototype) ? prototype->colour : -1;
    if (ColourPresent(colour, preview)) {
      ++s;
    } else {
      // The colour moved into this slot has not been looked at yet: stay on the slot.
      RemoveColourSlot(s);
    }
  }
}
