// The ball letters. Alphabet 0: digits, A to Z, "-" and "?" on indigo balls for the 25-pixel
// cells of titles, menus and questions. Alphabet 1: the ten score digits on golden balls for
// the 22-pixel steps of the game window's score.

#include <string>

#include "tools/assetgen/Groups.h"
#include "tools/assetgen/Style.h"

namespace art {
namespace {

std::string Characters() {
  std::string s = "0123456789";
  for (char c = 'A'; c <= 'Z'; ++c) s += c;
  return s + "-?";
}

Canvas LetterBall(int box, char ch, Rgb ball, Rgb ink, Rgb edge, double size) {
  Canvas c = Ball(box, box - 0.4, ball, Mark::None, 0);
  TextStyle t;
  t.face = Face::SansBold;
  // The two widest capitals keep the bold face of the others, a little smaller to fit the ball.
  t.size = (ch == 'M' || ch == 'W') ? size - 2 : size;
  t.fill = ink;
  t.outline = 1.0;
  t.outlineColour = edge;
  DrawTextCentred(c, std::string(1, ch), box / 2.0, box / 2.0 + 0.5, t);
  return c;
}

}  // namespace

void MakeAlphabets(Output& out) {
  ClipFile letters;
  letters.frameRate = 0;
  for (char ch : Characters()) {
    Canvas c = LetterBall(24, ch, colour::kViolet, colour::kWhite, colour::kIndigo, 15);
    letters.AddFrame(Flatten(c, colour::kLavender));
  }
  out.Clip("clp/alphabet/0.clp", letters);

  ClipFile digits;
  digits.frameRate = 0;
  for (char ch = '0'; ch <= '9'; ++ch) {
    Canvas c = LetterBall(22, ch, colour::kGold, colour::kInk, Rgb{255, 240, 190}, 15);
    digits.AddFrame(Flatten(c, colour::kLavender));
  }
  out.Clip("clp/alphabet/1.clp", digits);
}

}  // namespace art
