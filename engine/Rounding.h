#pragma once
// The engine's one rule for turning coordinates into whole pixels: to the nearest integer, an
// exact half going toward zero (2.5 -> 2, -2.5 -> -2). Every coordinate-to-pixel conversion
// goes through EngineRound so that objects, clipping and composition never disagree by a pixel.

#include <climits>
#include <cmath>

inline int EngineRound(double value) {
  // Coordinates can come from files (clip frame offsets); keep the conversion defined for them.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  const double below = std::floor(value);
  const double fraction = value - below;
  if (fraction > 0.5) return static_cast<int>(below) + 1;
  if (fraction < 0.5) return static_cast<int>(below);
  return value > 0 ? static_cast<int>(below) : static_cast<int>(below) + 1;
}
