/*
 * Builds the shared drawing pieces: ball colours and marks, shaded balls, plates, wells, drop
 * shadows and styled text. Each helper paints onto a Canvas through Fill, so later fills cover
 * earlier ones and the call order sets the layering. Text is rendered to a padded mask and painted
 * as shadow, outline and fill.
 */
#include "tools/assetgen/Style.h"

#include <cmath>
#include <numbers>

namespace art {

Rgb BallColour(int colour) {
  static constexpr Rgb kColours[] = {
      {226, 84, 24},    // vermillion
      {246, 212, 40},   // yellow
      {0, 162, 112},    // bluish green
      {86, 186, 240},   // sky blue
      {22, 96, 196},    // blue
      {204, 98, 172},   // reddish purple
      {176, 176, 192},  // neutral silver
  };
  // Valid indexes are 0 to 6, one for each of the table's entries; BallMark takes the same index.
  return kColours[colour];
}

Mark BallMark(int colour) {
  static constexpr Mark kMarks[] = {Mark::Ring,   Mark::Star,  Mark::Triangle, Mark::Diamond,
                                    Mark::Square, Mark::Cross, Mark::None};
  return kMarks[colour];
}

Mask MarkMask(int w, int h, Mark mark, double cx, double cy, double size) {
  double r = size / 2;
  switch (mark) {
    case Mark::Ring:
      return Mask::FromSdf(w, h, Ring(Circle(cx, cy, r * 0.78), r * 0.24));
    case Mark::Star:
      return Mask::FromSdf(w, h, Star(cx, cy + r * 0.06, r * 1.05, r * 0.45, 5, 0));
    case Mark::Triangle: {
      double k = r * 1.05;
      return Mask::FromSdf(
          w, h, Polygon({cx, cy - k, cx + k * 0.95, cy + k * 0.72, cx - k * 0.95, cy + k * 0.72}));
    }
    case Mark::Diamond:
      return Mask::FromSdf(w, h,
                           Polygon({cx, cy - r, cx + r * 0.8, cy, cx, cy + r, cx - r * 0.8, cy}));
    case Mark::Square:
      return Mask::FromSdf(
          w, h, RoundRect(cx - r * 0.72, cy - r * 0.72, cx + r * 0.72, cy + r * 0.72, r * 0.12));
    case Mark::Cross: {
      double t = r * 0.3;
      return Mask::FromSdf(w, h,
                           UnionOf(RoundRect(cx - r * 0.9, cy - t, cx + r * 0.9, cy + t, 0.5),
                                   RoundRect(cx - t, cy - r * 0.9, cx + t, cy + r * 0.9, 0.5)));
    }
    case Mark::None:
      break;
  }
  return Mask(w, h);
}

Canvas Ball(int box, double d, Rgb base, Mark mark, double markScale) {
  Canvas c(box, box);
  double cx = box / 2.0, cy = box / 2.0, r = d / 2;
  c.Fill(Circle(cx, cy, r), Sphere(base, cx, cy, r));
  if (r >= 3) {
    // A thin darker rim separates touching balls of one colour.
    c.Fill(Ring(Circle(cx, cy, r - 0.5), 0.5), Shade(base, -0.5), 0.55);
  }
  if (markScale > 0 && mark != Mark::None) {
    // For example, a 32-pixel ball at scale 1 gets a 13.44-pixel mark, so MarkMask uses r = 6.72.
    double size = d * 0.42 * markScale;
    Mask m = MarkMask(box, box, mark, cx, cy + d * 0.03, size);
    // A darker copy one pixel lower is painted first, so the light mark sits on its own shadow.
    c.Fill(m.Shifted(0, 1), Shade(base, -0.6), 0.45);
    c.Fill(m, Mix(colour::kWhite, base, 0.12), 0.92);
  }
  // The specular highlight, softly blurred, up and left.
  Mask glint = Mask::FromSdf(box, box, Ellipse(cx - r * 0.42, cy - r * 0.5, r * 0.27, r * 0.17));
  // Blurred(2) runs box passes with r = 1; balls under 20 pixels get Blurred(0), which returns the
  // glint unchanged.
  c.Fill(glint.Blurred(d >= 20 ? 2 : 0), colour::kWhite, 0.75);
  return c;
}

void DrawPlate(Canvas& c, double x0, double y0, double x1, double y1, const PlateStyle& s) {
  Sdf outer = RoundRect(x0, y0, x1, y1, s.radius);
  double bw = s.borderWidth;
  Sdf inner = RoundRect(x0 + bw, y0 + bw, x1 - bw, y1 - bw, std::max(0.5, s.radius - bw));
  c.Fill(outer, s.border);
  c.Fill(inner, Vertical(s.top, s.bottom, y0, y1));
  if (s.gloss > 0) {
    double mid = y0 + (y1 - y0) * 0.5;
    Sdf gloss =
        RoundRect(x0 + bw + 1, y0 + bw + 1, x1 - bw - 1, mid, std::max(0.5, s.radius - bw - 1));
    // Covers the upper half of the face inside the border; both gradient ends are white.
    c.Fill(gloss, Vertical(colour::kWhite, colour::kWhite, 0, 1), s.gloss * 0.6);
  }
}

void DrawWell(Canvas& c, double x0, double y0, double x1, double y1, double radius, Rgb fill) {
  c.Fill(RoundRect(x0, y0, x1, y1, radius), Vertical(Shade(fill, -0.28), Shade(fill, 0.5), y0, y1));
  // The inset is 2 at the top but only 1 at the bottom, so more of the gradient's top end shows
  // than of its bottom end.
  c.Fill(RoundRect(x0 + 1.5, y0 + 2, x1 - 1.5, y1 - 1, std::max(0.5, radius - 1.5)), fill);
}

void AddShadow(Canvas& c, int dx, int dy, int blur, double opacity) {
  Mask shadow = c.Coverage().Shifted(dx, dy).Blurred(blur);
  Canvas under(c.Width(), c.Height());
  under.Fill(shadow, Rgb{20, 10, 60}, opacity);
  // The shadow is painted first on a blank canvas and the original is drawn over it, so the shadow
  // stays beneath every pixel of c.
  under.Draw(c, 0, 0);
  c = std::move(under);
}

namespace {

void PaintText(Canvas& c, const TextMask& t, int x, int y, const TextStyle& s) {
  if (s.shadow > 0) c.Fill(t.mask.Shifted(1, 1).Blurred(1), Rgb{10, 5, 40}, s.shadow, x, y);
  if (s.outline > 0) c.Fill(t.mask.Dilated(s.outline), s.outlineColour, 1.0, x, y);
  Paint fill = Solid(s.fill);
  // A negative red means no gradient; otherwise the gradient spans the mask's height from y.
  if (s.fillBottom.r >= 0) {
    fill = Vertical(s.fill, s.fillBottom, y + 0.0, y + double(t.mask.Height()));
  }
  c.Fill(t.mask, fill, 1.0, x, y);
}

int Pad(const TextStyle& s) {
  // Leaves room for the outline's dilation plus two pixels for the shadow's shift and blur: an
  // outline of 1.5 gives 4.
  return int(std::ceil(s.outline)) + 2;
}

}  // namespace

void DrawTextCentred(Canvas& c, const std::string& text, double cx, double cy, const TextStyle& s) {
  TextMask t = RenderText(text, s.face, s.size, Pad(s), s.tracking);
  int x = int(std::lround(cx - t.mask.Width() / 2.0));
  int y = int(std::lround(cy - t.mask.Height() / 2.0));
  PaintText(c, t, x, y, s);
}

void DrawTextAt(Canvas& c, const std::string& text, double x, double baseline, const TextStyle& s) {
  TextMask t = RenderText(text, s.face, s.size, Pad(s), s.tracking);
  // Removing the pad lines the unpadded text up with x; subtracting t.baseline puts that row of
  // the mask on the given baseline.
  PaintText(c, t, int(std::lround(x)) - Pad(s), int(std::lround(baseline)) - t.baseline, s);
}

int TextWidth(const std::string& text, const TextStyle& s) {
  // Pad 0 measures the bare text, with tracking but no room for an outline or shadow.
  return RenderText(text, s.face, s.size, 0, s.tracking).mask.Width();
}

}  // namespace art
