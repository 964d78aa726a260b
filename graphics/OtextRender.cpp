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

// The clipping rectangle in the buffer: each edge scaled and rounded on its own, as the window
// clears and presents a dirty rectangle, so that the pieces of a partial redraw meet exactly
// where a full redraw draws.
plat::Rect ClipRect(const Area& a, double sx, double sy) {
  return {EngineRound(a.left * sx), EngineRound(a.top * sy), EngineRound(a.right * sx),
          EngineRound(a.bottom * sy)};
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
  const Area a = area ? *area : Area{0, 0, window->LogicalWidth, window->LogicalHeight};
  const bool scaled = window->ScaledMode();
  const double sx = scaled ? window->ScaleX : 1.0, sy = scaled ? window->ScaleY : 1.0;
  int penX = Truncate(x * sx), penY = Truncate(y * sy);
  const plat::Rect clip = ClipRect(a, sx, sy);

  plat::FontSpec spec = font.Spec();
  spec.height = Truncate(font.Height * sy);
  spec.width = Truncate(font.Width * sx);
  plat::Font made = plat::CreateFont(spec);

  if (scaled && object != nullptr) {
    // Glyphs do not scale exactly with the font height: centre the scaled text on the place
    // the unscaled text takes. Only the text moves; the clip stays the area being redrawn,
    // which is all that was cleared, so a partial redraw gives the pixels of a full one.
    const plat::Size whole = plat::MeasureText(made, object->Text);
    penX += EngineRound((object->TextWidth * sx - whole.cx) / 2);
    penY += EngineRound((object->TextHeight * sy - whole.cy) / 2);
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
