#pragma once
// OEdit: the one-line text field. A push button whose caption is the edited text, with a
// blinking caret, a selection drawn by the text object, scrolling by three characters when the
// caret would leave the field, mouse and Shift-arrow selection, and clipboard copy, cut and
// paste of single-byte text.

#include <cstdint>
#include <string>

#include "controls/Obutton.h"

class OEdit : public OButton {
 public:
  // The field holds at most this many characters, however they arrive.
  static constexpr int MaxLength = 255;
  // Characters the text scrolls by when the caret would leave the field.
  static constexpr int ScrollStep = 3;
  static constexpr double CaretWidth = 2;
  static constexpr int CaretFrameRate = 2;
  // Key colours of the caret's shown frame: any colour but black, so the black bar shows.
  static constexpr uint32_t CaretKeyBuilt = 111111;
  static constexpr uint32_t CaretKeyRebuilt = 1111111;

  // Values of Selecting.
  static constexpr uint32_t SelectingMouse = 1;
  static constexpr uint32_t SelectingKeys = 2;

  OEdit(const std::string& text, const std::string& clipFile, int normalFrame, int hoverFrame,
        int pressedFrame, bool focusable);

 protected:
  ~OEdit() override = default;

 public:
  void SetWindow(OWindow* window) override;
  OEdit* Clone() override;
  void SetText(const std::string& text) override;
  void SetFont(const FontDesc& font) override;
  void UpdateState() override;
  void Copy() override;
  void Cut() override;
  void Paste() override;
  void OnMouseMove(int x, int y) override;
  void OnKeyDown(int key, int x, int y) override;
  void OnKeyUp(int key, int x, int y) override;
  void OnChar(char ch) override;

  // ---- Non-virtual operations ------------------------------------------------------------
  // Moves the caret to character n (limited to the text), scrolling the text when the caret
  // would leave the field; the selection follows the live mouse and Shift-arrow keys.
  void SetCaret(int n);
  void ClearSelection();
  // Deletes the selected characters in one step and places the caret where they were.
  void DeleteSelection();
  // Deletes character i, or the selection when there is one.
  void DeleteChar(int i);
  // Makes the caret as high as the text, within the caption group.
  void ResizeCaret();
  void UpdateSelection(int n);

  // The edited text (empty without a caption).
  std::string Text() const;
  // The ordered selection.
  void GetSelection(int& lo, int& hi) const;

  // ---- Fields, in declared order ---------------------------------------------------------
  int32_t CaretPosition = 0;
  bool CaretDirty = true;
  uint32_t Selecting = 0;

 private:
  // The caret: the second member of the caption group, or null.
  OClip* Caret() const;
  void BuildCaret();
  static void AddCaretFrames(OClip* caret, int height, uint32_t keyColour);
  void MoveCaretTo(double x);
  // SetCaret without touching the selection.
  void PlaceCaret(int n);
  // Puts `text` into the caption without moving the caret.
  void PutText(const std::string& text);
  // Inserts at the caret as much of `text` as the field has room for; the caret follows.
  void InsertAtCaret(std::string text);
  // Copies the selected characters that exist; true when they reached the clipboard.
  bool CopySelection();
  // The character under x (relative to the field).
  int CharUnder(int x) const;
};
