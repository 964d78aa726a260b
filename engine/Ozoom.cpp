#include "engine/Ozoom.h"

#include <algorithm>

namespace {

constexpr int BaseIndex = 2;  // 800 x 600 in OZoom::Steps
constexpr int DesignShift = 240;

ZoomStep WithRegion(ZoomStep step, int margin, int gameCode) {
  // The game window shows only its right part, the board and the panel, and is centred on it.
  // Above the design size the shift grows with the window, as the region does.
  const int shift = step.width > OZoom::BaseWidth ? 3 * step.width / 10 : DesignShift;
  if (gameCode == 4 || gameCode == 5) {
    step.regionLeft = 3 * step.width / 10;
    step.centreShift = shift;
  } else if (gameCode == 6) {
    step.regionLeft = 3 * step.width / 10 - margin;
    step.centreShift = shift;
  }
  return step;
}

}  // namespace

int OZoom::IndexOf(int width) {
  const auto it =
      std::find_if(Steps.begin(), Steps.end(), [&](const Size& s) { return s.width == width; });
  return it == Steps.end() ? -1 : static_cast<int>(it - Steps.begin());
}

bool OZoom::Fits(int width, int height, const plat::Rect& usable) {
  return width <= usable.Width() - ScreenMargin && height <= usable.Height() - ScreenMargin;
}

int OZoom::NextWidth(int width, bool enlarge, const plat::Rect& usable) {
  const int from = IndexOf(width);
  if (from < 0) return width;
  const int to = from + (enlarge ? 1 : -1);
  if (to < 0 || to >= static_cast<int>(Steps.size())) return width;
  if (enlarge && to > BaseIndex && !Fits(Steps[to].width, Steps[to].height, usable)) return width;
  return Steps[to].width;
}

int OZoom::FirstStartWidth(const plat::Rect& usable) {
  int width = BaseWidth;
  for (int i = BaseIndex + 1; i < static_cast<int>(Steps.size()); ++i) {
    if (Fits(Steps[i].width, Steps[i].height, usable)) width = Steps[i].width;
  }
  return width;
}

int OZoom::StartWidth(int kept, const plat::Rect& usable) {
  if (kept == 0) return FirstStartWidth(usable);
  if (IndexOf(kept) < 0) return BaseWidth;
  return kept > BaseWidth ? std::min(kept, FirstStartWidth(usable)) : kept;
}

ZoomStep OZoom::Step(int width, int height, bool enlarge, int gameCode, const plat::Rect& usable) {
  ZoomStep step{width, height, 0, 0};
  const int from = IndexOf(width);
  const int to = IndexOf(NextWidth(width, enlarge, usable));
  // A design-size or smaller width that stays keeps the step's default margin; a large one
  // keeps its own, so that its region does not move.
  int margin = enlarge ? 10 : 16;
  if (from >= 0 && (to != from || from > BaseIndex)) {
    step.width = Steps[to].width;
    step.height = Steps[to].height;
    margin = Steps[to].margin;
  }
  return WithRegion(step, margin, gameCode);
}

ZoomStep OZoom::At(int width, int height, int gameCode) {
  const int index = IndexOf(width);
  return WithRegion({width, height, 0, 0}, index >= 0 ? Steps[index].margin : 16, gameCode);
}
