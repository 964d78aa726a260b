// The game window's side panel ("mainwnd" 0) and the pictures placed on it: the preview well
// (14), the preview plates naming the game type (11 to 13), the countdown socket (4, also the
// speed slots of the options window) and the spare panel pieces "mainwnd" 4 to 10.
// Wells are lavender, like the dialogs, because the ball letters and digits that land in them
// have their soft edges mixed with lavender.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tools/assetgen/Band.h"
#include "tools/assetgen/Groups.h"
#include "tools/assetgen/Style.h"

namespace art {
namespace {

constexpr int kPanelX = 580, kPanelW = 220, kPanelH = 600;
constexpr Rgb kSurfaceTop{228, 228, 255}, kSurfaceBottom{212, 212, 255};
constexpr Rgb kOutline{60, 44, 150};

TextStyle Label() {
  TextStyle t;
  t.face = Face::SansBold;
  t.size = 12;
  t.fill = colour::kLabel;
  t.tracking = 1.0;
  return t;
}

// The band continues from the board's right edge; the surface begins where it ends. A thin
// line finishes the panel along the window's top, right and bottom edges (its rounded corners
// are the window's).
void PanelBase(Canvas& c) {
  c.Fill(RoundRect(0, 0, kPanelW, kPanelH, 0.5), Vertical(kSurfaceTop, kSurfaceBottom, 0, 600));
  c.Fill(Ring(RoundRect(-40, 0.75, kPanelW - 0.75, kPanelH - 0.75, 14.25), 0.75), kOutline);
  for (int y = 0; y < kPanelH; ++y) {
    for (int x = 0; x < 24; ++x) {
      double t = BoardDistance(kPanelX + x + 0.5, y + 0.5);
      double cover = std::clamp(kBandWidth + 0.5 - t, 0.0, 1.0);
      c.Plot(x, y, BandColour(std::clamp(t, 0.0, kBandWidth - 0.01)), cover);
    }
  }
}

// Where the game window shows the countdown ball (frame 6, 22 pixels, centred on 706, 406).
constexpr double kCountdownX = 706 - kPanelX, kCountdownY = 406;

void Labels(Canvas& c) {
  DrawTextCentred(c, "SCORE", 109, 271.5, Label());
  DrawTextCentred(c, "LEVEL", 109, 318.5, Label());
  // The preview well spans x 38 to 102; its label points at it from the right.
  c.Fill(Polygon({105, 372, 111, 368, 111, 376}), colour::kLabel);
  DrawTextAt(c, "NEXT", 115, 376.5, Label());
  DrawTextAt(c, "MISSES", kCountdownX + 22, kCountdownY + 4.5, Label());
  TextStyle hint = Label();
  hint.tracking = 0.3;
  DrawTextCentred(c, "MATCH THREE OR MORE", 112, 522, hint);
}

void Decorate(Canvas& c) {
  // Recesses behind the two zoom magnifiers.
  DrawWell(c, 190, 41, 218, 81, 9, colour::kLavender);
  DrawWell(c, 190, 239, 218, 279, 9, colour::kLavender);
  // Score and skill level: the digits land at y 286 to 308, the level's letters at 327 to 352.
  DrawWell(c, 18, 280.5, 210, 312.5, 12, colour::kLavender);
  DrawWell(c, 34, 324.5, 198, 355.5, 12, colour::kLavender);
  // The recess of the countdown ball.
  c.Fill(Circle(kCountdownX, kCountdownY, 16.5),
         Vertical(Shade(colour::kLavender, -0.35), Shade(colour::kLavender, 0.5), 390, 423));
  c.Fill(Circle(kCountdownX, kCountdownY + 0.7, 14.6), colour::kWell);
  // Bezel of the window through which the maker's emblem shows, clear of the buttons below and
  // beside it.
  c.Fill(RoundRect(31, 105, 109, 173, 10), Vertical(Rgb{120, 104, 210}, colour::kIndigo, 105, 173));
  Labels(c);
}

ClipFile Panel() {
  Canvas c(kPanelW, kPanelH);
  PanelBase(c);
  Decorate(c);
  ClipFile clip;
  ClipBitmap b = Flatten(c, colour::kLavender);
  // The emblem's window: key colour, whatever the surface around it.
  Sdf hole = RoundRect(35, 109, 105, 169, 7);
  for (int y = 0; y < b.height; ++y) {
    for (int x = 0; x < b.width; ++x) {
      double d = hole(x + 0.5, y + 0.5);
      uint32_t& p = b.pixels[size_t(y) * b.width + x];
      if (d < -0.5)
        p = b.key;  // the emblem covers the whole window, edges included
      else if (d < 0.5)
        p = ToHex(Mix(FromHex(p), colour::kNight, 0.5 - d));
    }
  }
  clip.AddFrame(b);
  return clip;
}

ClipFile Single(const Canvas& c) {
  ClipFile clip;
  clip.AddFrame(Flatten(c, colour::kLavender));
  return clip;
}

// A socket 22 pixels across around (18, 18), where a ball placed 2 pixels further on has its
// centre: the options window sets five of them 25 pixels apart, each holding a ball's speck.
Canvas Socket() {
  Canvas c(36, 36);
  c.Fill(Circle(18, 18, 11), Vertical(Rgb{96, 86, 190}, Rgb{244, 244, 255}, 7, 29));
  c.Fill(Circle(18, 18.6, 9.4), Vertical(Rgb{150, 144, 222}, Rgb{190, 190, 248}, 9, 28));
  return c;
}

Canvas PreviewWell() {
  Canvas c(64, 86);
  c.Fill(RoundRect(0, 0, 64, 86, 14), Vertical(Rgb{120, 110, 204}, Rgb{244, 244, 255}, 0, 86));
  c.Fill(RoundRect(2, 2.5, 62, 84.5, 12.5), colour::kLavender);
  return c;
}

// The small figure drawn on a game type's plate: the balls of its figure.
void FigureIcon(Canvas& c, int type, double x, double y) {
  std::vector<std::pair<double, double>> at;
  if (type == 0) at = {{0, -8}, {0, 0}, {0, 8}};
  if (type == 1) at = {{0, -4}, {0, 4}};
  if (type == 2) at = {{-4, -3.5}, {4, -3.5}, {0, 3.5}};
  int colours[3] = {0, 3, 1};
  for (size_t i = 0; i < at.size(); ++i) {
    Canvas b = Ball(10, 8.4, BallColour(colours[i]), Mark::None, 0);
    c.Draw(b, int(x + at[i].first - 5), int(y + at[i].second - 5));
  }
}

Canvas TypePlate(int type) {
  static const char* kNames[3] = {"COLUMN", "DEUCE", "TRIAD"};
  Canvas c(130, 36);
  PlateStyle s;
  s.radius = 12;
  s.top = colour::kPlateTop;
  s.bottom = colour::kIndigo;
  s.border = Rgb{24, 14, 70};
  s.gloss = 0.3;
  DrawPlate(c, 1, 1, 129, 35, s);
  FigureIcon(c, type, 22, 18);
  TextStyle t;
  t.size = 15;
  t.fill = colour::kGold;
  t.fillBottom = Rgb{255, 236, 170};
  t.tracking = 1.2;
  t.shadow = 0.6;
  DrawTextCentred(c, kNames[type], 76, 18, t);
  return c;
}

Canvas Caption(const std::string& text) {
  Canvas c(80, 18);
  DrawTextCentred(c, text, 40, 9, Label());
  return c;
}

void MakeSpares(Output& out) {
  Canvas score(196, 40), level(168, 40), divider(180, 6), cluster(120, 40);
  DrawWell(score, 2, 2, 194, 38, 12, colour::kLavender);
  DrawWell(level, 2, 2, 166, 38, 12, colour::kLavender);
  divider.Fill(Capsule(3, 3, 177, 3, 1.2), colour::kViolet, 0.5);
  for (int i = 0; i < 6; ++i) {
    cluster.Draw(Ball(20, 19.6, BallColour(i), BallMark(i), 1.0), 2 + i * 19, 10);
  }
  out.Clip("clp/mainwnd/4.clp", Single(score));
  out.Clip("clp/mainwnd/5.clp", Single(level));
  out.Clip("clp/mainwnd/6.clp", Single(divider));
  out.Clip("clp/mainwnd/7.clp", Single(Caption("SCORE")));
  out.Clip("clp/mainwnd/8.clp", Single(Caption("LEVEL")));
  out.Clip("clp/mainwnd/9.clp", Single(Caption("NEXT")));
  out.Clip("clp/mainwnd/10.clp", Single(cluster));
}

}  // namespace

void MakeSidePanel(Output& out) {
  out.Clip("clp/mainwnd/0.clp", Panel());
  MakeSpares(out);
  out.Clip("clp/4.clp", Single(Socket()));
  for (int type = 0; type < 3; ++type) {
    out.Clip("clp/" + std::to_string(11 + type) + ".clp", Single(TypePlate(type)));
  }
  out.Clip("clp/14.clp", Single(PreviewWell()));
}

}  // namespace art
