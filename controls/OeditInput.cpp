// OEdit: keys, characters, mouse selection and the clipboard.

#include <algorithm>

#include "controls/Oedit.h"
#include "engine/Owindow.h"
#include "engine/platform/Platform.h"
#include "graphics/Otext.h"

namespace {

bool KeyHeld(int vk) {
  // The high bit is set while the key is down at the moment of the call.
  return (plat::GetAsyncKeyState(vk) & 0x8000) != 0;
}

}  // namespace

void OEdit::UpdateSelection(int n) {
  OText* text = CaptionText();
  if (text == nullptr) return;
  const bool shift = KeyHeld(plat::VK_SHIFT);
  const bool arrows = KeyHeld(plat::VK_LEFT) || KeyHeld(plat::VK_RIGHT);
  const bool shiftArrow = arrows && shift;
  const bool button = KeyHeld(plat::VK_LBUTTON);
  int lo = 0, hi = 0;
  text->GetSelection(lo, hi);
  // Arrows without Shift drop the selection; with neither Shift-arrow nor the button held,
  // selecting stops but the selection stays; a selection in progress moves an end toward n;
  // otherwise a new one starts.
  if (arrows && !shift) {
    ClearSelection();
  } else if (!shiftArrow && !button) {
    Selecting = 0;
  } else if (Selecting == SelectingMouse || Selecting == SelectingKeys) {
    if (n >= hi) {
      text->SetSelection(lo, n);
    } else {
      text->SetSelection(n, hi);
    }
  } else {
    // A key selection is anchored at CaretPosition, still the old caret since SetCaret calls this
    // before placing it: caret at 4 with Shift+Right gives 4..5, and another Shift+Right, n = 6 at
    // or past hi, gives 4..6.
    text->SetSelection(shiftArrow ? CaretPosition : n, n);
    Selecting = shiftArrow ? SelectingKeys : SelectingMouse;
  }
}

void OEdit::ClearSelection() {
  if (OText* text = CaptionText()) text->SetSelection(0, 0);
  Selecting = 0;
}

void OEdit::PutText(const std::string& text) {
  if (OText* caption = CaptionText()) caption->SetText(text);
}

void OEdit::DeleteSelection() {
  int lo = 0, hi = 0;
  GetSelection(lo, hi);
  // The selection is cleared first, even when its bounds turn out empty and nothing is deleted.
  ClearSelection();
  std::string text = Text();
  hi = std::min(hi, static_cast<int>(text.size()));
  if (lo < 0 || lo >= hi) return;
  text.erase(static_cast<size_t>(lo), static_cast<size_t>(hi - lo));
  // With the caret at 7 and a selection 2..5 the caret goes back by 3 to 4; a caret at 3, inside
  // the selection, goes back by 1 to 2, the selection's start.
  PutText(text);
  // Characters before the caret that went take the caret back with them. The selection is gone
  // as a whole, so a held button or Shift cannot start a new one part way.
  PlaceCaret(CaretPosition - std::clamp(CaretPosition - lo, 0, hi - lo));
}

void OEdit::DeleteChar(int i) {
  int lo = 0, hi = 0;
  GetSelection(lo, hi);
  if (lo != hi) {
    DeleteSelection();
    return;
  }
  std::string text = Text();
  if (i < 0 || i >= static_cast<int>(text.size())) return;
  text.erase(static_cast<size_t>(i), 1);
  PutText(text);
  // Backspace deletes before the caret and moves it back one; Delete removes the character at the
  // caret, which stays.
  SetCaret(i < CaretPosition ? CaretPosition - 1 : CaretPosition);
}

void OEdit::InsertAtCaret(std::string inserted) {
  std::string text = Text();
  // Room is what remains of MaxLength: with 250 characters in the field a 10-character paste keeps
  // its first 5, and a full field inserts nothing.
  const size_t room = static_cast<size_t>(MaxLength) - std::min(text.size(), size_t{MaxLength});
  if (inserted.size() > room) inserted.resize(room);
  if (inserted.empty()) return;
  const size_t at = std::min(static_cast<size_t>(std::max(CaretPosition, 0)), text.size());
  text.insert(at, inserted);
  PutText(text);
  SetCaret(static_cast<int>(at + inserted.size()));
}

int OEdit::CharUnder(int x) const {
  const OText* text = CaptionText();
  if (text == nullptr || !IsLive(Caption)) return 0;
  // x is relative to the control, so the caption's offset and the text's scroll offset are taken
  // off to reach a position within the text.
  return text->CharAt(static_cast<int>(x - Caption->Offset.X - text->Offset.X));
}

void OEdit::OnKeyDown(int key, int x, int y) {
  const int length = static_cast<int>(Text().size());
  switch (key) {
    case plat::VK_LBUTTON:
      // The click drops any old selection; with the button held, UpdateSelection then starts a
      // mouse selection anchored at the clicked character, which OnMouseMove extends.
      ClearSelection();
      SetCaret(CharUnder(x));
      break;
    case plat::VK_BACK:
      DeleteChar(CaretPosition - 1);
      break;
    case plat::VK_END:
      SetCaret(length);
      break;
    case plat::VK_HOME:
      SetCaret(0);
      break;
    case plat::VK_LEFT:
      SetCaret(CaretPosition - 1);
      break;
    case plat::VK_RIGHT:
      SetCaret(CaretPosition + 1);
      break;
    case plat::VK_DELETE:
      DeleteChar(CaretPosition);
      break;
    default:
      break;
  }
  OButton::OnKeyDown(key, x, y);
}

void OEdit::OnKeyUp(int key, int x, int y) {
  if (key == plat::VK_LBUTTON) Selecting = 0;
  OButton::OnKeyUp(key, x, y);
}

void OEdit::OnMouseMove(int x, int y) {
  if (Selecting == SelectingMouse) SetCaret(CharUnder(x));
  OButton::OnMouseMove(x, y);
}

void OEdit::OnChar(char ch) {
  // Compared as a byte: Latin-1 letters above 127 are text too.
  if (static_cast<unsigned char>(ch) < 32) return;
  DeleteSelection();
  InsertAtCaret(std::string(1, ch));
  // CaretDirty makes UpdateState show the caret again from its first frame even when the state
  // word has not changed.
  CaretDirty = true;
  UpdateState();
}

bool OEdit::CopySelection() {
  int lo = 0, hi = 0;
  GetSelection(lo, hi);
  if (lo == hi || lo < 0 || Window == nullptr) return false;
  const std::string text = Text();
  const int end = std::min(hi, static_cast<int>(text.size()));
  if (end <= lo) return false;
  return plat::SetClipboardText(
      text.substr(static_cast<size_t>(lo), static_cast<size_t>(end - lo)));
}

void OEdit::Copy() {
  CopySelection();
}

void OEdit::Cut() {
  // The text is deleted only when the clipboard took it.
  if (CopySelection()) DeleteSelection();
}

void OEdit::Paste() {
  std::string pasted = plat::GetClipboardText();
  // The clipboard's text ends at its first zero byte.
  pasted.resize(std::min(pasted.size(), pasted.find('\0')));
  if (pasted.empty()) return;
  DeleteSelection();
  InsertAtCaret(pasted);
}
