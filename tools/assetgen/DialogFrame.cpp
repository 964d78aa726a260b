// The eight pieces of the dialog frame: a rounded indigo tube ten pixels wide along the window's
// edge, its outer corners matching the windows' rounded region. Files 0 to 7 are, in order: top
// left corner, top edge, top right corner, right edge, bottom right corner, bottom edge, bottom
// left corner, left edge. The edges are as long as the largest dialog needs; the window clips
// what is left over.

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/assetgen/Groups.h"
#include "tools/assetgen/Style.h"

namespace art {
namespace {

constexpr int kBand = 10, kCorner = 20;
constexpr int kLongest = 620;  // the help window is 600 wide, the scores window 540 high

// Colour at depth u (pixels in from the window's edge).
Rgb TubeColour(double u) {
  if (u < 1.0) return {22, 12, 66};
  if (u < 7.5) {
    Rgb c = Mix(colour::kIndigo, colour::kViolet, (u - 1.0) / 6.5);
    return Shade(c, 0.25 * std::exp(-std::pow((u - 3.2) / 1.4, 2.0)));
  }
  if (u < 9.0) return {190, 184, 252};
  return {84, 66, 176};
}

// A part of a window of w x h with its frame drawn.
Canvas Cut(int w, int h, int x0, int y0, int cw, int ch) {
  Sdf outer = RoundRect(0, 0, w, h, 15);
  Canvas c(cw, ch);
  for (int y = 0; y < ch; ++y) {
    for (int x = 0; x < cw; ++x) {
      double u = -outer(x0 + x + 0.5, y0 + y + 0.5);
      double cover = std::clamp(kBand + 0.5 - u, 0.0, 1.0);
      if (u < 0) cover = 1.0;  // outside the window's region: never seen, kept solid
      c.Plot(x, y, TubeColour(std::clamp(u, 0.0, kBand - 0.01)), cover);
    }
  }
  return c;
}

Canvas Repeat(const Canvas& strip, int w, int h) {
  Canvas c(w, h);
  for (int y = 0; y < h; y += strip.Height())
    for (int x = 0; x < w; x += strip.Width()) c.Draw(strip, x, y);
  return c;
}

}  // namespace

void MakeDialogFrame(Output& out) {
  const int W = 300, H = 300;  // corners are the same for every size
  const Canvas pieces[8] = {
      Cut(W, H, 0, 0, kCorner, kCorner),
      Repeat(Cut(W, H, 150, 0, 1, kBand), kLongest, kBand),
      Cut(W, H, W - kCorner, 0, kCorner, kCorner),
      Repeat(Cut(W, H, W - kBand, 150, kBand, 1), kBand, kLongest),
      Cut(W, H, W - kCorner, H - kCorner, kCorner, kCorner),
      Repeat(Cut(W, H, 150, H - kBand, 1, kBand), kLongest, kBand),
      Cut(W, H, 0, H - kCorner, kCorner, kCorner),
      Repeat(Cut(W, H, 0, 150, kBand, 1), kBand, kLongest),
  };
  for (int i = 0; i < 8; ++i) {
    ClipFile clip;
    clip.AddFrame(Flatten(pieces[i], colour::kLavender));
    out.Clip("clp/allwnd/" + std::to_string(i) + ".clp", clip);
  }
}

}  // namespace art
