#pragma once
// What the dialog base takes from the program built on the engine: the pictures of its frame and
// pause lines, two of its settings, the shards a pressed button bursts into, the count of shards
// alive in a pass, and the ball-letter sprites to land when it pauses. The engine declares it
// and the program fills it in at start-up, as it gives the frame thread its FrameLoop; a part
// left empty does nothing and answers no (or zero).

#include <cstddef>
#include <functional>
#include <string>

class OClip;
class OGraph;
class OWindow;

struct DialogProgram {
  // The template of frame piece `piece` (0 to 7), or null.
  std::function<OClip*(std::size_t piece)> framePiece;
  // The height of a ball letter, -1 when there are none.
  std::function<int()> letterHeight;
  std::function<bool()> effectsOn;
  // The game code of the running game, or -1.
  std::function<int()> gameCode;
  // The maker's catalogue page; empty when the build names none.
  std::function<std::string()> cataloguePage;
  // Plays the burst sound and scatters `count` shards of `colour`, the first of `size`, around
  // (x, y) in the window.
  std::function<void(OWindow& window, int x, int y, int size, int colour, int count)> burst;
  // A pass over the windows begins: the count of shards alive in it starts afresh.
  std::function<void()> startShardPass;
  // Lands the object if it is a sprite still dropping into place.
  std::function<void(OGraph& object)> land;
};

void SetDialogProgram(DialogProgram program);
const DialogProgram& TheDialogProgram();
