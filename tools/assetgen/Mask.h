#pragma once
// Coverage masks: how much of each pixel a shape covers, 0 to 1. Shapes are given as signed
// distance functions (negative inside), which gives every edge the same one-pixel anti-aliased
// ramp whatever its curve; text comes from FreeType as a mask too (Text.h).

#include <functional>
#include <vector>

namespace art {

// Signed distance from a point (in pixels) to a shape's outline; negative inside.
using Sdf = std::function<double(double x, double y)>;

class Mask {
 public:
  Mask() = default;
  Mask(int width, int height) : w_(width), h_(height), v_(size_t(width) * height, 0.0f) {}
  // The shape's coverage, sampled at pixel centres.
  static Mask FromSdf(int width, int height, const Sdf& sdf);

  int Width() const { return w_; }
  int Height() const { return h_; }
  float At(int x, int y) const;
  void Set(int x, int y, float v);

  Mask& Union(const Mask& other);
  Mask& Intersect(const Mask& other);
  Mask& Subtract(const Mask& other);
  Mask& Scale(double factor);
  // A copy moved by (dx, dy) whole pixels; what moves out is lost.
  Mask Shifted(int dx, int dy) const;
  // Three box passes: close to a Gaussian of the given radius.
  Mask Blurred(int radius) const;
  // Grows the shape by a radius (a soft disc kernel), for outlines around text.
  Mask Dilated(double radius) const;

 private:
  int w_ = 0, h_ = 0;
  std::vector<float> v_;
};

// ---- Shapes -------------------------------------------------------------------------------
Sdf Circle(double cx, double cy, double r);
Sdf Ellipse(double cx, double cy, double rx, double ry);
Sdf RoundRect(double x0, double y0, double x1, double y1, double radius);
// A line of width 2r with round ends.
Sdf Capsule(double ax, double ay, double bx, double by, double r);
// A closed polygon, points as x0, y0, x1, y1, ...
Sdf Polygon(std::vector<double> points);
// A star of `points` tips around (cx, cy).
Sdf Star(double cx, double cy, double outer, double inner, int points, double turn);
Sdf UnionOf(Sdf a, Sdf b);
Sdf Minus(Sdf a, Sdf b);
Sdf Ring(Sdf shape, double halfWidth);

}  // namespace art
