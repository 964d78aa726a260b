#pragma once
// Captions and headings: text rendered by FreeType from the Liberation fonts into a coverage
// mask. The font files are found through fontconfig; the same files give the same pixels on
// every run.

#include <string>

#include "tools/assetgen/Mask.h"

namespace art {

enum class Face { Sans, SansBold, NarrowBold, SerifBold };

struct TextMask {
  Mask mask;         // the ink, with `pad` empty pixels around it
  int baseline = 0;  // row of the baseline inside the mask
  int advance = 0;   // pen advance of the whole text
};

// Renders one line; `tracking` adds pixels between letters. Aborts the program when no usable
// font is installed, since no picture with text could be drawn.
TextMask RenderText(const std::string& text, Face face, double sizePx, int pad = 0,
                    double tracking = 0);

// Releases FreeType; call once at the end of the program.
void CloseFonts();

}  // namespace art
