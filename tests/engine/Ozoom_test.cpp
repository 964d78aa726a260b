/*
 * Table-driven checks of how OZoom picks window widths against a usable screen area. StartWidth
 * chooses the opening width from a kept width, or from 0 on a first start. NextWidth moves one
 * step up or down from the current width. Each case struct becomes one parameterised test, named
 * after its name field. The widths that come back are 512, 640, 800, 1200 and 1600, and 800 is the
 * floor of a first start.
 */
#include "engine/Ozoom.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// usable is given as left, top, right, bottom, so {1920, 40, 3840, 1080} is a 1920 by 1040 area,
// which still fits 1200.
struct StartCase {
  const char* name;
  plat::Rect usable;
  int kept;  // the width in the zoom file; 0 for none (a first start)
  int expected;
};

class StartWidths : public ::testing::TestWithParam<StartCase> {};

// A kept width that is a step is clamped down to the largest step that fits, so 1600 on 1920 by
// 1080 gives 1200, but it is never raised, so 512 stays 512 on a large screen. A kept value that
// is no step, or is negative, gives 800 rather than the largest fit.
TEST_P(StartWidths, LargestStepThatFitsOrTheKeptOneClamped) {
  const StartCase& c = GetParam();
  EXPECT_EQ(OZoom::StartWidth(c.kept, c.usable), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, StartWidths,
    ::testing::Values(StartCase{"First1024x768", {0, 0, 1024, 768}, 0, 800},
                      StartCase{"First1366x768", {0, 0, 1366, 768}, 0, 800},
                      StartCase{"First1920x1080", {0, 0, 1920, 1080}, 0, 1200},
                      StartCase{"First3840x2160", {0, 0, 3840, 2160}, 0, 1600},
                      StartCase{"First2560x1440", {0, 0, 2560, 1440}, 0, 1600},
                      // A smaller screen than the design size still opens at it, as it always did.
                      StartCase{"First640x480", {0, 0, 640, 480}, 0, 800},
                      // The margin of 40 on the usable area: exactly enough, and a pixel short.
                      StartCase{"FirstJustFits", {0, 0, 1240, 940}, 0, 1200},
                      StartCase{"FirstOnePixelShort", {0, 0, 1240, 939}, 0, 800},
                      // A task bar takes height away: the work area counts, not the screen.
                      StartCase{"FirstBesideATaskBar", {0, 0, 1920, 938}, 0, 800},
                      StartCase{"FirstWorkAreaOffOrigin", {1920, 40, 3840, 1080}, 0, 1200},
                      StartCase{"Kept1600On3840", {0, 0, 3840, 2160}, 1600, 1600},
                      StartCase{"Kept1600On1920", {0, 0, 1920, 1080}, 1600, 1200},
                      StartCase{"Kept1200On1366", {0, 0, 1366, 768}, 1200, 800},
                      StartCase{"Kept800On3840", {0, 0, 3840, 2160}, 800, 800},
                      StartCase{"Kept640On1024", {0, 0, 1024, 768}, 640, 640},
                      StartCase{"Kept512On3840", {0, 0, 3840, 2160}, 512, 512},
                      StartCase{"KeptNoStep", {0, 0, 3840, 2160}, 777, 800},
                      StartCase{"KeptNegative", {0, 0, 3840, 2160}, -1200, 800}),
    [](const auto& info) { return std::string(info.param.name); });

struct NextCase {
  const char* name;
  plat::Size screen;
  int width;
  bool enlarge;
  int expected;
};

class NextWidths : public ::testing::TestWithParam<NextCase> {};

// Enlarging moves up a step only when that step fits: 800 becomes 1200 on 1920 but stays 800 on
// 1366. Shrinking always steps down. The end steps, and a width that is no step, come back
// unchanged.
TEST_P(NextWidths, StepsAboveTheDesignSizeOnlyWhileTheyFit) {
  const NextCase& c = GetParam();
  EXPECT_EQ(OZoom::NextWidth(c.width, c.enlarge, {0, 0, c.screen.cx, c.screen.cy}), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, NextWidths,
    ::testing::Values(NextCase{"Up512On1024", {1024, 768}, 512, true, 640},
                      NextCase{"Up800On1024", {1024, 768}, 800, true, 800},
                      NextCase{"Up800On1366", {1366, 768}, 800, true, 800},
                      NextCase{"Up800On1920", {1920, 1080}, 800, true, 1200},
                      NextCase{"Up1200On1920", {1920, 1080}, 1200, true, 1200},
                      NextCase{"Up1200On3840", {3840, 2160}, 1200, true, 1600},
                      NextCase{"Up1600On3840", {3840, 2160}, 1600, true, 1600},
                      // Shrinking needs no room, even from a step the screen no longer fits.
                      NextCase{"Down1600On1024", {1024, 768}, 1600, false, 1200},
                      NextCase{"Down800On640", {640, 480}, 800, false, 640},
                      NextCase{"Down512", {3840, 2160}, 512, false, 512},
                      NextCase{"UpNoStep", {3840, 2160}, 700, true, 700}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
