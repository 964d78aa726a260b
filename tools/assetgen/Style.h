#pragma once
// The game's look in one place: the palette built around the window colours (lavender dialogs,
// deep indigo intro), the six play colours with their marks, and the pieces every picture is
// made of (balls, plates, captions).

#include <string>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Text.h"

namespace art {

namespace colour {
inline constexpr Rgb kLavender{204, 204, 255};  // dialogs and the game window
inline constexpr Rgb kNight{30, 16, 82};        // the intro
inline constexpr Rgb kIndigo{44, 30, 118};
inline constexpr Rgb kViolet{96, 74, 186};
// Small labels on the lavender surfaces: dark enough to read at 12 pixels on the lavender, the
// wells and the side panel alike.
inline constexpr Rgb kLabel{64, 44, 150};
inline constexpr Rgb kInk{38, 26, 104};  // captions on light plates
inline constexpr Rgb kPale{236, 236, 255};
inline constexpr Rgb kWell{188, 188, 246};  // recessed areas, a step below the lavender
inline constexpr Rgb kGold{255, 204, 72};
// The top of the indigo title plates: dark enough for the golden titles on them.
inline constexpr Rgb kPlateTop{88, 68, 184};
inline constexpr Rgb kWhite{255, 255, 255};
}  // namespace colour

// Play colours 0 to 5 and the neutral countdown ball 6. Picked from a palette that stays apart
// for the common kinds of colour blindness; each also carries its own mark.
Rgb BallColour(int colour);
enum class Mark { Ring, Star, Triangle, Diamond, Square, Cross, None };
Mark BallMark(int colour);

// A ball of the given diameter in a square picture of `box` pixels, centred. `markScale` of 0
// leaves the mark out (the specks of the growing ball).
Canvas Ball(int box, double diameter, Rgb base, Mark mark, double markScale);
// The mark alone, centred at (cx, cy), `size` across, as a mask of w x h.
Mask MarkMask(int w, int h, Mark mark, double cx, double cy, double size);

// A rounded plate with a vertical gradient, a border and a soft top highlight.
struct PlateStyle {
  Rgb top, bottom, border;
  double radius = 8, borderWidth = 1.5;
  double gloss = 0.35;  // strength of the highlight on the upper half
};
void DrawPlate(Canvas& c, double x0, double y0, double x1, double y1, const PlateStyle& s);
// A recess: darker rim at the top, lighter at the bottom, flat `fill` inside.
void DrawWell(Canvas& c, double x0, double y0, double x1, double y1, double radius, Rgb fill);
// A soft shadow of everything drawn so far, offset and blurred, under the picture.
void AddShadow(Canvas& c, int dx, int dy, int blur, double opacity);

// Text placement: centred on (cx, cy) by its ink, or left-aligned on a baseline.
struct TextStyle {
  Face face = Face::SansBold;
  double size = 14;
  Rgb fill = colour::kInk;
  double outline = 0;  // width of an outline in `outlineColour`, 0 for none
  Rgb outlineColour = colour::kWhite;
  double shadow = 0;  // opacity of a one-pixel drop shadow
  double tracking = 0;
  Rgb fillBottom{-1, 0, 0};  // a gradient from `fill` at the top when r >= 0
};
void DrawTextCentred(Canvas& c, const std::string& text, double cx, double cy, const TextStyle& s);
void DrawTextAt(Canvas& c, const std::string& text, double x, double baseline, const TextStyle& s);
// Width of the ink of a text in a style.
int TextWidth(const std::string& text, const TextStyle& s);

}  // namespace art
