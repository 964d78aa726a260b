#pragma once
// ParagraphLayout: lays text out as word-wrapped paragraphs in a window, one text object per
// word. Short-lived: a screen makes one while it builds its scene; the words belong to the
// window.

#include <cstdint>
#include <string_view>
#include <vector>

#include "graphics/Otext.h"

class OWindow;

class ParagraphLayout {
 public:
  static constexpr int AlignLeft = 1;
  static constexpr int AlignCentre = 3;
  // Any other alignment value aligns right.

  // Cursor at (0, 0), margins 0 and the window's width, bottom its height.
  explicit ParagraphLayout(OWindow& window);

  // Sets both margins and puts the cursor at the left one.
  void SetMargins(int32_t left, int32_t right);
  // Adds one paragraph with the current font and alignment; the cursor ends at the left margin
  // below its last line. An empty text adds nothing.
  void AddParagraph(std::string_view text);

  // Splits a text into the words the layout places: every white-space character ends a word
  // (so a run of spaces leaves words of a single space), and each word gets one space appended.
  static std::vector<std::string> SplitWords(std::string_view text);

  // ---- Fields, in declared order ---------------------------------------------------------
  int32_t cursorX = 0;
  int32_t cursorY = 0;
  int32_t leftMargin = 0;
  int32_t rightMargin = 0;
  int32_t top = 0;
  int32_t bottom = 0;
  FontDesc font{"Arial", 18, 0, 0};
  int alignment = AlignLeft;
  OWindow* window = nullptr;

 private:
  OText* MakeWord(const std::string& word);
  // Moves the words of the line right by the alignment's share of the free space.
  void FinishLine(const std::vector<OText*>& line) const;
};
