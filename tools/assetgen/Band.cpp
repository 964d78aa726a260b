#include "tools/assetgen/Band.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/Mask.h"
#include "tools/assetgen/Style.h"

namespace art {

double BoardDistance(double x, double y) {
  static const Sdf board = RoundRect(kBoardLeft, kBoardTop, kBoardRight, kBoardBottom, 7);
  return board(x, y);
}

Rgb BandColour(double t) {
  if (t < 1.0) return {34, 20, 86};     // dark line at the board
  if (t < 2.6) return {186, 178, 250};  // light bevel
  double v = std::clamp((t - 2.6) / (kBandWidth - 2.6), 0.0, 1.0);
  Rgb c = Mix(colour::kViolet, colour::kNight, std::pow(v, 0.8));
  double gloss = std::exp(-std::pow((t - 5.5) / 1.8, 2.0));  // a soft ridge along the tube
  c = Shade(c, 0.22 * gloss);
  if (t > kBandWidth - 1.0) c = Shade(c, -0.3);  // outer edge
  return c;
}

}  // namespace art
