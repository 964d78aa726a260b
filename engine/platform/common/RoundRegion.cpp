#include "engine/platform/common/RoundRegion.h"

#include <algorithm>
#include <cmath>

namespace plat::common {
namespace {

// Columns cut off at the left (and, mirrored, at the right) of row `y` counted from the top
// edge, for corner ellipses of radii rx, ry. Rows are sampled at their centres.
int Inset(int y, int height, double rx, double ry) {
  if (rx <= 0 || ry <= 0) return 0;
  double fromEdge = std::min(y, height - 1 - y) + 0.5;
  if (fromEdge >= ry) return 0;
  double dy = (ry - fromEdge) / ry;
  double dx = rx * std::sqrt(std::max(0.0, 1.0 - dy * dy));
  return static_cast<int>(std::lround(rx - dx));
}

}  // namespace

RoundRegion::RoundRegion(Rect r, int cw, int ch) : bounds_(r), cw_(cw), ch_(ch) {
  int width = r.Width(), height = r.Height();
  if (width <= 0 || height <= 0) return;
  double rx = std::min(cw, width) / 2.0;
  double ry = std::min(ch, height) / 2.0;
  for (int y = 0; y < height; ++y) {
    int inset = Inset(y, height, rx, ry);
    if (2 * inset >= width) continue;
    spans_.push_back({r.left + inset, r.top + y, r.right - inset, r.top + y + 1});
  }
}

bool RoundRegion::Contains(int x, int y) const {
  if (y < bounds_.top || y >= bounds_.bottom) return false;
  for (const Rect& span : spans_) {
    if (span.top == y) return x >= span.left && x < span.right;
  }
  return false;
}

}  // namespace plat::common
