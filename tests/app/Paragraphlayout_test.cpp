/*
 * Tests ParagraphLayout, which splits a paragraph into words and places each word as an OText in a
 * window, wrapping between a left and a right margin and aligning each line left, centred or
 * against the right margin. SplitWords is checked on its own. The Paragraphs fixture opens a fresh
 * 600 by 500 window, which the layout's default margins and bottom must match, and measures words
 * with the same OText width and height functions that the expected positions are built from.
 */
#include "app/screens/Paragraphlayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineGlobals.h"
#include "engine/Owindow.h"
#include "engine/platform/headless/Headless.h"
#include "graphics/Otext.h"
#include "support/EngineReset.h"

namespace {

using Words = std::vector<std::string>;

TEST(ParagraphWords, EveryWhiteSpaceEndsAWordAndEachWordGetsOneSpace) {
  struct Case {
    const char* text;
    Words words;
  };
  // A trailing space adds no word, each further whitespace character in a run adds a " " word, and
  // tabs and newlines split like spaces.
  const Case cases[] = {
      {"", {}},
      {"one", {"one "}},
      {"a  b", {"a ", " ", "b "}},
      {"a   b", {"a ", " ", " ", "b "}},
      {"   Go", {" ", " ", " ", "Go "}},
      {"end ", {"end "}},
      {"x\ty\nz", {"x ", "y ", "z "}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParagraphLayout::SplitWords(c.text), c.words) << c.text;
}

class Paragraphs : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::FreshEngine();
    // The 600 by 500 window is what rightMargin 600 and bottom 500 are checked against.
    testsupport::SetNextWindow(600, 500, 0x00FFFFFF);
    window = new OWindow(nullptr);
    window->Open();
  }
  void TearDown() override { testsupport::CloseAllWindows(); }

  // The words the layout put into the window, in order.
  std::vector<OText*> Placed() const {
    std::vector<OText*> words;
    // Objects keeps the order in which the layout added them, so the list reads the placed words
    // in reading order.
    for (OGraph* object : window->Objects) {
      if (auto* text = dynamic_cast<OText*>(object)) words.push_back(text);
    }
    return words;
  }
  int Width(const std::string& word, const FontDesc& font) const {
    return OText::TextWidthOf(window, word, font);
  }
  int Height(const FontDesc& font) const { return OText::TextHeightOf(window, "W", font); }

  OWindow* window = nullptr;
};

TEST_F(Paragraphs, StartsAtTheTopLeftWithTheWholeWidthAndArial18) {
  ParagraphLayout layout(*window);
  EXPECT_EQ(layout.cursorX, 0);
  EXPECT_EQ(layout.cursorY, 0);
  EXPECT_EQ(layout.leftMargin, 0);
  EXPECT_EQ(layout.rightMargin, 600);
  EXPECT_EQ(layout.bottom, 500);
  EXPECT_EQ(layout.font.Face, "Arial");
  EXPECT_EQ(layout.font.Height, 18);
  EXPECT_EQ(layout.font.Weight, 0);
  EXPECT_EQ(layout.alignment, ParagraphLayout::AlignLeft);
  // SetMargins also moves cursorX to the new left margin, and an empty paragraph places nothing
  // and leaves cursorY where it was.
  layout.SetMargins(20, 570);
  EXPECT_EQ(layout.cursorX, 20);
  layout.AddParagraph("");
  EXPECT_TRUE(Placed().empty());
  EXPECT_EQ(layout.cursorY, 0);
}

TEST_F(Paragraphs, CentredLineMovesByHalfTheFreeSpace) {
  ParagraphLayout layout(*window);
  layout.SetMargins(20, 570);
  layout.cursorY = 70;
  layout.font.Height = 24;
  layout.font.Weight = 1000;
  layout.alignment = ParagraphLayout::AlignCentre;
  layout.AddParagraph("HAVE FUN!");
  const std::vector<OText*> words = Placed();
  ASSERT_EQ(words.size(), 2u);
  const int have = Width("HAVE ", layout.font);
  const int fun = Width("FUN! ", layout.font);
  // The free space is 570 - 20 = 550 minus both words' widths, including their trailing spaces;
  // half of it, cut by integer division, shifts the line.
  const int shift = (550 - have - fun) / 2;
  EXPECT_EQ(words[0]->Position.X, 20 + shift);
  EXPECT_EQ(words[1]->Position.X, 20 + have + shift);
  EXPECT_EQ(words[0]->Position.Y, 70);
  EXPECT_EQ(words[1]->Position.Y, 70);
  // After the paragraph the cursor is back at the left margin, one text height lower.
  EXPECT_EQ(layout.cursorX, 20);
  EXPECT_EQ(layout.cursorY, 70 + Height(layout.font));
}

TEST_F(Paragraphs, LeadingSpacesIndentTheFirstLine) {
  ParagraphLayout layout(*window);
  layout.SetMargins(20, 570);
  layout.font.Height = 17;
  // Six leading spaces give six " " words, one space wide each, then "Guide " and "the ", eight
  // words in all.
  layout.AddParagraph("      Guide the");
  const std::vector<OText*> words = Placed();
  ASSERT_EQ(words.size(), 8u);
  const int space = Width(" ", layout.font);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(words[i]->GetText(), " ");
    EXPECT_EQ(words[i]->Position.X, 20 + i * space) << i;
  }
  EXPECT_EQ(words[6]->GetText(), "Guide ");
  EXPECT_EQ(words[6]->Position.X, 20 + 6 * space);
}

TEST_F(Paragraphs, AWordThatJustFitsStaysAndOnePixelLessWraps) {
  const std::string text = "alpha beta gamma";
  FontDesc font{"Arial", 18, 0, 0};
  const int alpha = Width("alpha ", font);
  const int beta = Width("beta ", font);
  // With spare 0 the line is exactly as wide as "alpha beta ", so both stay on the first line; one
  // pixel less moves "beta" down and the paragraph takes three lines instead of two.
  for (const int spare : {0, -1}) {
    SCOPED_TRACE(spare);
    // Both passes draw into the same window, so the words of the first pass are counted and then
    // dropped.
    const size_t before = Placed().size();
    ParagraphLayout layout(*window);
    layout.SetMargins(10, 10 + alpha + beta + spare);
    layout.AddParagraph(text);
    std::vector<OText*> words = Placed();
    ASSERT_EQ(words.size(), before + 3);
    words.erase(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(before));
    const int h = Height(font);
    EXPECT_EQ(words[0]->Position.Y, 0);
    EXPECT_EQ(words[1]->Position.Y, spare == 0 ? 0 : h);
    EXPECT_EQ(words[1]->Position.X, spare == 0 ? 10 + alpha : 10);
    EXPECT_EQ(words[2]->Position.Y, spare == 0 ? h : 2 * h);
    EXPECT_EQ(layout.cursorY, spare == 0 ? 2 * h : 3 * h);
  }
}

TEST_F(Paragraphs, AWordWiderThanTheLineLeavesTheFirstLineEmptyAndRunsPastTheMargin) {
  ParagraphLayout layout(*window);
  layout.SetMargins(20, 60);
  layout.cursorY = 100;
  layout.alignment = ParagraphLayout::AlignCentre;
  layout.AddParagraph("Unbreakable ok");
  const std::vector<OText*> words = Placed();
  ASSERT_EQ(words.size(), 2u);
  const int h = Height(layout.font);
  const int wide = Width("Unbreakable ", layout.font);
  const int ok = Width("ok ", layout.font);
  // The 60 - 20 = 40 pixel line is narrower than the word, so the first line stays empty and the
  // word is placed on the next.
  ASSERT_GT(wide, 40);
  // The over-wide line is centred on a negative free space: it moves left, rounded to zero.
  EXPECT_EQ(words[0]->Position.X, 20 + (40 - wide) / 2);
  EXPECT_EQ(words[0]->Position.Y, 100 + h);
  EXPECT_EQ(words[1]->Position.X, 20 + (40 - ok) / 2);
  EXPECT_EQ(words[1]->Position.Y, 100 + 2 * h);
  // Three line heights: the empty first line, the wide word and "ok".
  EXPECT_EQ(layout.cursorY, 100 + 3 * h);
}

TEST_F(Paragraphs, AnyOtherAlignmentPutsTheLineAgainstTheRightMargin) {
  ParagraphLayout layout(*window);
  layout.SetMargins(0, 300);
  // Alignment 2 is neither AlignLeft nor AlignCentre, so the line ends at the right margin,
  // trailing space included.
  layout.alignment = 2;
  layout.AddParagraph("right");
  const std::vector<OText*> words = Placed();
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0]->Position.X, 300 - Width("right ", layout.font));
}

}  // namespace
