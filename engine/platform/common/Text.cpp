// Measuring and drawing single-byte text (each byte a Latin-1 character) with a FontImpl.
// FIXME: escapement and orientation are not applied; text is always drawn horizontally.
#include <algorithm>
#include <cstring>

#include "engine/platform/common/Font.h"
#include "engine/platform/common/Rects.h"

#include FT_SYNTHESIS_H

namespace plat {
namespace {

// The glyph of one character at the font's size, rendered once and then kept.
// The caller holds the face's mutex.
const common::Glyph& GlyphOf(const FontImpl& font, uint8_t ch) {
  // Glyphs are cached in the face shared by several fonts, keyed by size, synthetic bold and
  // slant, and character, so each combination renders only once.
  common::SharedFace& shared = *font.shared;
  common::SharedFace::GlyphKey key{font.emX, font.emY, font.emboldenRender, font.slantRender, ch};
  auto it = shared.glyphs.find(key);
  if (it != shared.glyphs.end()) return it->second;
  common::Glyph glyph;
  FT_Face face = shared.face;
  // emX and emY go to FreeType as 26.6 character sizes at 72 dpi, where a point equals a pixel. A
  // failed load or render still leaves a Glyph that is cached below, so that character is not
  // tried again.
  if (FT_Set_Char_Size(face, font.emX, font.emY, 72, 72) == 0 &&
      FT_Load_Char(face, ch, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) == 0) {
    FT_GlyphSlot slot = face->glyph;
    // Slant and emboldening change the outline in the slot, so they must come before
    // FT_Render_Glyph.
    if (font.slantRender) FT_GlyphSlot_Oblique(slot);
    if (font.emboldenRender) FT_GlyphSlot_Embolden(slot);
    // advance.x is 26.6 fixed point; adding 32 before shifting rounds to whole pixels, so 600
    // (9.375 px) becomes 632 >> 6 = 9.
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0) {
      const FT_Bitmap& bitmap = slot->bitmap;
      glyph.left = slot->bitmap_left;
      glyph.top = slot->bitmap_top;
      glyph.width = static_cast<int>(bitmap.width);
      glyph.rows = static_cast<int>(bitmap.rows);
      glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.rows);
      for (int y = 0; y < glyph.rows; ++y) {
        // Rows are copied one at a time because bitmap.pitch can be larger than the width;
        // coverage is stored packed, width bytes per row.
        std::memcpy(glyph.coverage.data() + static_cast<size_t>(y) * glyph.width,
                    bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch,
                    static_cast<size_t>(glyph.width));
      }
    }
  }
  return shared.glyphs.emplace(key, std::move(glyph)).first->second;
}

int WidthOf(const FontImpl& font, std::string_view text) {
  int width = 0;
  for (char ch : text) width += GlyphOf(font, static_cast<uint8_t>(ch)).advance;
  return width;
}

// Weighted average with rounding: alpha 255 gives over, 0 gives under, and under 0, over 255,
// alpha 128 gives (32640 + 127) / 255 = 128.
uint8_t Mix(uint8_t under, uint8_t over, unsigned alpha) {
  return static_cast<uint8_t>((under * (255 - alpha) + over * alpha + 127) / 255);
}

void Blend(FrameBuffer& buffer, const Rect& clip, const common::Glyph& glyph, int penX,
           int baseline, const uint8_t bgr[3]) {
  // bitmap_top counts up from the baseline, so the glyph box starts glyph.top rows above it.
  Rect box{penX + glyph.left, baseline - glyph.top, penX + glyph.left + glyph.width,
           baseline - glyph.top + glyph.rows};
  Rect visible = common::Intersect(box, clip);
  for (int y = visible.top; y < visible.bottom; ++y) {
    // Starts at the coverage byte for the first visible pixel when the box is clipped at the top
    // or left.
    const uint8_t* cover = glyph.coverage.data() + static_cast<size_t>(y - box.top) * glyph.width +
                           (visible.left - box.left);
    uint8_t* pixel = buffer.Pixel(visible.left, y);
    for (int x = visible.left; x < visible.right; ++x, ++cover, pixel += 3) {
      // Zero coverage leaves the pixel unchanged.
      if (*cover == 0) continue;
      for (int c = 0; c < 3; ++c) pixel[c] = Mix(pixel[c], bgr[c], *cover);
    }
  }
}

}  // namespace

Size MeasureText(Font font, std::string_view text) {
  if (font == nullptr) return {};
  // The lock is needed because measuring can render glyphs into the shared cache.
  std::lock_guard lock(font->shared->mutex);
  // The height is ascent plus descent whatever the text; empty text measures 0 wide.
  return {WidthOf(*font, text), font->ascent + font->descent};
}

void DrawText(FrameBuffer& buffer, Font font, int x, int y, const Rect& clip, std::string_view text,
              uint32_t colour, bool opaque, uint32_t background) {
  if (font == nullptr) return;
  Rect visible = common::Intersect(clip, {0, 0, buffer.width, buffer.height});
  // A clip outside the buffer returns before the face lock is taken.
  if (common::IsEmpty(visible)) return;
  std::lock_guard lock(font->shared->mutex);
  int width = WidthOf(*font, text);
  int baseline = y + font->ascent;
  if (opaque) {
    // The opaque background covers the whole advance width, from y down to the descent below the
    // baseline.
    common::Fill(buffer, common::Intersect({x, y, x + width, baseline + font->descent}, visible),
                 background);
  }
  const uint8_t bgr[3] = {static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8),
                          static_cast<uint8_t>(colour)};
  int penX = x;
  for (char ch : text) {
    const common::Glyph& glyph = GlyphOf(*font, static_cast<uint8_t>(ch));
    Blend(buffer, visible, glyph, penX, baseline, bgr);
    penX += glyph.advance;
  }
  if (font->underline) {
    // The underline is centred on baseline + underlineOffset; offset 2 and thickness 3 give rows
    // baseline+1 to baseline+3.
    int top = baseline + font->underlineOffset - font->underlineThickness / 2;
    common::Fill(buffer,
                 common::Intersect({x, top, x + width, top + font->underlineThickness}, visible),
                 colour);
  }
}

}  // namespace plat
