/*
 * Lays out text as word objects in a window, wrapping them between margins. AddParagraph splits
 * the text into words, makes one text object per word and places it at the cursor. A word that
 * would pass the right margin starts a new line, and FinishLine shifts each finished line for the
 * alignment. The cursor carries over between paragraphs, and each paragraph starts on a new line.
 */
#include "app/screens/Paragraphlayout.h"

#include <cctype>
#include <string>

#include "engine/Owindow.h"

ParagraphLayout::ParagraphLayout(OWindow& target)
    : rightMargin(static_cast<int32_t>(target.LogicalWidth)),
      bottom(static_cast<int32_t>(target.LogicalHeight)),
      window(&target) {}

void ParagraphLayout::SetMargins(int32_t left, int32_t right) {
  leftMargin = left;
  rightMargin = right;
  cursorX = left;
}

std::vector<std::string> ParagraphLayout::SplitWords(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (const char ch : text) {
    if (std::isspace(static_cast<unsigned char>(ch)) != 0) {
      // Each whitespace character ends a word, so two spaces in a row give an extra word of a
      // single space. Every word keeps one trailing space as its gap.
      words.push_back(word + ' ');
      word.clear();
    } else {
      word += ch;
    }
  }
  if (!word.empty()) words.push_back(word + ' ');
  return words;
}

OText* ParagraphLayout::MakeWord(const std::string& word) {
  auto* text = new OText(word);
  text->SetFontDesc(font);
  window->AddObject(text);
  return text;
}

void ParagraphLayout::AddParagraph(std::string_view text) {
  if (text.empty()) return;
  std::vector<OText*> line;
  int32_t wordHeight = 0;
  for (const std::string& word : SplitWords(text)) {
    OText* placed = MakeWord(word);
    const auto width = static_cast<int32_t>(placed->Size.W);
    wordHeight = static_cast<int32_t>(placed->Size.H);
    if (cursorX + width > rightMargin) {
      FinishLine(line);
      line.clear();
      cursorX = leftMargin;
      cursorY += wordHeight;
    }
    placed->MoveTo(cursorX, cursorY, 0);
    cursorX += width;
    line.push_back(placed);
  }
  FinishLine(line);
  cursorX = leftMargin;
  // The line advance uses the height of the last word made.
  cursorY += wordHeight;
}

void ParagraphLayout::FinishLine(const std::vector<OText*>& line) const {
  // free is measured from the cursor, just past the last word's trailing space. With margin 300
  // and cursor 260, right alignment moves the words 40 and centring moves them 20.
  const int32_t free = rightMargin - cursorX;
  int32_t offset = free;
  if (alignment == AlignLeft) {
    offset = 0;
  } else if (alignment == AlignCentre) {
    offset = free / 2;  // toward zero, as integer division rounds
  }
  if (offset == 0) return;
  for (OText* word : line) word->MoveBy(offset, 0, 0);
}
