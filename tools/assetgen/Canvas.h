#pragma once
// A picture being drawn: premultiplied colour and coverage per pixel, so that shapes painted one
// over another keep soft edges, and the finished picture can be laid over any background.

#include <functional>
#include <vector>

#include "tools/assetgen/Colour.h"
#include "tools/assetgen/Mask.h"

namespace art {

// The colour of a fill at a point (gradients, shading).
using Paint = std::function<Rgb(double x, double y)>;

struct Pixel {
  float r = 0, g = 0, b = 0, a = 0;  // premultiplied, 0..255 for colour, 0..1 for a
};

class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height) : w_(width), h_(height), p_(size_t(width) * height) {}

  int Width() const { return w_; }
  int Height() const { return h_; }
  const Pixel& At(int x, int y) const { return p_[size_t(y) * w_ + x]; }

  // Paints the mask (placed with its top-left at dx, dy) over the picture.
  void Fill(const Mask& mask, const Paint& paint, double opacity = 1.0, int dx = 0, int dy = 0);
  void Fill(const Mask& mask, Rgb colour, double opacity = 1.0, int dx = 0, int dy = 0);
  // Shorthand for a shape mask the size of the canvas.
  void Fill(const Sdf& shape, const Paint& paint, double opacity = 1.0);
  void Fill(const Sdf& shape, Rgb colour, double opacity = 1.0);
  // Paints one pixel with colour c at coverage a.
  void Plot(int x, int y, Rgb c, double a) { Blend(x, y, c, a); }
  // Lays another picture over this one at (dx, dy).
  void Draw(const Canvas& src, int dx, int dy);
  // A part of this picture as a new one; what lies outside is empty.
  Canvas Cut(int x, int y, int width, int height) const;
  // The picture's coverage, e.g. to cast its shadow.
  Mask Coverage() const;
  // Every pixel's colour over an opaque background colour: the picture becomes opaque.
  void Underlay(Rgb background);

 private:
  void Blend(int x, int y, Rgb c, double a);

  int w_ = 0, h_ = 0;
  std::vector<Pixel> p_;
};

// ---- Paints -------------------------------------------------------------------------------
Paint Solid(Rgb c);
// From `top` at y0 to `bottom` at y1.
Paint Vertical(Rgb top, Rgb bottom, double y0, double y1);
// A sphere lit from the upper left: `base` in the middle, lighter toward the light, darker at
// the far rim.
Paint Sphere(Rgb base, double cx, double cy, double r);

}  // namespace art
