// Pictures that dialogs place behind their controls: the Top10 row (3), the result window's
// labels (5), the options labels lined up with the switches, speed bar and skill boxes (6), the
// key configuration row (7) and the menu background (10). Everything that ball letters land on
// stays lavender.

#include <string>
#include <utility>
#include <vector>

#include "tools/assetgen/Groups.h"
#include "tools/assetgen/Style.h"

namespace art {
namespace {

TextStyle LabelStyle(double size, Rgb fill) {
  TextStyle t;
  t.face = Face::SansBold;
  t.size = size;
  t.fill = fill;
  t.tracking = 0.8;
  return t;
}

// A section title followed by a thin rule to the right edge.
void SectionTitle(Canvas& c, const std::string& text, double x, double cy, double right) {
  TextStyle t = LabelStyle(12, colour::kLabel);
  t.tracking = 2.0;
  int w = TextWidth(text, t);
  DrawTextCentred(c, text, x + w / 2.0, cy, t);
  c.Fill(Capsule(x + w + 8, cy, right, cy, 0.7), colour::kViolet, 0.45);
}

// A row of the Top10 table spans x 10 to 326 and y 112 to 142 of the scores window: the bar
// stands 5 pixels inside the frame on both sides and is as tall as the 25-pixel text allows.
Canvas ScoreRow() {
  Canvas c(316, 30);
  PlateStyle s;
  s.radius = 10;
  s.borderWidth = 1.2;
  s.top = Rgb{250, 250, 255};
  s.bottom = Rgb{228, 228, 255};
  s.border = Rgb{150, 140, 230};
  s.gloss = 0;
  DrawPlate(c, 5.5, 0.5, 310.5, 29.5, s);
  return c;
}

Canvas ResultPicture() {
  Canvas c(316, 392);
  PlateStyle s;
  s.radius = 18;
  s.borderWidth = 2;
  s.top = colour::kPlateTop;
  s.bottom = colour::kIndigo;
  s.border = Rgb{24, 14, 70};
  s.gloss = 0.3;
  DrawPlate(c, 48, 8, 268, 50, s);
  TextStyle title = LabelStyle(21, Rgb{255, 240, 176});
  title.fillBottom = colour::kGold;
  title.shadow = 0.7;
  DrawTextCentred(c, "GAME OVER", 158, 29, title);
  const char* labels[4] = {"POINTS", "BONUS", "TOTAL", "YOUR NAME"};
  const double labelY[4] = {86, 170, 250, 332};
  const double wellY[3] = {100, 185, 265};
  for (int i = 0; i < 4; ++i) {
    DrawTextCentred(c, labels[i], 158, labelY[i], LabelStyle(13, colour::kLabel));
  }
  for (double y : wellY) DrawWell(c, 48, y, 268, y + 35, 14, colour::kLavender);
  return c;
}

// The separators under SPEED and SKILL end well inside the window's right frame (x 326), at
// window x 307.
constexpr double SeparatorEnd = 226;

Canvas OptionsLabels() {
  Canvas c(245, 362);
  const char* switches[3] = {"SOUND", "SAVE GAME", "ANIMATIONS"};
  for (int i = 0; i < 3; ++i) {
    DrawTextAt(c, switches[i], 45, 15 + 31 * i, LabelStyle(13, colour::kInk));
  }
  // The titles start at x 82 of the window, left of the speed sockets (from 104) and in line
  // with the skill boxes' wells.
  SectionTitle(c, "SPEED", 1, 138, SeparatorEnd);
  TextStyle small = LabelStyle(12, colour::kLabel);
  DrawTextCentred(c, "SLOW", 35, 198, small);
  DrawTextCentred(c, "FAST", 135, 198, small);
  SectionTitle(c, "SKILL", 1, 226, SeparatorEnd);
  const char* levels[3] = {"NOVICE", "EXPERT", "MASTER"};
  for (int i = 0; i < 3; ++i) {
    DrawTextAt(c, levels[i], 34, 266 + 40 * i, LabelStyle(13, colour::kInk));
  }
  return c;
}

Canvas KeyRow() {
  Canvas c(316, 70);
  c.Fill(Ring(RoundRect(2, 1, 314, 69, 12), 0.8), colour::kViolet, 0.7);
  PlateStyle cap;
  cap.radius = 7;
  cap.borderWidth = 1.2;
  cap.top = colour::kWhite;
  cap.bottom = Rgb{226, 226, 252};
  cap.border = Rgb{150, 140, 230};
  cap.gloss = 0;
  c.Fill(RoundRect(30, 35, 286, 68, 7), Rgb{120, 110, 200}, 0.5);  // the key's side
  DrawPlate(c, 30, 32, 286, 65, cap);
  return c;
}

void FigureIcon(Canvas& c, int type, double x, double y) {
  std::vector<std::pair<double, double>> at;
  if (type == 0) at = {{0, -8}, {0, 0}, {0, 8}};
  if (type == 1) at = {{0, -4}, {0, 4}};
  if (type == 2) at = {{-4, -3.5}, {4, -3.5}, {0, 3.5}};
  const int colours[3] = {0, 3, 1};
  for (size_t i = 0; i < at.size(); ++i) {
    c.Draw(Ball(10, 8.4, BallColour(colours[i]), Mark::None, 0), int(x + at[i].first - 5),
           int(y + at[i].second - 5));
  }
}

Canvas MenuBackground() {
  Canvas c(400, 271);
  c.Fill(RoundRect(10, 10, 390, 96, 10), Vertical(colour::kIndigo, colour::kViolet, 10, 96));
  for (int i = 0; i < 6; ++i) {
    c.Draw(Ball(16, 15.6, BallColour(i), BallMark(i), 1.0), 150 + i * 17, 70);
  }
  TextStyle title = LabelStyle(34, Rgb{255, 240, 176});
  title.face = Face::SerifBold;
  title.fillBottom = colour::kGold;
  title.tracking = 2;
  title.shadow = 0.8;
  DrawTextCentred(c, "Morvane", 200, 42, title);
  for (int i = 0; i < 3; ++i) {
    double y = 114 + 40 * i;
    c.Fill(Ring(RoundRect(60, y, 340, y + 34, 17), 0.8), colour::kViolet, 0.55);
    c.Fill(Ring(RoundRect(61, y + 1.5, 339, y + 34, 16), 0.6), colour::kWhite, 0.6);
    FigureIcon(c, i, 84, y + 17);
    FigureIcon(c, i, 316, y + 17);
  }
  DrawTextCentred(c, "CHOOSE A GAME", 200, 250, LabelStyle(12, colour::kLabel));
  return c;
}

void Put(Output& out, int n, const Canvas& c) {
  ClipFile clip;
  clip.AddFrame(Flatten(c, colour::kLavender));
  out.Clip("clp/" + std::to_string(n) + ".clp", clip);
}

}  // namespace

void MakeScreenPictures(Output& out) {
  Put(out, 3, ScoreRow());
  Put(out, 5, ResultPicture());
  Put(out, 6, OptionsLabels());
  Put(out, 7, KeyRow());
  Put(out, 10, MenuBackground());
}

}  // namespace art
