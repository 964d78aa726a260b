#pragma once
// Golden pictures of whole screens at scale 1, drawn once everything in them stands still.

#include <string>

#include "engine/Owindow.h"
#include "support/GoldenImage.h"

// Font smoothing differs a little between FreeType builds.
inline void ExpectScreenMatchesGolden(OWindow* window, const std::string& name) {
  window->Redraw(true);
  ExpectMatchesGolden(window->FrameBuffer, "tests/app/golden/" + name + ".png", 12, 0.01);
}
