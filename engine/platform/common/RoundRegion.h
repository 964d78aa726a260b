#pragma once
// A rounded-rectangle region as CreateRoundRectRgn describes it: rectangle r with corners cut
// along the quarter ellipses of a cw x ch ellipse. Kept as one horizontal span per row, the
// form X's shape extension takes and the form a point test needs.

#include <vector>

#include "engine/platform/Platform.h"

namespace plat::common {

class RoundRegion {
 public:
  RoundRegion() = default;
  RoundRegion(Rect r, int cw, int ch);

  bool Contains(int x, int y) const;
  // One rectangle of height 1 per non-empty row, top to bottom (YX-banded).
  const std::vector<Rect>& Spans() const { return spans_; }
  const Rect& Bounds() const { return bounds_; }
  int CornerWidth() const { return cw_; }
  int CornerHeight() const { return ch_; }

 private:
  Rect bounds_;
  int cw_ = 0, ch_ = 0;
  std::vector<Rect> spans_;
};

}  // namespace plat::common
