#pragma once
// The indigo band around the board. Its colour depends only on the distance from the board's
// edge, so that the board frame pieces, cut from one layout, and the side panel that continues
// the band on the right join without a seam for both board widths.

#include "tools/assetgen/Colour.h"

namespace art {

// Window coordinates of the frame's inner edge around the square board: the frame pieces are cut
// from this layout and placed relative to the board's left edge, so they fit the shifted Triad
// board as well. The right edge piece stands at x 576, a pixel right of the last column of
// balls (which ends at 575); the left edge keeps the same one-pixel margin before x 255.
inline constexpr double kBoardLeft = 254, kBoardTop = 13, kBoardRight = 576, kBoardBottom = 589;
inline constexpr double kBandWidth = 13;

// The column where the frame begins, the reference column of its pieces (241).
inline constexpr int kFrameLeft = int(kBoardLeft - kBandWidth);

// Distance from the board's edge (rounded corners), negative inside the board.
double BoardDistance(double x, double y);
// Colour of the band at a distance t >= 0 from the board's edge.
Rgb BandColour(double t);

}  // namespace art
