// Controls cut from clip files with frames (0, 1, 1): frame 0 is the normal look, frame 1 the
// hover and pressed look. Controls 0 and 1 are the off and on looks of a switch, 2 and 3 of a
// skill box; "edit.clp" is the name field. "def_cbox.clp" is the checkbox's own fallback look:
// six frames, normal, hover and pressed of the clear box, then of the ticked one.

#include <string>

#include "tools/assetgen/Groups.h"
#include "tools/assetgen/Style.h"

namespace art {
namespace {

void HoverGlow(Canvas& c, const Sdf& shape) {
  Mask ring = Mask::FromSdf(c.Width(), c.Height(), shape).Dilated(1.6).Blurred(2);
  Canvas under(c.Width(), c.Height());
  under.Fill(ring, colour::kGold, 0.85);
  under.Draw(c, 0, 0);
  c = std::move(under);
}

// A switch spans x 70 to 118 of the options window; its labels begin at 120.
Canvas Switch(bool on, bool hover) {
  Canvas c(48, 26);
  Sdf track = RoundRect(1.5, 3, 46.5, 23, 10);
  Rgb fill = on ? Rgb{0, 132, 92} : Rgb{170, 168, 214};
  c.Fill(track, Vertical(Shade(fill, -0.2), Shade(fill, 0.05), 3, 23));
  c.Fill(Ring(track, 0.7), Shade(fill, -0.5), 0.9);
  TextStyle t;
  t.size = 12;
  t.fill = on ? colour::kWhite : colour::kInk;
  DrawTextCentred(c, on ? "ON" : "OFF", on ? 17 : 32.5, 13, t);
  const double kx = on ? 37 : 11;
  Canvas knob = Ball(18, 16, on ? Rgb{246, 246, 255} : Rgb{224, 224, 240}, Mark::None, 0);
  c.Draw(knob, int(kx - 9), 4);
  if (hover) HoverGlow(c, track);
  return c;
}

// The box stands at x 70 of the options window; the round well is drawn at 82 to 106, below
// the left edge of the SKILL title and clear of the level names at 110.
Canvas SkillBox(bool on, bool hover) {
  Canvas c(40, 28);
  c.Fill(Circle(24, 14, 12), Vertical(Rgb{104, 94, 196}, Rgb{244, 244, 255}, 2, 26));
  c.Fill(Circle(24, 14.6, 10.4), colour::kWell);
  if (on) c.Draw(Ball(28, 17, colour::kGold, Mark::Star, 0.9), 10, 0);
  if (hover) HoverGlow(c, Circle(24, 14, 12));
  return c;
}

// As wide as the number wells and the heading of the result window (x 58 to 278).
Canvas EditField(bool hover) {
  Canvas c(224, 36);
  PlateStyle s;
  s.radius = 9;
  s.top = {236, 236, 252};
  s.bottom = {255, 255, 255};
  s.border = hover ? Rgb{196, 136, 16} : Rgb{84, 66, 176};
  s.borderWidth = hover ? 2.0 : 1.5;
  s.gloss = 0;
  DrawPlate(c, 2, 2, 222, 34, s);
  if (hover) HoverGlow(c, RoundRect(2, 2, 222, 34, 9));
  return c;
}

Canvas CheckBox(bool ticked, int look) {
  Canvas c(28, 28);
  PlateStyle s;
  s.radius = 6;
  s.top = look == 2 ? Rgb{200, 198, 246} : colour::kWhite;
  s.bottom = look == 2 ? colour::kWhite : Rgb{220, 220, 252};
  s.border = look == 1 ? Rgb{196, 136, 16} : Rgb{84, 66, 176};
  s.gloss = 0;
  DrawPlate(c, 3, 3, 25, 25, s);
  if (ticked) {
    c.Fill(Capsule(8, 14, 12, 19, 2), Rgb{0, 140, 96});
    c.Fill(Capsule(12, 19, 20, 9, 2), Rgb{0, 140, 96});
  }
  if (look == 1) HoverGlow(c, RoundRect(3, 3, 25, 25, 6));
  return c;
}

template <typename Draw>
ClipFile TwoLooks(Draw draw) {
  ClipFile clip;
  clip.AddFrame(Flatten(draw(false), colour::kLavender));
  clip.AddFrame(Flatten(draw(true), colour::kLavender));
  return clip;
}

}  // namespace

void MakeControls(Output& out) {
  out.Clip("clp/controls/0.clp", TwoLooks([](bool h) { return Switch(false, h); }));
  out.Clip("clp/controls/1.clp", TwoLooks([](bool h) { return Switch(true, h); }));
  out.Clip("clp/controls/2.clp", TwoLooks([](bool h) { return SkillBox(false, h); }));
  out.Clip("clp/controls/3.clp", TwoLooks([](bool h) { return SkillBox(true, h); }));
  out.Clip("clp/controls/edit.clp", TwoLooks(EditField));
  ClipFile box;
  for (int ticked = 0; ticked < 2; ++ticked) {
    for (int look = 0; look < 3; ++look) {
      box.AddFrame(Flatten(CheckBox(ticked != 0, look), colour::kLavender));
    }
  }
  out.Clip("clp/def_cbox.clp", box);
}

}  // namespace art
