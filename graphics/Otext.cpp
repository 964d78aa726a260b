/*
 * OText holds a string and a font description and measures the string with a temporary font
 * whenever its text, font or window changes. With AutoSize, it sizes itself to that measurement.
 * Changes to how it looks go through Redrawn, which hides and reshows the object so both the old
 * and the new areas are invalidated. Without a window, measuring falls back to the current size
 * and the character queries return zeros. Drawing passes the clipped area and the selection to
 * RenderText.
 */
#include "graphics/Otext.h"

#include <algorithm>
#include <cmath>

#include "engine/Owindow.h"
#include "engine/Rounding.h"

namespace {

// A font made for one call and deleted when the call ends.
class ScopedFont {
 public:
  explicit ScopedFont(const plat::FontSpec& spec) : font_(plat::CreateFont(spec)) {}
  ~ScopedFont() { plat::DeleteFont(font_); }
  // Copying is deleted so that a font is never deleted twice.
  ScopedFont(const ScopedFont&) = delete;
  ScopedFont& operator=(const ScopedFont&) = delete;
  plat::Font get() const { return font_; }
  plat::Size Measure(std::string_view text) const { return plat::MeasureText(font_, text); }

 private:
  plat::Font font_;
};

plat::Size Measure(OWindow* window, std::string_view text, const FontDesc& font) {
  // Without a window every measurement is zero.
  if (window == nullptr) return {};
  return ScopedFont(font.Spec()).Measure(text);
}

}  // namespace

OText::OText(std::string_view text) : Text(text) {
  MeasureText();
}

OText::~OText() = default;

template <typename Change>
void OText::Redrawn(Change change) {
  // Only a visible object is hidden and reshown.
  const bool shown = Visible;
  if (shown) SetVisible(false);
  change();
  if (shown) SetVisible(true);
}

void OText::Release() {
  Text.clear();
  // The selection is left as it was.
  TextWidth = TextHeight = 0;
}

void OText::SetWindow(OWindow* window) {
  OGraph::SetWindow(window);
  MeasureText();
}

OText* OText::Clone() {
  auto* copy = new OText;
  copy->CopyFrom(this);
  copy->AutoSize = AutoSize;
  copy->Font = Font;
  copy->Text = Text;
  // Without a window the clone cannot measure; it starts at the size its model has.
  copy->TextWidth = TextWidth;
  copy->TextHeight = TextHeight;
  // The base SetSize is called directly, which skips the hide and show that OText::SetSize does.
  copy->OGraph::SetSize(Size.W, Size.H, Size.D);
  return copy;
}

bool OText::SetSize(double w, double h, double d) {
  bool sized = false;
  Redrawn([&] {
    // With AutoSize, w and h are ignored and only the depth is taken.
    sized = AutoSize ? OGraph::SetSize(TextWidth, TextHeight, d) : OGraph::SetSize(w, h, d);
  });
  return sized;
}

void OText::SetText(std::string_view text) {
  Redrawn([&] {
    // Release clears the old measurement before the new text is measured.
    Release();
    Text = text;
    MeasureText();
  });
}

void OText::SetFont(uint32_t colour, int32_t height, int32_t weight, std::string_view face) {
  Font.Colour = colour;
  Font.Height = height;
  Font.Weight = weight;
  // A face longer than 19 characters keeps only its first 19.
  Font.Face = std::string(face.substr(0, FontDesc::kFaceLength));
  MeasureText();
}

void OText::SetFontDesc(const FontDesc& font) {
  Font = font;
  Font.Face.resize(std::min(Font.Face.size(), FontDesc::kFaceLength));
  MeasureText();
}

void OText::SetSelection(int a, int b) {
  Redrawn([&] {
    // With a = 8 and b = 3 on a 5-character text, the stored selection is 3 to 5.
    SelStart = std::clamp(std::min(a, b), 0, Length());
    SelEnd = std::clamp(std::max(a, b), 0, Length());
  });
}

void OText::GetSelection(int& start, int& end) const {
  start = SelStart;
  end = SelEnd;
}

void OText::MeasureText() {
  if (Window == nullptr) {
    // Without a window, the measurement equals the current size, so AutoSize leaves the size as it
    // is.
    TextWidth = Size.W;
    TextHeight = Size.H;
    return;
  }
  // An empty text measures as one letter, so that empty captions and fields keep a height.
  const std::string_view shown = Text.empty() ? std::string_view("W") : std::string_view(Text);
  const plat::Size size = Measure(Window, shown, Font);
  TextWidth = size.cx;
  TextHeight = size.cy;
  // This goes through SetSize, so a visible object is hidden and reshown.
  if (AutoSize) SetSize(TextWidth, TextHeight, Size.D);
}

int OText::TextWidthOf(OWindow* window, std::string_view text, const FontDesc& font) {
  return Measure(window, text, font).cx;
}

int OText::TextHeightOf(OWindow* window, std::string_view text, const FontDesc& font) {
  return Measure(window, text, font).cy;
}

plat::Rect OText::CharBounds(int index) const {
  plat::Rect bounds{0, 0, 0, EngineRound(Size.H)};
  if (Window == nullptr || Text.empty() || index < 0) return bounds;
  const std::string_view text(Text);
  if (index >= Length()) {
    // An index at or past the end gives a zero-width box at the end of the text.
    bounds.left = bounds.right = TextWidthOf(Window, text, Font);
  } else {
    // For "abc" and index 1, left is the width of "a" and right is the width of "ab".
    bounds.left = TextWidthOf(Window, text.substr(0, static_cast<size_t>(index)), Font);
    bounds.right = TextWidthOf(Window, text.substr(0, static_cast<size_t>(index) + 1), Font);
  }
  return bounds;
}

int OText::CharAt(int x) const {
  if (Window == nullptr || Text.empty() || x < 0) return 0;
  // One font serves the whole loop instead of one for each measurement.
  const ScopedFont font(Font.Spec());
  const std::string_view text(Text);
  int left = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const int right = font.Measure(text.substr(0, i + 1)).cx;
    // If "a" is 7 wide and "ab" is 15 wide, then x = 10 gives index 1.
    if (left <= x && x < right) return static_cast<int>(i);
    left = right;
  }
  return Length();
}

void OText::Draw(const Area& area) {
  if (!Visible || Window == nullptr) return;
  Area clipped = area;
  ClipArea(clipped);
  if (Text.empty()) return;
  // The ends are limited to the text here; RenderText puts them in order.
  const int start = std::min(std::max(SelStart, 0), Length());
  const int end = std::min(SelEnd, Length());
  // The position is truncated toward zero, not rounded.
  RenderText(Window, this, Text, Font, static_cast<int>(std::trunc(Position.X)),
             static_cast<int>(std::trunc(Position.Y)), &clipped, start, end);
}
