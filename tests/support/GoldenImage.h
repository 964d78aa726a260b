#pragma once
// Golden-picture comparison for tests.
//
// ExpectMatchesGolden compares a frame buffer with a PNG file. A pixel is bad when any of its
// channels differs by more than tolerancePerChannel; the test fails when the share of bad
// pixels exceeds maxBadFraction, or when the sizes differ or the golden cannot be read. On
// failure the picture is written beside the golden as <name>.actual.png. With the environment
// variable MORVANE_REBASELINE=1 the picture is written as the new golden instead (see
// scripts/rebaseline). A relative path is taken from the source folder.

#include <string>

#include "engine/platform/FrameBuffer.h"

namespace testsupport {

void ExpectMatchesGolden(const plat::FrameBuffer& actual, const std::string& goldenPath,
                         int tolerancePerChannel = 0, double maxBadFraction = 0.0);

// The share of pixels of two equally sized buffers that differ by more than the tolerance in
// any channel; 1.0 when the sizes differ.
double BadPixelFraction(const plat::FrameBuffer& a, const plat::FrameBuffer& b,
                        int tolerancePerChannel);

// An absolute path for a path given relative to the source folder.
std::string SourcePath(const std::string& path);

}  // namespace testsupport

// The name testsupport::ExpectMatchesGolden is also reachable unqualified.
using testsupport::ExpectMatchesGolden;
