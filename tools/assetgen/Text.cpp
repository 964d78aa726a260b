/*
 * Turns one line of text into a coverage mask. A Face maps to a fontconfig pattern, fontconfig
 * resolves that pattern to a font file, and FreeType opens the file once per face and keeps it in
 * a process-wide cache. RenderText sets the size, lays out the glyphs in 26.6 fixed point with
 * kerning and tracking, takes the union of their bitmaps, and copies them into a padded mask with
 * its baseline row recorded. CloseFonts frees the cached faces, the library and fontconfig, and
 * resets the handle so a later Open would start FreeType again.
 */
#include "tools/assetgen/Text.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace art {
namespace {

// Shared by Open and CloseFonts through Fonts(): the FreeType handle, null until first use, and
// every face opened so far.
struct Library {
  FT_Library ft = nullptr;
  std::map<Face, FT_Face> faces;
};

// A function-local static, so the cache is built on the first call and lives until the program
// ends.
Library& Fonts() {
  static Library lib;
  return lib;
}

const char* Pattern(Face face) {
  switch (face) {
    case Face::Sans:
      return "Liberation Sans:style=Regular";
    case Face::SansBold:
      return "Liberation Sans:style=Bold";
    case Face::NarrowBold:
      return "Liberation Sans Narrow:style=Bold";
    case Face::SerifBold:
      return "Liberation Serif:style=Bold";
  }
  // Reached only for a value outside the four enumerators.
  return "Liberation Sans";
}

// The substitutions fill in fontconfig's defaults before matching, and FcFontMatch returns its
// best match, which need not be the named family; an empty string means no match or no file
// property.
std::string FindFontFile(Face face) {
  FcInit();
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(Pattern(face)));
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pat, &result);
  std::string path;
  FcChar8* file = nullptr;
  if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    path = reinterpret_cast<const char*>(file);
  }
  // `file` points into `match`, so it is copied into `path` before the pattern is destroyed.
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pat);
  return path;
}

// Returns the cached face when there is one; otherwise it opens the face, caches it and returns
// it. It ends the process with status 2 instead of returning null.
FT_Face Open(Face face) {
  Library& lib = Fonts();
  auto it = lib.faces.find(face);
  if (it != lib.faces.end()) return it->second;
  if (!lib.ft && FT_Init_FreeType(&lib.ft) != 0) {
    std::fprintf(stderr, "assetgen: FreeType did not start\n");
    std::exit(2);
  }
  std::string path = FindFontFile(face);
  FT_Face f = nullptr;
  if (path.empty() || FT_New_Face(lib.ft, path.c_str(), 0, &f) != 0) {
    std::fprintf(stderr, "assetgen: no font for \"%s\" (install fonts-liberation)\n",
                 Pattern(face));
    std::exit(2);
  }
  lib.faces[face] = f;
  return f;
}

struct Placed {
  // Bitmap rows run downwards, so y is minus bitmap_top and is negative for ink above the
  // baseline.
  int x = 0, y = 0;  // top-left of the glyph bitmap relative to the pen origin (y down)
  int w = 0, h = 0;
  std::vector<uint8_t> coverage;
};

std::vector<Placed> Layout(FT_Face f, const std::string& text, double tracking, int& advance) {
  std::vector<Placed> glyphs;
  // 64 units per pixel; (pen + 32) >> 6 rounds to the nearest pixel, e.g. 650 gives 682 >> 6 = 10.
  long pen = 0;  // 26.6
  FT_UInt previous = 0;
  // Each byte is looked up as its own character code.
  for (unsigned char ch : text) {
    FT_UInt index = FT_Get_Char_Index(f, ch);
    // Index 0 is the missing glyph, so pairs with it get no kerning.
    if (previous && index && FT_HAS_KERNING(f)) {
      FT_Vector k;
      FT_Get_Kerning(f, previous, index, FT_KERNING_DEFAULT, &k);
      pen += k.x;
    }
    // A glyph that fails to load is skipped: it leaves no bitmap, does not move the pen and does
    // not become `previous`.
    if (FT_Load_Glyph(f, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) continue;
    FT_GlyphSlot g = f->glyph;
    Placed p;
    p.x = int((pen + 32) >> 6) + g->bitmap_left;
    p.y = -g->bitmap_top;
    p.w = int(g->bitmap.width);
    p.h = int(g->bitmap.rows);
    for (int row = 0; row < p.h; ++row) {
      // Pitch can exceed the width, so rows are copied one by one, which drops the padding bytes.
      const uint8_t* src = g->bitmap.buffer + row * g->bitmap.pitch;
      p.coverage.insert(p.coverage.end(), src, src + p.w);
    }
    glyphs.push_back(std::move(p));
    // Tracking is added after every glyph, the last one included, e.g. 1.5 px adds lround(96) = 96
    // units.
    pen += g->advance.x + long(std::lround(tracking * 64));
    previous = index;
  }
  advance = int((pen + 32) >> 6);
  return glyphs;
}

}  // namespace

TextMask RenderText(const std::string& text, Face face, double sizePx, int pad, double tracking) {
  FT_Face f = Open(face);
  // At 72 dpi one point is one pixel, so sizePx is the em size in pixels.
  FT_Set_Char_Size(f, 0, FT_F26Dot6(std::lround(sizePx * 64)), 72, 72);
  TextMask out;
  std::vector<Placed> glyphs = Layout(f, text, tracking, out.advance);
  int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
  for (const Placed& g : glyphs) {
    // Glyphs with no ink, such as spaces, do not widen the box.
    if (g.w == 0 || g.h == 0) continue;
    x0 = std::min(x0, g.x), y0 = std::min(y0, g.y);
    x1 = std::max(x1, g.x + g.w), y1 = std::max(y1, g.y + g.h);
  }
  // Only when nothing has ink, as with an empty or all-space string: a blank mask of 1 + 2*pad per
  // side, baseline at pad.
  if (x0 > x1) {
    out.mask = Mask(1 + 2 * pad, 1 + 2 * pad);
    out.baseline = pad;
    return out;
  }
  // Example: ink over x -1..20 and y -10..3 with pad 2 gives a 25 x 17 mask with the baseline at
  // row 12.
  out.mask = Mask(x1 - x0 + 2 * pad, y1 - y0 + 2 * pad);
  out.baseline = pad - y0;
  for (const Placed& g : glyphs) {
    for (int row = 0; row < g.h; ++row) {
      for (int col = 0; col < g.w; ++col) {
        int mx = g.x - x0 + pad + col, my = g.y - y0 + pad + row;
        float v = g.coverage[size_t(row) * g.w + col] / 255.0f;
        // Overlapping glyphs keep the larger coverage rather than the sum, so values stay within
        // 0..1.
        out.mask.Set(mx, my, std::max(out.mask.At(mx, my), v));
      }
    }
  }
  return out;
}

void CloseFonts() {
  Library& lib = Fonts();
  // The faces are released before the library they were opened from.
  for (auto& [face, f] : lib.faces) FT_Done_Face(f);
  lib.faces.clear();
  if (lib.ft) FT_Done_FreeType(lib.ft);
  lib.ft = nullptr;
  FcFini();
}

}  // namespace art
