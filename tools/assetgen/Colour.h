#pragma once
// Colours of the drawing code: channels as doubles on the 0..255 scale, so that shading and
// blending keep their precision until a picture is flattened into 24-bit pixels.

#include <algorithm>
#include <cstdint>

namespace art {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

inline Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
// t > 0 lightens toward white, t < 0 darkens toward black.
inline Rgb Shade(Rgb c, double t) {
  return t >= 0 ? Mix(c, {255, 255, 255}, t) : Mix(c, {0, 0, 0}, -t);
}
inline Rgb FromHex(uint32_t rrggbb) {
  return {double((rrggbb >> 16) & 255), double((rrggbb >> 8) & 255), double(rrggbb & 255)};
}
inline uint32_t ToHex(Rgb c) {
  auto ch = [](double v) { return uint32_t(std::clamp(v + 0.5, 0.0, 255.0)); };
  return (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}
inline double Clamp01(double v) {
  return std::clamp(v, 0.0, 1.0);
}

}  // namespace art
