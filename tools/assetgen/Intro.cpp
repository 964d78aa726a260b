// The intro: the picture behind everything ("int_morv.clp", the whole 350 x 380 window) with the
// game's name over a pile of balls, and the note ("int_note.clp", placed at 50, 196) that fades
// in: "press any key" beside a small ball that bounces through four frames at 3 a second. The
// note's edges are mixed with the very pixels of the picture it lies on.

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/assetgen/Groups.h"
#include "tools/assetgen/Style.h"

namespace art {
namespace {

constexpr int kW = 350, kH = 380;
constexpr int kNoteX = 50, kNoteY = 196, kNoteW = 250, kNoteH = 56;
constexpr uint32_t kNoteKey = 0xFF00FF;  // never drawn: the picture has no pure magenta

void Sky(Canvas& c) {
  c.Fill(RoundRect(-1, -1, kW + 1, kH + 1, 0.5), [](double x, double y) {
    double d = std::hypot((x - 175) / 230, (y - 150) / 260);
    return Mix(Rgb{74, 52, 168}, colour::kNight, std::clamp(d * 1.25, 0.0, 1.0));
  });
  uint32_t seed = 20240607;
  for (int i = 0; i < 40; ++i) {
    seed = seed * 1103515245u + 12345u;
    double x = (seed >> 8) % kW;
    seed = seed * 1103515245u + 12345u;
    double y = (seed >> 8) % 250;
    double r = 0.5 + double((seed >> 4) % 10) / 10.0;
    c.Fill(Circle(x, y, r), Rgb{220, 214, 255}, 0.35 + 0.05 * (i % 7));
  }
  c.Fill(Ring(RoundRect(5, 5, kW - 5, kH - 5, 12), 0.8), colour::kGold, 0.5);
}

void Title(Canvas& c) {
  TextStyle t;
  t.face = Face::SerifBold;
  t.size = 60;
  t.fill = Rgb{255, 246, 200};
  t.fillBottom = colour::kGold;
  t.outline = 1.5;
  t.outlineColour = Rgb{120, 70, 20};
  t.shadow = 0.9;
  t.tracking = 1;
  Canvas glow(kW, kH);
  TextStyle halo = t;
  halo.fill = halo.outlineColour = Rgb{150, 120, 255};
  halo.fillBottom = Rgb{-1, 0, 0};
  halo.outline = 4;
  halo.shadow = 0;
  DrawTextCentred(glow, "Morvane", 175, 92, halo);
  c.Fill(glow.Coverage().Blurred(6), Rgb{150, 120, 255}, 0.55);
  DrawTextCentred(c, "Morvane", 175, 92, t);
  TextStyle sub;
  sub.face = Face::Sans;
  sub.size = 14;
  sub.fill = Rgb{214, 208, 255};
  sub.tracking = 3;
  DrawTextCentred(c, "a  ball  puzzle", 175, 146, sub);
}

// A hexagonal pile of balls at the foot of the picture.
void Pile(Canvas& c) {
  const int rows[3] = {4, 5, 6};
  int k = 0;
  for (int r = 0; r < 3; ++r) {
    double y = 280 + 28 * r, x0 = 175 - rows[r] * 16.0;
    for (int i = 0; i < rows[r]; ++i, ++k) {
      int colour = (k * 5 + r) % 6;
      c.Draw(Ball(32, 31.6, BallColour(colour), BallMark(colour), 1.0), int(x0 + 32 * i), int(y));
    }
  }
}

Canvas Picture() {
  Canvas c(kW, kH);
  Sky(c);
  Title(c);
  Pile(c);
  return c;
}

// Frame f of the note: the ball's height (0 low ... 2 high) and squash on landing.
Canvas Note(int f) {
  static const double kLift[4] = {0, 7, 12, 7};
  Canvas c(kNoteW, kNoteH);
  double cy = 38 - kLift[f];
  double squash = f == 0 ? 0.82 : 1.0;
  c.Fill(Ellipse(34, 48, 9 - kLift[f] * 0.3, 2.2), colour::kNight, 0.6);
  Canvas ball = Ball(20, 19.6, BallColour(1), BallMark(1), 1.0);
  Canvas squashed(20, 20);
  for (int y = 0; y < 20; ++y) {
    int sy = int(20 - (20 - y) / squash);
    if (sy >= 0) squashed.Draw(ball.Cut(0, sy, 20, 1), 0, y);
  }
  c.Draw(squashed, 24, int(cy - 10));
  TextStyle t;
  t.size = 18;
  t.fill = colour::kWhite;
  t.fillBottom = Rgb{214, 208, 255};
  t.shadow = 0.8;
  t.tracking = 1;
  DrawTextAt(c, "press any key", 56, 40, t);
  return c;
}

}  // namespace

void MakeIntro(Output& out) {
  Canvas picture = Picture();
  ClipFile pictureClip;
  pictureClip.AddFrame(Flatten(picture, colour::kNight, kNoteKey));
  out.Clip("clp/int_morv.clp", pictureClip);

  ClipFile note;
  note.frameRate = 3;
  for (int f = 0; f < 4; ++f) {
    note.AddFrame(FlattenOver(Note(f), picture, kNoteX, kNoteY, kNoteKey));
  }
  out.Clip("clp/int_note.clp", note);
}

}  // namespace art
