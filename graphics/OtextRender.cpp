// Drawing a text line into a window's buffer: clipping, the selection runs, and the
// adjustments that keep scaled text where the unscaled text stands.
#include <algorithm>
#include <cmath>

#include "engine/Owindow.h"
#include "engine/Rounding.h"
#include "graphics/Otext.h"

namespace {

int Truncate(double value) {
  return static_cast<int>(std::trunc(value));
}

// The clipping rectangle keeps the area's rounded size wherever its corner rounds to.
plat::Rect ClipRect(const Area& a) {
  const int left = EngineRound(a.left), top = EngineRound(a.top);
  return {left, top, left + EngineRound(a.right - a.left), top + EngineRound(a.bottom - a.top)};
}

struct Run {
  int from, to;
  bool selected;
};

}  // namespace

void OText::RenderText(OWindow* window, const OText* object, std::string_view text,
                       const FontDesc& font, int x, int y, const Area* area, int s0, int s1) {
  if (text.empty() || window == nullptr) return;
  plat::FrameBuffer& target = window->DrawBuffer();
  Area a = area ? *area : Area{0, 0, window->LogicalWidth, window->LogicalHeight};
  const bool scaled = window->ScaledMode();
  const double sx = scaled ? window->ScaleX : 1.0, sy = scaled ? window->ScaleY : 1.0;
  a = {a.left * sx, a.top * sy, a.right * sx, a.bottom * sy};
  int penX = Truncate(x * sx), penY = Truncate(y * sy);
  plat::Rect clip = ClipRect(a);

  plat::FontSpec spec = font.Spec();
  spec.height = Truncate(font.Height * sy);
  spec.width = Truncate(font.Width * sx);
  plat::Font made = plat::CreateFont(spec);

  if (scaled && object != nullptr) {
    // Glyphs do not scale exactly with the font height: centre the scaled text on the place
    // the unscaled text takes.
    const plat::Size whole = plat::MeasureText(made, object->Text);
    const double dx = (object->TextWidth * sx - whole.cx) / 2;
    const double dy = (object->TextHeight * sy - whole.cy) / 2;
    penX += EngineRound(dx);
    penY += EngineRound(dy);
    a = {a.left + dx, a.top + dy, a.right - dx, a.bottom - dy};
    clip = ClipRect(a);
  }

  const int length = static_cast<int>(text.size());
  const int lo = std::clamp(std::min(s0, s1), 0, length);
  const int hi = std::clamp(std::max(s0, s1), 0, length);
  const uint32_t selBack = object ? object->SelBackColour : kSelBackColour;
  const uint32_t selText = object ? object->SelTextColour : kSelTextColour;
  for (const Run& run : {Run{0, lo, false}, Run{lo, hi, true}, Run{hi, length, false}}) {
    const std::string_view part =
        text.substr(static_cast<size_t>(run.from), static_cast<size_t>(run.to - run.from));
    const int width = plat::MeasureText(made, part).cx;
    if (width <= 0) continue;
    plat::DrawText(target, made, penX, penY, clip, part, run.selected ? selText : font.Colour,
                   run.selected, selBack);
    penX += width;
  }
  plat::DeleteFont(made);
}
