// The seven balls. Frames 0 to 9 grow from a speck to the full ball; the same frames, played
// backwards, are the shards of an explosion. Frame 9 rests on the board, frame 7 fits the
// 25-pixel steps of the preview, and frames 6 to 8 make the wink, so the mark must read at
// those sizes too.

#include <string>

#include "tools/assetgen/Groups.h"
#include "tools/assetgen/Style.h"

namespace art {
namespace {

constexpr int kCell = 32;
// Diameters of frames 0 to 9; even, so that each frame sits centred on whole pixels. Frame 0
// is also what the options window's speed balls show, a dot in their sockets.
constexpr int kDiameter[10] = {6, 8, 10, 14, 16, 20, 22, 24, 28, 32};

ClipFile BallClip(int colour) {
  ClipFile clip;
  clip.frameRate = 20;
  for (int f = 0; f < 10; ++f) {
    int d = kDiameter[f];
    double markScale = d >= 14 ? 1.0 : 0.0;
    Canvas ball = Ball(d, d - 0.2, BallColour(colour), BallMark(colour), markScale);
    int offset = (kCell - d) / 2;
    clip.AddFrame(Flatten(ball, colour::kLavender), offset, offset);
  }
  return clip;
}

}  // namespace

void MakeBalls(Output& out) {
  for (int colour = 0; colour < 7; ++colour) {
    out.Clip("clp/balls/ball" + std::to_string(colour) + ".clp", BallClip(colour));
  }
}

}  // namespace art
