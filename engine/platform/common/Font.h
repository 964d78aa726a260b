#pragma once
// Fonts on FreeType, picked by fontconfig. A font is a light handle: the matched face and its
// rendered glyphs are shared and kept for the life of the process, because the engine creates
// and deletes a font around every single measurement and drawing call.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/Platform.h"

namespace plat {
namespace common {

struct Glyph {
  int left = 0, top = 0;  // bitmap origin relative to the pen on the baseline (top: upward)
  int width = 0, rows = 0;
  int advance = 0;
  std::vector<uint8_t> coverage;  // rows * width, top row first
};

// One face file opened once; FreeType faces are not thread-safe, so every use takes `mutex`.
struct SharedFace {
  std::mutex mutex;
  FT_Face face = nullptr;
  using GlyphKey = std::tuple<FT_F26Dot6, FT_F26Dot6, bool, bool, uint32_t>;
  std::map<GlyphKey, Glyph> glyphs;
};

}  // namespace common

struct FontImpl {
  std::shared_ptr<common::SharedFace> shared;
  std::string family;
  FT_F26Dot6 emX = 0, emY = 0;  // 26.6 pixels
  bool emboldenRender = false;  // bold asked for, face not bold
  bool slantRender = false;     // italic asked for, face upright
  bool underline = false;
  int ascent = 0, descent = 0;  // the cell: ascent above the baseline, descent below
  int underlineOffset = 0;      // below the baseline
  int underlineThickness = 1;
};

}  // namespace plat
