/*
 * Implements a picture whose pixels hold premultiplied colour and coverage. Blend lays one
 * straight colour at a given coverage over a pixel, and every Fill overload ends in the
 * mask-and-paint Fill, which samples the paint at pixel centres and blends through Blend. Draw
 * lays one canvas over another with the same source-over rule on values that are already
 * premultiplied. Cut, Coverage and Underlay copy out, read back or flatten the stored pixels, and
 * the paint makers return lambdas that capture their arguments.
 */
#include "tools/assetgen/Canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

void Canvas::Blend(int x, int y, Rgb c, double a) {
  // Points off the canvas and coverage of zero or less leave the picture as it is; coverage above
  // 1 is not clamped.
  if (x < 0 || y < 0 || x >= w_ || y >= h_ || a <= 0) return;
  Pixel& p = p_[size_t(y) * w_ + x];
  // Source-over with the new colour premultiplied by a: a = 0.25 over a pixel with r 100 and a 1
  // gives r = 0.25 * c.r + 75 and a = 1.
  double keep = 1.0 - a;
  p.r = float(c.r * a + p.r * keep);
  p.g = float(c.g * a + p.g * keep);
  p.b = float(c.b * a + p.b * keep);
  p.a = float(a + p.a * keep);
}

void Canvas::Fill(const Mask& mask, const Paint& paint, double opacity, int dx, int dy) {
  for (int y = 0; y < mask.Height(); ++y) {
    for (int x = 0; x < mask.Width(); ++x) {
      double a = mask.At(x, y) * opacity;
      // The paint is sampled at the centre of the target pixel, in canvas coordinates.
      if (a > 0) Blend(x + dx, y + dy, paint(x + dx + 0.5, y + dy + 0.5), a);
    }
  }
}

void Canvas::Fill(const Mask& mask, Rgb colour, double opacity, int dx, int dy) {
  Fill(mask, Solid(colour), opacity, dx, dy);
}

void Canvas::Fill(const Sdf& shape, const Paint& paint, double opacity) {
  // The mask is the size of the canvas, so it is placed at 0, 0.
  Fill(Mask::FromSdf(w_, h_, shape), paint, opacity);
}

void Canvas::Fill(const Sdf& shape, Rgb colour, double opacity) {
  Fill(shape, Solid(colour), opacity);
}

void Canvas::Draw(const Canvas& src, int dx, int dy) {
  for (int y = 0; y < src.h_; ++y) {
    for (int x = 0; x < src.w_; ++x) {
      int tx = x + dx, ty = y + dy;
      if (tx < 0 || ty < 0 || tx >= w_ || ty >= h_) continue;
      const Pixel& s = src.At(x, y);
      Pixel& d = p_[size_t(ty) * w_ + tx];
      // The source colour is already premultiplied, so it is added as it is, not multiplied by s.a
      // again.
      float keep = 1.0f - s.a;
      d.r = s.r + d.r * keep;
      d.g = s.g + d.g * keep;
      d.b = s.b + d.b * keep;
      d.a = s.a + d.a * keep;
    }
  }
}

Canvas Canvas::Cut(int x0, int y0, int width, int height) const {
  // The new canvas starts with every pixel zero, so anything outside this picture stays empty.
  Canvas out(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int sx = x + x0, sy = y + y0;
      if (sx >= 0 && sy >= 0 && sx < w_ && sy < h_) out.p_[size_t(y) * width + x] = At(sx, sy);
    }
  }
  return out;
}

Mask Canvas::Coverage() const {
  Mask m(w_, h_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) m.Set(x, y, At(x, y).a);
  return m;
}

void Canvas::Underlay(Rgb bg) {
  for (Pixel& p : p_) {
    float keep = 1.0f - p.a;
    // Premultiplied colour plus the background times the uncovered part gives the opaque result;
    // an empty pixel becomes bg.
    p.r += float(bg.r) * keep;
    p.g += float(bg.g) * keep;
    p.b += float(bg.b) * keep;
    p.a = 1.0f;
  }
}

Paint Solid(Rgb c) {
  return [c](double, double) { return c; };
}

Paint Vertical(Rgb top, Rgb bottom, double y0, double y1) {
  // t is clamped, so rows above y0 take `top` and rows below y1 take `bottom`.
  return [=](double, double y) { return Mix(top, bottom, Clamp01((y - y0) / (y1 - y0))); };
}

Paint Sphere(Rgb base, double cx, double cy, double r) {
  return [=](double x, double y) {
    double nx = (x - cx) / r, ny = (y - cy) / r;
    double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
    // Light from the upper left and a little in front.
    double lambert = std::max(0.0, -0.45 * nx - 0.55 * ny + 0.70 * nz);
    // rim is 0 at the centre, where nz is 1, and rises to 1 at the edge and outside the radius.
    double rim = std::pow(1.0 - nz, 3.0);
    // A lambert term of 0.72 leaves base unchanged; more lightens it and less darkens it.
    Rgb c = Shade(base, (lambert - 0.72) * 0.9);
    return Mix(c, Shade(base, -0.55), rim * 0.6);
  };
}

}  // namespace art
