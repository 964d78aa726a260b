#pragma once
// OText: a line of text drawn with a font straight into the window's buffer each time it is
// drawn (anti-aliased, transparent background), so its glyph edges mix with whatever lies
// below. It measures itself whenever its text, font or window changes, and can show a
// selected range with its own colours. Fonts are made for one call and deleted at once.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/Platform.h"
#include "graphics/Obitmap.h"

// A font description; colours are 0x00BBGGRR.
struct FontDesc {
  static constexpr std::size_t kFaceLength = 19;  // the face field holds 20 bytes with its end

  std::string Face = "Arial";
  int32_t Height = 24;
  int32_t Weight = 400;
  uint32_t Colour = 0;
  int32_t Width = 0;
  int32_t Escapement = 0;
  int32_t Orientation = 0;
  uint8_t Italic = 0;
  uint8_t Underline = 0;

  bool operator==(const FontDesc&) const = default;
  // The description as the font service takes it.
  plat::FontSpec Spec() const {
    plat::FontSpec spec;
    spec.face = Face;
    spec.height = Height;
    spec.width = Width;
    spec.escapement = Escapement;
    spec.orientation = Orientation;
    spec.weight = Weight;
    spec.italic = Italic != 0;
    spec.underline = Underline != 0;
    return spec;
  }
};

class OText : public OBitmap {
 public:
  static constexpr uint32_t kSelBackColour = 0x555555;
  static constexpr uint32_t kSelTextColour = 0xAAAAAA;

  explicit OText(std::string_view text = {});

  // ---- Overrides of the OGraph slots -----------------------------------------------------
 protected:
  ~OText() override;

 public:
  void Release() override;
  void SetWindow(OWindow* window) override;
  OText* Clone() override;
  // With AutoSize the size is always the measured text's, whatever is asked.
  bool SetSize(double w, double h, double d) override;
  void Draw(const Area& area) override;

  // ---- Non-virtual operations ------------------------------------------------------------
  void SetText(std::string_view text);
  // A null text is the empty text.
  void SetText(const char* text) { SetText(text ? std::string_view(text) : std::string_view()); }
  const std::string& GetText() const { return Text; }
  // Colour 0x00BBGGRR; the face is cut to the length the description holds.
  void SetFont(uint32_t colour, int32_t height, int32_t weight, std::string_view face);
  void SetFontDesc(const FontDesc& font);
  // Stores the range in order, each end limited to the text.
  void SetSelection(int a, int b);
  void GetSelection(int& start, int& end) const;
  // Horizontal extent of character `index`: from the width of the text before it to the width
  // including it; top 0, bottom the object's height.
  plat::Rect CharBounds(int index) const;
  // The first character whose bounds hold x, or the text's length when none does.
  int CharAt(int x) const;
  void MeasureText();

  static int TextWidthOf(OWindow* window, std::string_view text, const FontDesc& font);
  static int TextHeightOf(OWindow* window, std::string_view text, const FontDesc& font);
  // Writes `text` at logical (x, y) into the window's buffer in use, clipped to `area` (the
  // whole window when null), with the selection s0..s1 highlighted in the colours of `object`.
  static void RenderText(OWindow* window, const OText* object, std::string_view text,
                         const FontDesc& font, int x, int y, const Area* area, int s0, int s1);

  // ---- Fields, in declared order ---------------------------------------------------------
  std::string Text;
  int SelStart = 0;
  int SelEnd = 0;
  uint32_t SelBackColour = kSelBackColour;
  uint32_t SelTextColour = kSelTextColour;
  FontDesc Font;
  bool AutoSize = true;
  double TextWidth = 0;
  double TextHeight = 0;

 private:
  int Length() const { return static_cast<int>(Text.size()); }
  // Hides the object around a change of its look, so the old and new areas are redrawn.
  template <typename Change>
  void Redrawn(Change change);
};
