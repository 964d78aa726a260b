// The frame around the board: four edges and four corners. The two upper corners and the top
// edge are game window pieces ("mainwnd" 1 to 3), the rest "wndtetris" 0 to 4. Edges are longer
// than the gap they bridge; the corners, drawn in front, hide the overlap.

#include <algorithm>
#include <string>

#include "tools/assetgen/Band.h"
#include "tools/assetgen/Groups.h"
#include "tools/assetgen/Style.h"

namespace art {
namespace {

// A piece cut from the frame layout at (x, y) of the square board.
Canvas Piece(int x0, int y0, int w, int h) {
  Canvas c(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Left of the frame the window's region starts one column earlier: that column carries
      // the frame's outer band on, so that no light line of background runs down the edge.
      double wx = std::max(x0 + x + 0.5, kFrameLeft + 0.5), wy = y0 + y + 0.5;
      double t = BoardDistance(wx, wy);
      double cover = std::clamp(0.5 + t, 0.0, 1.0);
      c.Plot(x, y, BandColour(std::max(t, 0.0)), cover);
    }
  }
  return c;
}

// An edge: one row or column of the layout repeated along its length.
Canvas Edge(int x0, int y0, int w, int h, bool horizontal) {
  Canvas strip = horizontal ? Piece(x0, y0, 1, h) : Piece(x0, y0, w, 1);
  Canvas c(w, h);
  if (horizontal) {
    for (int x = 0; x < w; ++x) c.Draw(strip, x, 0);
  } else {
    for (int y = 0; y < h; ++y) c.Draw(strip, 0, y);
  }
  return c;
}

void Put(Output& out, const std::string& path, const Canvas& c, int offsetX = 0) {
  ClipFile clip;
  clip.AddFrame(Flatten(c, colour::kLavender), offsetX, 0);
  out.Clip(path, clip);
}

}  // namespace

void MakeBoardFrame(Output& out) {
  const int d = kFrameLeft;
  Put(out, "clp/mainwnd/1.clp", Piece(d - 1, 0, 24, 24));
  Put(out, "clp/mainwnd/2.clp", Edge(400, 0, 320, 13, true));
  Put(out, "clp/mainwnd/3.clp", Piece(562, 0, 18, 24));
  Put(out, "clp/wndtetris/0.clp", Edge(576, 300, 4, 556, false));
  Put(out, "clp/wndtetris/1.clp", Piece(557, 576, 23, 24));
  Put(out, "clp/wndtetris/2.clp", Edge(400, 589, 320, 11, true));
  // The left pieces stand at d; they reach one column further left, to the region's edge.
  Put(out, "clp/wndtetris/3.clp", Piece(d - 1, 576, 25, 24), -1);
  Put(out, "clp/wndtetris/4.clp", Edge(d - 1, 300, 15, 556, false), -1);
}

}  // namespace art
