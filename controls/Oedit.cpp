// OEdit: building the field and its caret, and keeping the caret inside the field by scrolling
// the text.

#include "controls/Oedit.h"

#include <algorithm>
#include <cmath>

#include "engine/Owindow.h"
#include "graphics/Obitmap.h"
#include "graphics/Oclip.h"
#include "graphics/Otext.h"

namespace {

constexpr uint8_t CentredVertically = OGraph::AlignTop | OGraph::AlignBottom;

std::string Fitted(const std::string& text) {
  return text.substr(0, static_cast<size_t>(OEdit::MaxLength));
}

}  // namespace

OEdit::OEdit(const std::string& text, const std::string& clipFile, int normalFrame, int hoverFrame,
             int pressedFrame, bool focusable)
    : OButton(Fitted(text), clipFile, normalFrame, hoverFrame, pressedFrame, focusable) {
  if (OText* caption = CaptionText()) {
    caption->AlignFlags = CentredVertically;
    caption->MoveTo(0, 0, 0);
  }
  CaretPosition = 0;
  CaretDirty = true;
  Selecting = 0;
  BuildCaret();
}

void OEdit::BuildCaret() {
  if (!IsLive(Caption)) return;
  auto* caret = new OClip;
  caret->FrameRate = CaretFrameRate;
  caret->AlignFlags = CentredVertically;
  const int height = static_cast<int>(Caption->Size.H - 2);
  AddCaretFrames(caret, height, CaretKeyBuilt);
  caret->SetSize(CaretWidth, height, 0);
  caret->MoveTo(0, 0, 0);
  caret->SetVisible(false);
  Caption->AddChild(caret);
}

// Frame 0 is a black bar keyed on another colour, so it shows; frame 1 the same bar keyed on
// black, so nothing shows. Stepping between them blinks the caret.
void OEdit::AddCaretFrames(OClip* caret, int height, uint32_t keyColour) {
  auto* bar = new OBitmap;
  bar->CreateBlank(CaretWidth, std::max(height, 0), 24, 0x000000);
  bar->KeyColour = keyColour;
  OBitmap* gap = bar->Clone();
  gap->KeyColour = 0x000000;
  caret->AddChild(bar);
  caret->AddChild(gap);
}

OClip* OEdit::Caret() const {
  if (!IsLive(Caption) || Caption->Children.size() < 2) return nullptr;
  OGraph* second = Caption->Children[1];
  return IsLive(second) ? dynamic_cast<OClip*>(second) : nullptr;
}

OEdit* OEdit::Clone() {
  auto* copy = new OEdit("", "", 0, 0, 0, true);
  CopyControlInto(copy);
  copy->TakeMembers();
  copy->CaretPosition = CaretPosition;
  return copy;
}

void OEdit::SetWindow(OWindow* window) {
  OButton::SetWindow(window);
  if ((State & Dying) != 0) return;
  ResizeCaret();
  SetCaret(CaretPosition);
}

void OEdit::SetText(const std::string& text) {
  OButton::SetText(Fitted(text));
  SetCaret(static_cast<int>(Text().size()));
}

void OEdit::SetFont(const FontDesc& font) {
  OButton::SetFont(font);
  ResizeCaret();
  SetCaret(CaretPosition);
}

void OEdit::UpdateState() {
  if (!CaretDirty && (ControlState == LastState || Window == nullptr)) return;
  CaretDirty = false;
  if (OClip* caret = Caret()) {
    if ((ControlState & StateFocus) != 0) {
      caret->SetFrame(0, true);
      caret->SetVisible(true);
    } else {
      caret->SetVisible(false);
    }
  }
  OButton::UpdateState();
}

void OEdit::ResizeCaret() {
  if ((State & Dying) != 0 || Children.size() < 4 || Caret() == nullptr) return;
  OText* text = CaptionText();
  OClip* caret = Caret();
  if (text == nullptr || text->Size.W < 1 || text->Size.H < 1) return;
  const int a = static_cast<int>(std::min(text->Size.H, Caption->Size.H));
  if (a == caret->Size.H) return;
  caret->Release();
  AddCaretFrames(caret, a, CaretKeyRebuilt);
  caret->SetFrame(0, true);
  caret->SetSize(CaretWidth, a, 0);
}

std::string OEdit::Text() const {
  const OText* text = CaptionText();
  return text != nullptr ? text->Text : std::string();
}

void OEdit::GetSelection(int& lo, int& hi) const {
  lo = hi = 0;
  if (const OText* text = CaptionText()) text->GetSelection(lo, hi);
}

void OEdit::MoveCaretTo(double x) {
  if (OClip* caret = Caret()) caret->MoveTo(x, caret->Offset.Y, caret->Offset.Z);
}

void OEdit::SetCaret(int n) {
  const OText* text = CaptionText();
  if (text != nullptr && !text->Text.empty()) {
    UpdateSelection(std::clamp(n, 0, static_cast<int>(text->Text.size())));
  }
  PlaceCaret(n);
}

void OEdit::PlaceCaret(int n) {
  OText* text = CaptionText();
  OClip* caret = Caret();
  if (text == nullptr || caret == nullptr) return;
  if (text->Text.empty()) {
    // Nothing left to show: the next text starts at the field's left edge again.
    CaretPosition = 0;
    caret->MoveTo(0, 0, 0);
    text->MoveTo(0, text->Offset.Y, text->Offset.Z);
    return;
  }
  n = std::clamp(n, 0, static_cast<int>(text->Text.size()));
  const plat::Rect bounds = text->CharBounds(n);
  const double L = bounds.left;
  const double R = bounds.right;
  const double ox = text->Offset.X;
  const double room = Caption->Size.W - caret->Size.W;
  if (ox + L < 0) {
    // Left of the field: scroll right by the three characters before the caret, and at least
    // far enough to bring the caret back in.
    const double L3 = n - ScrollStep < 0 ? 0 : text->CharBounds(n - ScrollStep).left;
    double s = L3 < L ? L - L3 : -(L + ox);
    s = std::trunc(std::max(s, -(L + ox)));
    MoveCaretTo(L + ox + s);
    text->MoveBy(s, 0, 0);
  } else if (room > ox + R) {
    MoveCaretTo(ox + L);
  } else {
    // Right of the field: scroll left by the three characters after the caret, and at least
    // far enough to bring the caret back in.
    const double R3 = text->CharBounds(n + ScrollStep).right;
    double s = R3 - R > 0 ? R3 - R : R + ox - room;
    s = std::trunc(std::max(s, R + ox - room));
    MoveCaretTo(ox + L - s);
    text->MoveBy(-s, 0, 0);
  }
  CaretPosition = n;
  CaretDirty = true;
}
