#pragma once
// OZoom: the sizes the windows step through. The game window's design size, 800 x 600, is
// scale 1; the zoom areas and keys step it through 512 x 384, 640 x 480, 800 x 600, 1200 x 900
// and 1600 x 1200, and every other window follows at the same scale. The two steps above the
// design size are offered only while they fit the usable part of the screen with a margin to
// spare, so that a large screen gets a large game and a small one never a window it cannot show.

#include <array>

#include "engine/platform/Platform.h"

// One step of the zoom: the new client size, where the visible region starts and the shift
// used to centre the window.
struct ZoomStep {
  int width = 0;
  int height = 0;
  int regionLeft = 0;
  int centreShift = 0;
  bool operator==(const ZoomStep&) const = default;
};

class OZoom {
 public:
  static constexpr int BaseWidth = 800;
  static constexpr int BaseHeight = 600;
  // Kept free around a window on the usable area.
  static constexpr int ScreenMargin = 40;

  // A step: the game window's size and the side margin its region keeps at that width.
  struct Size {
    int width, height, margin;
  };
  static constexpr std::array<Size, 5> Steps{{
      {512, 384, 10},
      {640, 480, 12},
      {800, 600, 16},
      {1200, 900, 24},
      {1600, 1200, 32},
  }};

  // The index in Steps of a game window width; -1 for a width that is no step.
  static int IndexOf(int width);
  // A window of width x height fits the usable area with ScreenMargin to spare.
  static bool Fits(int width, int height, const plat::Rect& usable);
  // The width the enlarge or shrink step reaches from `width`; `width` itself when it stays
  // (the smallest or largest step, a step above the design size that does not fit, no step).
  static int NextWidth(int width, bool enlarge, const plat::Rect& usable);
  // The largest step from the design size up that fits: where a first start opens.
  static int FirstStartWidth(const plat::Rect& usable);
  // Where a start opens with `kept` remembered (0: nothing remembered, a first start): the kept
  // step, made smaller when the screen no longer has room for it.
  static int StartWidth(int kept, const plat::Rect& usable);
  static double Scale(int width) { return static_cast<double>(width) / BaseWidth; }

  // The zoom areas' step from an outer size of width x height for a game code (4 and 5 show
  // the board from 3w / 10 on, 6 a side margin further left; other codes the whole window).
  static ZoomStep Step(int width, int height, bool enlarge, int gameCode, const plat::Rect& usable);
  // The region and shift of a window that stays at a step's size.
  static ZoomStep At(int width, int height, int gameCode);
  // The corner ellipse of the region at a width.
  static int Corner(int width) { return width / 26; }
};
