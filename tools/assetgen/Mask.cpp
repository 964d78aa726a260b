/*
 * Builds float coverage masks and the signed-distance shapes that feed them. FromSdf samples a
 * shape at each pixel centre; Union, Intersect, Subtract and Scale then edit a mask in place and
 * return it for chaining, while Shifted, Blurred and Dilated return new masks of the same size.
 * Every read or write goes through At and Set, which give zero and drop the write outside the
 * mask, so each filter treats the area beyond the edges as empty.
 */
#include "tools/assetgen/Mask.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

Mask Mask::FromSdf(int width, int height, const Sdf& sdf) {
  Mask m(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      double d = sdf(x + 0.5, y + 0.5);
      // Coverage ramps over one pixel: d = 0 on the outline gives 0.5, d = -0.5 or less gives 1,
      // and d = 0.3 gives 0.2.
      m.v_[size_t(y) * width + x] = float(std::clamp(0.5 - d, 0.0, 1.0));
    }
  }
  return m;
}

float Mask::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0.0f;
  return v_[size_t(y) * w_ + x];
}

void Mask::Set(int x, int y, float v) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  v_[size_t(y) * w_ + x] = v;
}

Mask& Mask::Union(const Mask& other) {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) Set(x, y, std::max(At(x, y), other.At(x, y)));
  return *this;
}

Mask& Mask::Intersect(const Mask& other) {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) Set(x, y, std::min(At(x, y), other.At(x, y)));
  return *this;
}

Mask& Mask::Subtract(const Mask& other) {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) Set(x, y, At(x, y) * (1.0f - other.At(x, y)));
  return *this;
}

Mask& Mask::Scale(double factor) {
  for (float& v : v_) v = float(std::clamp(v * factor, 0.0, 1.0));
  return *this;
}

Mask Mask::Shifted(int dx, int dy) const {
  Mask m(w_, h_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) m.Set(x + dx, y + dy, At(x, y));
  return m;
}

namespace {

// One horizontal then one vertical box pass of half-width r, edges clamped to zero.
Mask BoxPass(const Mask& in, int r) {
  Mask tmp(in.Width(), in.Height()), out(in.Width(), in.Height());
  double n = 2.0 * r + 1;
  for (int y = 0; y < in.Height(); ++y) {
    for (int x = 0; x < in.Width(); ++x) {
      double s = 0;
      for (int k = -r; k <= r; ++k) s += in.At(x + k, y);
      tmp.Set(x, y, float(s / n));
    }
  }
  for (int y = 0; y < in.Height(); ++y) {
    for (int x = 0; x < in.Width(); ++x) {
      double s = 0;
      for (int k = -r; k <= r; ++k) s += tmp.At(x, y + k);
      out.Set(x, y, float(s / n));
    }
  }
  return out;
}

}  // namespace

Mask Mask::Blurred(int radius) const {
  if (radius <= 0) return *this;
  // Each pass averages 2r + 1 pixels, with r half the radius: radius 6 gives three 7-pixel passes,
  // and radius 1 still uses r = 1.
  int r = std::max(1, radius / 2);
  return BoxPass(BoxPass(BoxPass(*this, r), r), r);
}

Mask Mask::Dilated(double radius) const {
  Mask m(w_, h_);
  int r = int(std::ceil(radius));
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) {
      float best = 0;
      for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
          // The kernel weight falls from 1 to 0 across the disc's last pixel: for radius 1.5,
          // offset (1, 0) weighs 1, (1, 1) about 0.59 and (2, 0) zero.
          double weight = std::clamp(radius + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
          best = std::max(best, float(At(x + dx, y + dy) * weight));
        }
      }
      m.Set(x, y, best);
    }
  }
  return m;
}

Sdf Circle(double cx, double cy, double r) {
  return [=](double x, double y) { return std::hypot(x - cx, y - cy) - r; };
}

Sdf Ellipse(double cx, double cy, double rx, double ry) {
  // Scaled circle distance, corrected by the local stretch: good enough for soft edges.
  return [=](double x, double y) {
    double nx = (x - cx) / rx, ny = (y - cy) / ry;
    double k = std::hypot(nx, ny);
    // At the centre the stretch term below would divide by zero, so the smaller semi-axis stands
    // in as the depth.
    if (k == 0) return -std::min(rx, ry);
    double grad = std::hypot(nx / rx, ny / ry) / k;
    return (k - 1.0) / grad;
  };
}

Sdf RoundRect(double x0, double y0, double x1, double y1, double radius) {
  double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  // hx and hy are the half-extents of the straight part, and the corners are quarter circles: for
  // (0, 0) to (10, 10) with radius 2, the centre gives -3 - 2 = -5.
  double hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
  return [=](double x, double y) {
    double qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
    double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
  };
}

Sdf Capsule(double ax, double ay, double bx, double by, double r) {
  return [=](double x, double y) {
    double px = x - ax, py = y - ay, vx = bx - ax, vy = by - ay;
    double len2 = vx * vx + vy * vy;
    // A zero-length segment leaves t at 0, so the shape is a circle around (ax, ay).
    double t = len2 > 0 ? std::clamp((px * vx + py * vy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(px - vx * t, py - vy * t) - r;
  };
}

Sdf Polygon(std::vector<double> p) {
  return [p = std::move(p)](double x, double y) {
    size_t n = p.size() / 2;
    double best = 1e30;
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      double xi = p[2 * i], yi = p[2 * i + 1], xj = p[2 * j], yj = p[2 * j + 1];
      double ex = xj - xi, ey = yj - yi, wx = x - xi, wy = y - yi;
      double t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0, 1.0);
      best = std::min(best, std::hypot(wx - ex * t, wy - ey * t));
      // Even-odd rule: a ray to the right toggles inside at each edge it crosses; the sign comes
      // from that, and the magnitude from the nearest edge.
      if ((yi > y) != (yj > y) && x < xi + (y - yi) * (xj - xi) / (yj - yi)) inside = !inside;
    }
    return inside ? -best : best;
  };
}

Sdf Star(double cx, double cy, double outer, double inner, int points, double turn) {
  std::vector<double> p;
  for (int i = 0; i < points * 2; ++i) {
    // Vertices alternate between the outer and inner radius every pi / points radians, starting
    // straight up and rotated by turn.
    double a = turn + std::numbers::pi * i / points - std::numbers::pi / 2;
    double r = (i % 2 == 0) ? outer : inner;
    p.push_back(cx + r * std::cos(a));
    p.push_back(cy + r * std::sin(a));
  }
  return Polygon(std::move(p));
}

Sdf UnionOf(Sdf a, Sdf b) {
  return [=](double x, double y) { return std::min(a(x, y), b(x, y)); };
}

Sdf Minus(Sdf a, Sdf b) {
  return [=](double x, double y) { return std::max(a(x, y), -b(x, y)); };
}

// A band of width 2 * halfWidth centred on the shape's outline.
Sdf Ring(Sdf shape, double halfWidth) {
  return [=](double x, double y) { return std::abs(shape(x, y)) - halfWidth; };
}

}  // namespace art
