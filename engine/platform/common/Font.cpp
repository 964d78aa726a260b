/*
 * Turns a FontSpec into a FontImpl handle. Under libraryMutex it finds the face file for family,
 * bold and italic through fontconfig, keeping each match, and opens each file and index once
 * through FreeType. It then works out the cell metrics and the pixel em sizes. Bold or italic that
 * the matched face lacks is marked for synthetic rendering. DeleteFont frees only the handle,
 * while the matched face stays shared in the caches.
 */
#include "engine/platform/common/Font.h"

#include <fontconfig/fontconfig.h>

#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>

namespace plat {
namespace {

struct Match {
  std::string file;
  int index = 0;
  std::string family;
  bool bold = false;
  bool italic = false;
};

// Everything behind this mutex lives until the process ends: the FreeType library, the
// fontconfig matches and the opened faces.
std::mutex libraryMutex;
FT_Library library = nullptr;
std::map<std::tuple<std::string, bool, bool>, Match> matches;
std::map<std::pair<std::string, int>, std::shared_ptr<common::SharedFace>> faces;

// Fontconfig fills in its defaults before matching. A semibold or heavier face counts as bold, and
// any non-roman slant, oblique included, counts as italic.
bool MatchFace(const std::string& face, bool bold, bool italic, Match& out) {
  if (!FcInit()) return false;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr) return false;
  FcChar8* file = nullptr;
  FcChar8* family = nullptr;
  int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
  bool found = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
  if (found) {
    out.file = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(match, FC_INDEX, 0, &out.index);
    if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch) {
      out.family = reinterpret_cast<const char*>(family);
    }
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    out.bold = weight >= FC_WEIGHT_DEMIBOLD;
    out.italic = slant != FC_SLANT_ROMAN;
  }
  FcPatternDestroy(match);
  return found;
}

// Specs that resolve to the same file and index share one face and its glyph cache. A failed open
// is not stored, so it is tried again next time.
std::shared_ptr<common::SharedFace> OpenFace(const Match& match) {
  auto key = std::make_pair(match.file, match.index);
  if (auto it = faces.find(key); it != faces.end()) return it->second;
  if (library == nullptr && FT_Init_FreeType(&library) != 0) return nullptr;
  auto shared = std::make_shared<common::SharedFace>();
  if (FT_New_Face(library, match.file.c_str(), match.index, &shared->face) != 0) return nullptr;
  // The metrics are scaled from font units by the em, which needs an outline face.
  if (!FT_IS_SCALABLE(shared->face)) {
    FT_Done_Face(shared->face);
    return nullptr;
  }
  faces[key] = shared;
  return shared;
}

// Rounds to the nearest pixel: 1800 units at em 16 with 2048 units per em gives 14.06, which
// becomes 14.
int Scaled(double fontUnits, double em, double unitsPerEm) {
  return static_cast<int>(std::lround(fontUnits * em / unitsPerEm));
}

// Windows' cell rule: a positive height is ascent + descent of the OS/2 table's Win metrics.
void SetMetrics(FontImpl& font, const FontSpec& spec) {
  FT_Face face = font.shared->face;
  double upem = face->units_per_EM;
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  // Without an OS/2 table the face's own ascender and descender are used; the descender is
  // negative below the baseline, hence the minus.
  double winAscent = os2 ? os2->usWinAscent : face->ascender;
  double winDescent = os2 ? os2->usWinDescent : -face->descender;
  if (winAscent + winDescent <= 0) winAscent = upem;
  // Zero means a 16-pixel em. A negative height is the em in pixels, and a positive one is the
  // cell height. For example, height 20 with upem 2048 and Win metrics 1900+500 gives em 17.07,
  // ascent 16 and descent 4.
  int height = spec.height == 0 ? -16 : spec.height;
  double em = height > 0 ? height * upem / (winAscent + winDescent) : -height;
  font.ascent = Scaled(winAscent, em, upem);
  font.descent = height > 0 ? height - font.ascent : Scaled(winDescent, em, upem);
  double emX = em;
  // Stretches the em so the average width matches spec.width: with em 16, xAvgCharWidth 1024 and
  // upem 2048 the average is 8 px, so width 10 gives emX 20.
  if (spec.width > 0 && os2 && os2->xAvgCharWidth > 0) {
    emX = em * spec.width / (os2->xAvgCharWidth * em / upem);
  }
  // FreeType's 26.6 fixed point: 64 units per pixel.
  font.emX = static_cast<FT_F26Dot6>(std::lround(emX * 64));
  font.emY = static_cast<FT_F26Dot6>(std::lround(em * 64));
  font.underlineOffset = Scaled(-face->underline_position, em, upem);
  font.underlineThickness = std::max(1, Scaled(face->underline_thickness, em, upem));
}

}  // namespace

Font CreateFont(const FontSpec& spec) {
  bool bold = spec.weight >= 700;
  std::lock_guard lock(libraryMutex);
  auto key = std::make_tuple(spec.face, bold, spec.italic);
  auto it = matches.find(key);
  if (it == matches.end()) {
    Match match;
    if (!MatchFace(spec.face, bold, spec.italic, match)) return nullptr;
    it = matches.emplace(key, match).first;
  }
  auto shared = OpenFace(it->second);
  if (!shared) return nullptr;
  auto* font = new FontImpl;
  font->shared = shared;
  font->family = it->second.family;
  // Synthetic bold only when the face itself is not bold.
  font->emboldenRender = bold && !it->second.bold;
  font->slantRender = spec.italic && !it->second.italic;
  font->underline = spec.underline;
  SetMetrics(*font, spec);
  return font;
}

void DeleteFont(Font font) {
  delete font;
}

std::string FontFamily(Font font) {
  return font ? font->family : std::string();
}

}  // namespace plat
