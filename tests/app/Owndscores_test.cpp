/*
 * Tests the high-score list window for one game and skill category: which records it shows and
 * how, when its Submit and Clear buttons appear, what Submit sends and how closing the list lifts
 * the game's pause. Each test seeds the table through the ScoresWindow fixture, opens an Expert
 * game and the list over it, and reads the row texts and buttons. Records of another skill or
 * another game in the same table must not appear.
 */
#include "app/screens/Owndscores.h"

#include <gtest/gtest.h>

#include <string>

#include "ScoreDecoder.h"
#include "ScoresFixture.h"
#include "ScreenPicture.h"
#include "app/screens/Openers.h"
#include "controls/Obutton.h"
#include "game/Aballstr.h"
#include "graphics/Otext.h"

namespace {

TEST_F(ScoresWindow, ListsTheCategoryBestFirstWithNamesCutAndScoresEndingAtTheirColumn) {
  Seed(kDeuce, kExpert, 345, "Bartholomew Longname");
  Seed(kDeuce, kExpert, 1200, "Anna");
  Seed(kDeuce, 2, 99999, "Master player");   // another category
  Seed(4, kExpert, 88888, "Column player");  // another game
  StandInGame* game = OpenExpertGame();
  OWndScores* scores = OpenList(game);
  EXPECT_EQ(scores->LogicalWidth, 336);
  EXPECT_EQ(scores->LogicalHeight, 540);
  EXPECT_EQ(scores->Title.text, "Expert");

  // Ten rows, best first, with names cut to 13 characters: "Bartholomew Longname" shows as
  // "Bartholomew L"; rows without a record keep an empty name.
  EXPECT_EQ(Names(scores),
            (std::vector<std::string>{"Anna", "Bartholomew L", "", "", "", "", "", "", "", ""}));
  OText* second = scores->ScoreTexts[1];
  // Scores are right-aligned in eight characters: five spaces before "345".
  EXPECT_EQ(second->GetText(), "     345");
  EXPECT_TRUE(second->Visible);
  // The score's right edge, not its left, is fixed at ScoreRight, so scores of any length end in
  // one column.
  EXPECT_EQ(second->Position.X + second->Size.W, OWndScores::ScoreRight);
  // The second row's top is 112 + 31 + 3 = 146.
  EXPECT_EQ(second->Position.Y, 112 + 31 + 3);
  EXPECT_EQ(second->Position.Z, -2);
  EXPECT_EQ(scores->NameTexts[1]->Position.X, 22);
  EXPECT_EQ(scores->NameTexts[1]->Font.Face, "Courier New");
  EXPECT_EQ(scores->NameTexts[1]->Font.Height, 25);
  EXPECT_EQ(scores->NameTexts[1]->Font.Colour, 12202289u);
  EXPECT_FALSE(scores->ScoreTexts[2]->Visible) << "rows without a record stay hidden";
  EXPECT_TRUE(scores->SubmitButton->Visible);
  EXPECT_TRUE(scores->ClearButton->Visible);
}

TEST_F(ScoresWindow, ShowsOnlyTheTenBest) {
  // Twelve records of 10 to 120: the list starts with P12 (120) and its tenth row is P3 (30), so
  // P1 and P2 are left out.
  for (int i = 1; i <= 12; ++i) Seed(kDeuce, kExpert, i * 10, "P" + std::to_string(i));
  OWndScores* scores = OpenList(OpenExpertGame());
  EXPECT_EQ(scores->NameTexts[0]->GetText(), "P12");
  EXPECT_EQ(scores->NameTexts[9]->GetText(), "P3");
  EXPECT_EQ(scores->ScoreTexts[9]->GetText(), "      30");
}

struct EmptyTable {
  const char* what;
  bool damaged;
};

class EmptyLists : public ScoresWindow, public ::testing::WithParamInterface<EmptyTable> {};

// A damaged table and a category without records both leave Submit, Clear and every score text
// hidden.
TEST_P(EmptyLists, HideSubmitAndClear) {
  if (GetParam().damaged) {
    std::ofstream(Table(), std::ios::binary) << "damaged table bytes";
  } else {
    Seed(kDeuce, 0, 500, "Novice only");  // the file exists, the category is empty
  }
  // Output printed while the damaged table is read is captured and dropped.
  testing::internal::CaptureStdout();
  OWndScores* scores = OpenList(OpenExpertGame());
  testing::internal::GetCapturedStdout();
  EXPECT_FALSE(scores->SubmitButton->Visible);
  EXPECT_FALSE(scores->ClearButton->Visible);
  for (const OText* text : scores->ScoreTexts) EXPECT_FALSE(text->Visible);
}

INSTANTIATE_TEST_SUITE_P(Tables, EmptyLists,
                         ::testing::Values(EmptyTable{"other_category", false},
                                           EmptyTable{"damaged", true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ScoresWindow, SubmitOpensTheScorePageWithTheBestRecordScrambled) {
  Seed(kDeuce, kExpert, 345, "Anna");
  Seed(kDeuce, kExpert, 20, "Bo");
  OWndScores* scores = OpenList(OpenExpertGame());
  // Only the best record (Anna, 345) is sent, not Bo's 20.
  ClickControl(scores, scores->SubmitButton);
  ASSERT_EQ(headless::UrlsOpened().size(), 1u);
  const std::string url = headless::UrlsOpened()[0];
  const std::string page = settings::MakerPages().score;
  // rfind from position 0 checks that the URL starts with the score page; the rest decodes to
  // tab-separated score, skill, name, game identifier and "exe".
  ASSERT_EQ(url.rfind(page, 0), 0u) << url;
  EXPECT_EQ(DecodeScoreDigits(url.substr(page.size())),
            "345\t2\tAnna\t" + std::string(settings::GameIdentifier) + "\texe");
}

TEST_F(ScoresWindow, WithoutAScorePageFromTheBuildSubmitDoesNothing) {
  Seed(kDeuce, kExpert, 345, "Anna");
  // An empty score page makes Submit open nothing, and the list stays open.
  settings::MakerPages().score.clear();
  OWndScores* scores = OpenList(OpenExpertGame());
  ClickControl(scores, scores->SubmitButton);
  EXPECT_TRUE(headless::UrlsOpened().empty());
  EXPECT_TRUE(IsOpen(scores));
}

TEST_F(ScoresWindow, OkOrACloseFromOutsideLiftsTheGamePause) {
  for (const bool outside : {false, true}) {
    StandInGame* game = OpenExpertGame();
    OWndScores* scores = OpenList(game);
    if (outside) {
      headless::RequestClose(scores->Handle);
      Run(50);
    } else {
      ClickControl(scores, ButtonTagged(scores, 14));
    }
    EXPECT_FALSE(IsOpen(scores)) << outside;
    EXPECT_FALSE(game->PauseMode) << outside;
    EXPECT_TRUE(plat::IsWindowEnabled(game->Handle)) << outside;
    // The game is closed at the end of each pass so the next pass opens a fresh game and list.
    game->Close();
  }
}

TEST_F(ScoresWindow, Picture) {
  Seed(kDeuce, kExpert, 12500, "Anna");
  Seed(kDeuce, kExpert, 9100, "Bartholomew Longname");
  Seed(kDeuce, kExpert, 345, "Bo");
  OWndScores* scores = OpenList(OpenExpertGame());
  Run(100);
  ExpectScreenMatchesGolden(scores, "scores");
}

}  // namespace
