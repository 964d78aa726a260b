#pragma once
// A rectangle of window coordinates in logical pixels; right and bottom are exclusive.

#include "engine/Rounding.h"

struct Area {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  bool IsEmpty() const { return left >= right || top >= bottom; }
  bool operator==(const Area&) const = default;
};

// Whole-pixel form of an area: the corner is rounded, and the far edges are the corner plus the
// rounded width and height, so an area keeps its rounded size wherever it lies.
inline Area RoundArea(const Area& a) {
  const double left = EngineRound(a.left);
  const double top = EngineRound(a.top);
  return {left, top, left + EngineRound(a.right - a.left), top + EngineRound(a.bottom - a.top)};
}
