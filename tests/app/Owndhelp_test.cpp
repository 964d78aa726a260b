#include "app/screens/Owndhelp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "app/AppSettings.h"
#include "app/Version.h"
#include "app/screens/Openers.h"
#include "graphics/Oclip.h"
#include "graphics/Otext.h"

namespace {

class Help : public ScreenTest {
 protected:
  // The words of the help text (every text object but the version), in order.
  static std::vector<OText*> Words(OWindow* window) {
    // Keeps the window's object order, so index 0 is the title and the last two entries are the
    // closing line.
    std::vector<OText*> words;
    for (OGraph* object : window->Objects) {
      auto* text = dynamic_cast<OText*>(object);
      if (text != nullptr && text->GetText() != kVersionText) words.push_back(text);
    }
    return words;
  }
  static OText* Version(OWindow* window) {
    for (OGraph* object : window->Objects) {
      auto* text = dynamic_cast<OText*>(object);
      if (text != nullptr && text->GetText() == kVersionText) return text;
    }
    return nullptr;
  }
  static FontDesc HelpFont(int height, int weight) {
    // Only the height and weight vary between the expected fonts; the face and the last field are
    // the same in each.
    return FontDesc{"Arial", height, weight, 12202289};
  }
};

TEST_F(Help, HasItsVersionHeadingAndTwoButtons) {
  StandInGame* game = OpenGame();
  OWndHelp* help = OpenHelp(game);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->LogicalWidth, 600);
  EXPECT_EQ(help->LogicalHeight, 500);
  OText* version = Version(help);
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->Position.X, 560);
  EXPECT_EQ(version->Position.Y, 480);
  EXPECT_EQ(version->Position.Z, -1);
  EXPECT_EQ(version->Font.Height, 12);

  OClip* heading = nullptr;
  for (OGraph* object : help->Objects) {
    if (object->Source == CommonClips[2]) heading = dynamic_cast<OClip*>(object);
  }
  ASSERT_NE(heading, nullptr);
  // The heading is found by its source being CommonClips[2], and it must be centred across the
  // 600-pixel width.
  EXPECT_EQ(heading->Position.X, static_cast<int>((600 - heading->Size.W) / 2));
  EXPECT_EQ(heading->Position.Y, 12);
  EXPECT_TRUE(heading->Visible);

  OButton* close = ButtonTagged(help, 14);
  OButton* more = ButtonTagged(help, 13);
  ASSERT_NE(close, nullptr);
  ASSERT_NE(more, nullptr);
  EXPECT_EQ(close->Source, ButtonPrototypes[12]);
  EXPECT_EQ(close->Position.X, 415);
  EXPECT_EQ(close->Position.Y, 384);
  EXPECT_EQ(more->Source, ButtonPrototypes[3]);
  EXPECT_EQ(more->Position.X, 336);
  EXPECT_EQ(more->Position.Y, 415);
}

TEST_F(Help, LaysTheRulesOutAsParagraphsBetweenTheMargins) {
  StandInGame* game = OpenGame();
  OWndHelp* help = OpenHelp(game);
  ASSERT_NE(help, nullptr);
  const std::vector<OText*> words = Words(help);
  ASSERT_GT(words.size(), 100u);

  // The title: one centred word between the margins 20 and 570, at y 70.
  const FontDesc title = HelpFont(24, 1000);
  const int titleWidth = OText::TextWidthOf(help, "Morvane ", title);
  const int titleHeight = OText::TextHeightOf(help, "Morvane ", title);
  EXPECT_EQ(words[0]->GetText(), "Morvane ");
  EXPECT_EQ(words[0]->Font, title);
  // The margins 20 and 570 leave a 550-pixel line, so a centred word starts at 20 plus half of the
  // unused width.
  EXPECT_EQ(words[0]->Position.X, 20 + (550 - titleWidth) / 2);
  EXPECT_EQ(words[0]->Position.Y, 70);

  // The first rule paragraph: 10 pixels lower, indented by six space-wide words.
  const FontDesc body = HelpFont(17, 500);
  const int space = OText::TextWidthOf(help, " ", body);
  // The paragraph starts below the title's measured height, plus a gap of 10 pixels.
  const int top = 70 + titleHeight + 10;
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(words[i]->GetText(), " ");
    // Each indent word is one space, placed one space width after the last one, so "Guide " lands
    // at 20 + 6 * space.
    EXPECT_EQ(words[i]->Position.X, 20 + (i - 1) * space);
    EXPECT_EQ(words[i]->Position.Y, top);
  }
  EXPECT_EQ(words[7]->GetText(), "Guide ");
  EXPECT_EQ(words[7]->Position.X, 20 + 6 * space);
  EXPECT_EQ(words[7]->Font, body);

  // Every word lies within the margins.
  for (const OText* word : words) {
    EXPECT_GE(word->Position.X, 20) << word->GetText();
    EXPECT_LE(word->Position.X + word->Size.W, 570) << word->GetText();
  }
  // The closing line is centred under the rules.
  const OText* fun = words.back();
  const OText* have = words[words.size() - 2];
  EXPECT_EQ(have->GetText(), "HAVE ");
  EXPECT_EQ(fun->GetText(), "FUN! ");
  const FontDesc last = HelpFont(22, 500);
  const int free =
      550 - OText::TextWidthOf(help, "HAVE ", last) - OText::TextWidthOf(help, "FUN! ", last);
  EXPECT_EQ(have->Position.X, 20 + free / 2);
  // At least five 17-pixel body lines separate the first paragraph from the closing line.
  EXPECT_GT(have->Position.Y, words[7]->Position.Y + 5 * 17);
}

TEST_F(Help, CloseLiftsTheGamesPauseMoreGamesOpensTheCatalogue) {
  StandInGame* game = OpenGame();
  OWndHelp* help = OpenHelp(game);
  ASSERT_NE(help, nullptr);
  // MORE GAMES is clicked first: it must neither close the window nor lift the pause.
  ClickControl(help, ButtonTagged(help, 13));
  EXPECT_TRUE(IsOpen(help));
  ASSERT_EQ(headless::UrlsOpened().size(), 1u);
  EXPECT_EQ(headless::UrlsOpened()[0], settings::MakerPages().catalogue);
  EXPECT_TRUE(game->PauseMode);

  ClickControl(help, ButtonTagged(help, 14));
  EXPECT_FALSE(IsOpen(help));
  EXPECT_FALSE(game->PauseMode);
  EXPECT_TRUE(plat::IsWindowEnabled(game->Handle));
  // The count is still one, so closing opened no page.
  EXPECT_EQ(headless::UrlsOpened().size(), 1u);
}

}  // namespace
