// Headings of the dialogs: a golden title on an indigo pill with a ball at each end. Clips 1
// (options), 2 (help), 9 (the Top10 table) and 15 (keys) are placed by the screens; 0, 8 and
// 16 to 21 are spare headings in the same style for re-skins and future screens.

#include <algorithm>
#include <string>

#include "tools/assetgen/Groups.h"
#include "tools/assetgen/Style.h"

namespace art {
namespace {

Canvas Heading(const std::string& text, int leftBall, int rightBall) {
  TextStyle t;
  t.face = Face::SansBold;
  t.size = 22;
  t.fill = Rgb{255, 240, 176};
  t.fillBottom = colour::kGold;
  t.tracking = 2.0;
  t.shadow = 0.7;
  int plate = std::max(170, TextWidth(text, t) + 100);
  // 47 high with its shadow: the options window's heading at y 15 ends above the first
  // switch at 65.
  Canvas c(plate + 8, 47);
  PlateStyle s;
  s.radius = 20;
  s.borderWidth = 2;
  s.top = colour::kPlateTop;
  s.bottom = colour::kIndigo;
  s.border = Rgb{24, 14, 70};
  s.gloss = 0.3;
  DrawPlate(c, 4, 3, plate + 4, 41, s);
  c.Draw(Ball(26, 25.6, BallColour(leftBall), BallMark(leftBall), 1.0), 11, 9);
  c.Draw(Ball(26, 25.6, BallColour(rightBall), BallMark(rightBall), 1.0), plate - 29, 9);
  DrawTextCentred(c, text, (plate + 8) / 2.0, 22, t);
  AddShadow(c, 0, 2, 3, 0.35);
  return c;
}

void Put(Output& out, int n, const std::string& text, int a, int b) {
  ClipFile clip;
  clip.AddFrame(Flatten(Heading(text, a, b), colour::kLavender));
  out.Clip("clp/" + std::to_string(n) + ".clp", clip);
}

}  // namespace

void MakeHeadings(Output& out) {
  Put(out, 1, "OPTIONS", 2, 4);
  Put(out, 2, "HELP", 3, 1);
  Put(out, 9, "TOP 10", 1, 0);
  Put(out, 15, "KEYS", 5, 2);
  Put(out, 0, "MORVANE", 0, 3);
  Put(out, 8, "RESULT", 4, 1);
  Put(out, 16, "MENU", 2, 5);
  Put(out, 17, "PAUSE", 3, 0);
  Put(out, 18, "GAME OVER", 0, 4);
  Put(out, 19, "WELL DONE", 1, 2);
  Put(out, 20, "NEXT", 5, 3);
  Put(out, 21, "SCORE", 4, 0);
}

}  // namespace art
