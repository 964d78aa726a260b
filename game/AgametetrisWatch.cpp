// The steps of the rules that an observer watches: each is run as it is, and what changed is
// reported. Without an observer they cost nothing more.
#include <algorithm>
#include <array>

#include "game/Agameevents.h"
#include "game/Agametetris.h"
#include "game/Atetrisball.h"

std::vector<int> AGameTetris::ColoursInPlay() const {
  std::vector<int> colours;
  for (int s = 0; s < coloursInPlay; ++s) {
    const ATetrisBall* prototype = colourSlots[s];
    colours.push_back(OGraph::IsLive(prototype) ? prototype->colour : -1);
  }
  return colours;
}

void AGameTetris::ResolveWatched() {
  if (events == nullptr) {
    ResolveStep();
    return;
  }
  // A colour leaving play is reported by RemoveColourSlot, when its count of colours left is
  // the one the observer sees.
  const bool wasAdding = addingLines;
  const int left = linesLeft;
  const int total = linesTotal;
  ResolveStep();
  if (addingLines && (!wasAdding || linesLeft != left || linesTotal != total)) {
    events->LinesOrdered(*this, linesTotal);
  }
}

void AGameTetris::ExplodeWatched() {
  if (events == nullptr || explosionQueue.empty()) {
    ExplodeStep();
    return;
  }
  const std::size_t queued = explosionQueue.size();
  const int cell = explosionQueue.front();
  const ATetrisBall* ball = BallAt(cell);
  const int colour = ball != nullptr ? ball->colour : -1;
  const int before = score;
  ExplodeStep();
  if (explosionQueue.size() < queued) events->BallExploded(*this, cell, colour, score - before);
}
