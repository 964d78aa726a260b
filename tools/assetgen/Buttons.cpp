// The dialog and game-window buttons. Every button clip has frame 0 for the normal look,
// frames 1 to 3 for the hover look (played at 6 frames a second: a gentle pulse of a golden
// glow) and frame 4 for the pressed look. The maker's two buttons of the game window come last.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "tools/assetgen/Groups.h"
#include "tools/assetgen/Style.h"

namespace art {
namespace {

constexpr int kWide = 78, kHigh = 34;
// The new-game button stands at x 582 and the board's tube ends at 588.
constexpr int kTubeClearance = 8;
// Glow strength of the hover frames 1, 2 and 3: they loop, so the pulse rises and settles.
constexpr double kGlow[3] = {0.45, 1.0, 0.7};

enum class Look { Normal, Hover, Pressed };

// Draws the face (caption or icon) of a button; `pressed` moves it down a pixel.
using Label = std::function<void(Canvas&, double cx, double cy, Look look)>;

// The glow stays right of column `from`, so that a picture's transparent margin stays clear.
void Glow(Canvas& c, const Sdf& shape, double strength, int from = 0) {
  Mask ring = Mask::FromSdf(c.Width(), c.Height(), shape).Dilated(2.2).Blurred(2);
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < from; ++x) ring.Set(x, y, 0);
  Canvas under(c.Width(), c.Height());
  under.Fill(ring, colour::kGold, std::min(1.0, 1.2 * strength));
  under.Draw(c, 0, 0);
  c = std::move(under);
}

// The plate of a text button spans the picture less `inset` on the left: the new-game button
// stands right of the board's tube, so its picture leaves the tube's columns uncovered.
Canvas TextButton(Look look, double glow, const Label& face, int inset) {
  Canvas c(kWide, kHigh);
  PlateStyle s;
  s.radius = 11;
  s.borderWidth = 1.5;
  s.top = {248, 248, 255};
  s.bottom = {194, 192, 246};
  s.border = {84, 66, 176};
  if (look == Look::Hover) {
    s.top = {255, 253, 244};
    s.bottom = Mix(Rgb{214, 210, 252}, Rgb{250, 220, 150}, 0.25 + 0.45 * glow);
    s.border = Mix(s.border, Rgb{200, 130, 10}, 0.5 + 0.5 * glow);
  } else if (look == Look::Pressed) {
    s.top = {176, 172, 236};
    s.bottom = {226, 226, 255};
    s.border = {52, 36, 132};
    s.gloss = 0.1;
  }
  const double left = 2 + inset;
  DrawPlate(c, left, 2, kWide - 2, kHigh - 2, s);
  if (look == Look::Hover) {
    Glow(c, RoundRect(left, 2, kWide - 2, kHigh - 2, 11), glow, inset);
  }
  face(c, (left + kWide - 2) / 2.0, kHigh / 2.0 + (look == Look::Pressed ? 1 : 0), look);
  return c;
}

Canvas RoundButton(Look look, double glow, const Label& face) {
  Canvas c(32, 32);
  // Darker than the violet, so that the white signs stand out.
  const Rgb tone = Mix(colour::kViolet, colour::kIndigo, 0.4);
  Rgb base = look == Look::Pressed ? Shade(tone, -0.3) : tone;
  if (look == Look::Hover) base = Shade(base, 0.12 * glow);
  c.Fill(Circle(16, 16, 13.5), Sphere(base, 16, 16, 13.5));
  c.Fill(Ring(Circle(16, 16, 13.5), 0.9), Shade(base, -0.55), 0.8);
  if (look == Look::Hover) Glow(c, Circle(16, 16, 13.5), glow);
  face(c, 16, 16 + (look == Look::Pressed ? 1 : 0), look);
  return c;
}

// Five frames: normal, three hover steps, pressed.
ClipFile ButtonClip(const std::function<Canvas(Look, double)>& draw) {
  ClipFile clip;
  clip.frameRate = 6;
  clip.AddFrame(Flatten(draw(Look::Normal, 0), colour::kLavender));
  for (double g : kGlow) clip.AddFrame(Flatten(draw(Look::Hover, g), colour::kLavender));
  clip.AddFrame(Flatten(draw(Look::Pressed, 0), colour::kLavender));
  return clip;
}

// Every caption has one size and face; a caption wider than its room breaks at its space into
// two lines rather than shrinking.
TextStyle CaptionStyle() {
  TextStyle t;
  t.face = Face::SansBold;
  t.size = 13;
  t.fill = colour::kInk;
  return t;
}

constexpr double kCaptionRoom = 64, kLineStep = 12;

Label Caption(const std::string& text) {
  return [text](Canvas& c, double cx, double cy, Look) {
    const TextStyle t = CaptionStyle();
    const size_t space = text.find(' ');
    if (TextWidth(text, t) <= kCaptionRoom || space == std::string::npos) {
      DrawTextCentred(c, text, cx, cy, t);
      return;
    }
    DrawTextAt(c, text.substr(0, space), cx - TextWidth(text.substr(0, space), t) / 2.0, cy - 1.5,
               t);
    const std::string second = text.substr(space + 1);
    DrawTextAt(c, second, cx - TextWidth(second, t) / 2.0, cy - 1.5 + kLineStep, t);
  };
}

// A caption after a small coloured sign (tick or cross).
Label SignedCaption(const std::string& text, bool tick) {
  return [text, tick](Canvas& c, double cx, double cy, Look) {
    const TextStyle t = CaptionStyle();
    const double w = TextWidth(text, t), left = cx - (w + 12) / 2;
    const double ix = left + 3.5;
    if (tick) {
      c.Fill(Capsule(ix - 3, cy, ix - 0.5, cy + 3, 1.5), Rgb{0, 140, 96});
      c.Fill(Capsule(ix - 0.5, cy + 3, ix + 4.5, cy - 4, 1.5), Rgb{0, 140, 96});
    } else {
      c.Fill(Capsule(ix - 3, cy - 3, ix + 3, cy + 3, 1.4), Rgb{210, 70, 30});
      c.Fill(Capsule(ix - 3, cy + 3, ix + 3, cy - 3, 1.4), Rgb{210, 70, 30});
    }
    DrawTextCentred(c, text, left + 12 + w / 2, cy, t);
  };
}

Label CloseIcon() {
  return [](Canvas& c, double cx, double cy, Look) {
    c.Fill(Capsule(cx - 5, cy - 5, cx + 5, cy + 5, 1.8), colour::kWhite);
    c.Fill(Capsule(cx - 5, cy + 5, cx + 5, cy - 5, 1.8), colour::kWhite);
  };
}

Label HelpIcon() {
  return [](Canvas& c, double cx, double cy, Look) {
    TextStyle t;
    t.size = 18;
    t.fill = colour::kWhite;
    DrawTextCentred(c, "?", cx, cy, t);
  };
}

Label MinimiseIcon() {
  return [](Canvas& c, double cx, double cy, Look) {
    c.Fill(Capsule(cx - 6, cy + 4, cx + 6, cy + 4, 1.8), colour::kWhite);
  };
}

// The magnifier that marks a zoom area; the lens glints as the hover frames play. Its ink is
// centred on (11, 16), the middle of the recess the side panel draws for it.
Canvas Magnifier(bool enlarge, Look look, double glow) {
  Canvas c(24, 27);
  const double lx = 9.5, ly = 14;  // the lens
  Rgb rim = look == Look::Pressed ? colour::kIndigo : colour::kViolet;
  c.Fill(Capsule(lx + 4.5, ly + 5.5, lx + 9.5, ly + 10.5, 2.4), Shade(rim, -0.2));
  c.Fill(Circle(lx, ly, 8), Rgb{232, 236, 255});
  if (look == Look::Hover) c.Fill(Circle(lx, ly, 8), colour::kGold, 0.35 * glow);
  c.Fill(Ring(Circle(lx, ly, 8), 1.5), rim);
  c.Fill(Capsule(lx - 3.5, ly, lx + 3.5, ly, 1.3), colour::kInk);
  if (enlarge) c.Fill(Capsule(lx, ly - 3.5, lx, ly + 3.5, 1.3), colour::kInk);
  c.Fill(Ellipse(lx - 2.5, ly - 3.5, 2.5, 1.5), colour::kWhite, 0.8);
  return c;
}

ClipFile MagnifierClip(bool enlarge) {
  return ButtonClip([enlarge](Look look, double g) { return Magnifier(enlarge, look, g); });
}

ClipFile TextButtonClip(const Label& face, int inset = 0) {
  return ButtonClip(
      [face, inset](Look look, double g) { return TextButton(look, g, face, inset); });
}

ClipFile RoundButtonClip(const Label& face) {
  return ButtonClip([face](Look look, double g) { return RoundButton(look, g, face); });
}

// The maker's emblem, seen through the window in the side panel, which shows (3, 2) to (73, 62)
// of it.
ClipFile MakerEmblem() {
  Canvas c(76, 70);
  c.Fill(RoundRect(0, 0, 76, 70, 4), Vertical(colour::kIndigo, colour::kNight, 0, 70));
  const int colours[3] = {0, 1, 3};
  const double px[3] = {27, 49, 38}, py[3] = {17, 17, 34};
  for (int i = 0; i < 3; ++i) {
    Canvas b = Ball(22, 21.6, BallColour(colours[i]), BallMark(colours[i]), 1.0);
    c.Draw(b, int(px[i] - 11), int(py[i] - 11));
  }
  TextStyle t;
  t.size = 12;
  t.fill = colour::kGold;
  DrawTextCentred(c, "MORVANE", 38, 53, t);
  c.Underlay(colour::kNight);
  // Only what the panel's window shows (and a pixel around it) is drawn: the rest of the
  // picture would lie under the buttons below the window.
  Canvas shown(c.Width(), c.Height());
  shown.Fill(RoundRect(2, 1, 74, 63, 8), [&c](double x, double y) {
    const Pixel& p = c.At(int(x), int(y));
    return Rgb{p.r, p.g, p.b};
  });
  ClipFile clip;
  clip.AddFrame(Flatten(shown, colour::kLavender));
  return clip;
}

// The maker's button at the foot of the side panel: normal and hover.
ClipFile MakerButton() {
  ClipFile clip;
  clip.frameRate = 6;
  for (int hover = 0; hover < 2; ++hover) {
    Canvas c(180, 40);
    PlateStyle s;
    s.radius = 14;
    s.top = hover ? Rgb{120, 98, 214} : colour::kViolet;
    s.bottom = colour::kIndigo;
    s.border = hover ? colour::kGold : Rgb{24, 14, 70};
    s.gloss = 0.25;
    DrawPlate(c, 2, 2, 178, 38, s);
    Canvas b = Ball(22, 21.6, BallColour(hover ? 1 : 3), BallMark(hover ? 1 : 3), 1.0);
    c.Draw(b, 10, 9);
    TextStyle t;
    t.size = 12;
    t.fill = colour::kWhite;
    DrawTextCentred(c, "MORE PUZZLES", 106, 13.5, t);
    t.face = Face::Sans;
    t.fill = hover ? colour::kGold : Rgb{214, 210, 255};
    // A little left of the first line's middle: the line keeps clear of the plate's rounded end.
    DrawTextCentred(c, "from the Morvane makers", 103, 27.5, t);
    clip.AddFrame(Flatten(c, colour::kLavender));
  }
  return clip;
}

}  // namespace

void MakeButtons(Output& out) {
  auto put = [&](int n, const ClipFile& clip) {
    out.Clip("clp/buttons/" + std::to_string(n) + ".clp", clip);
  };
  put(0, RoundButtonClip(CloseIcon()));
  put(1, RoundButtonClip(HelpIcon()));
  put(2, RoundButtonClip(MinimiseIcon()));
  put(3, TextButtonClip(Caption("MORE GAMES")));
  put(4, TextButtonClip(Caption("NEW GAME"), kTubeClearance));
  put(5, TextButtonClip(Caption("MENU")));
  put(6, TextButtonClip(Caption("OPTIONS")));
  put(7, TextButtonClip(Caption("SCORES")));
  put(8, TextButtonClip(SignedCaption("OK", true)));
  put(9, TextButtonClip(SignedCaption("CANCEL", false)));
  put(10, TextButtonClip(SignedCaption("YES", true)));
  put(11, TextButtonClip(Caption("CLEAR")));
  put(12, TextButtonClip(Caption("CLOSE")));
  put(13, TextButtonClip(Caption("SUBMIT")));
  put(14, TextButtonClip(SignedCaption("NO", false)));
  put(15, TextButtonClip(Caption("PLAY")));
  put(16, TextButtonClip(Caption("KEYS")));
  put(17, MagnifierClip(true));
  put(18, MagnifierClip(false));
  put(19, TextButtonClip(Caption("DEFAULT")));
  out.Clip("clp/buttons/tessaro.clp", MakerButton());
  out.Clip("clp/buttons/tessar1.clp", MakerEmblem());
}

}  // namespace art
