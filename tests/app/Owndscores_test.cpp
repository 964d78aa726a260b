#include "app/screens/Owndscores.h"

#include <gtest/gtest.h>

#include <string>

#include "ScoreDecoder.h"
#include "ScreenPicture.h"
#include "TopTenFixture.h"
#include "app/screens/Openers.h"
#include "app/screens/Owndscoresclear.h"
#include "controls/Obutton.h"
#include "game/Aballstr.h"
#include "graphics/Otext.h"

namespace {

constexpr int kDeuce = 5;
constexpr int kExpert = 1;
constexpr int kCategory = 52;

class ScoresWindow : public TopTenScreenTest {
 protected:
  OWndScores* OpenList(StandInGame* game, int category = kCategory) {
    OWndScores* scores = OpenScores(game, category);
    EXPECT_NE(scores, nullptr);
    return scores;
  }
  StandInGame* OpenExpertGame() {
    StandInGame* game = OpenGame();
    game->skillLevel = kExpert;
    return game;
  }
  // The clear-scores window over `scores`, after a click on the clear button.
  static OWndScoresClear* AskToClear(OWndScores* scores) {
    ClickControl(scores, scores->ClearButton);
    for (OWindow* window : AllWindows) {
      if (auto* question = dynamic_cast<OWndScoresClear*>(window)) return question;
    }
    return nullptr;
  }
  static std::vector<std::string> Names(const OWndScores* scores) {
    std::vector<std::string> names;
    for (const OText* text : scores->NameTexts) names.push_back(text->GetText());
    return names;
  }
};

TEST_F(ScoresWindow, ListsTheCategoryBestFirstWithNamesCutAndScoresEndingAt318) {
  Seed(kDeuce, kExpert, 345, "Bartholomew Longname");
  Seed(kDeuce, kExpert, 1200, "Anna");
  Seed(kDeuce, 2, 99999, "Master player");   // another category
  Seed(4, kExpert, 88888, "Column player");  // another game
  StandInGame* game = OpenExpertGame();
  OWndScores* scores = OpenList(game);
  EXPECT_EQ(scores->LogicalWidth, 336);
  EXPECT_EQ(scores->LogicalHeight, 540);
  EXPECT_EQ(scores->Title.text, "Expert");

  EXPECT_EQ(Names(scores),
            (std::vector<std::string>{"Anna", "Bartholomew L", "", "", "", "", "", "", "", ""}));
  OText* second = scores->ScoreTexts[1];
  EXPECT_EQ(second->GetText(), "     345");
  EXPECT_TRUE(second->Visible);
  EXPECT_EQ(second->Position.X + second->Size.W, 318);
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

TEST_P(EmptyLists, HideSubmitAndClear) {
  if (GetParam().damaged) {
    std::ofstream(Table(), std::ios::binary) << "damaged table bytes";
  } else {
    Seed(kDeuce, 0, 500, "Novice only");  // the file exists, the category is empty
  }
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
  ClickControl(scores, scores->SubmitButton);
  ASSERT_EQ(headless::UrlsOpened().size(), 1u);
  const std::string url = headless::UrlsOpened()[0];
  const std::string page(settings::ScorePageUrl);
  ASSERT_EQ(url.rfind(page, 0), 0u) << url;
  EXPECT_EQ(DecodeScoreDigits(url.substr(page.size())),
            "345\t2\tAnna\t" + std::string(settings::GameIdentifier) + "\texe");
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
    game->Close();
  }
}

struct ClearAnswer {
  const char* what;
  int32_t tag;         // 0: closed from outside
  bool tableWritable;  // false: a folder stands where the table file should be
  bool cleared;
};

class ClearAnswers : public ScoresWindow, public ::testing::WithParamInterface<ClearAnswer> {};

TEST_P(ClearAnswers, EmptyTheListOnlyWhenTheCategoryWasDeleted) {
  const ClearAnswer a = GetParam();
  Seed(kDeuce, kExpert, 345, "Anna");
  Seed(kDeuce, 0, 100, "Novice player");
  Seed(kDeuce, 2, 200, "Master player");
  OWndScores* scores = OpenList(OpenExpertGame());
  OWndScoresClear* question = AskToClear(scores);
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->MainWindow, scores);
  EXPECT_EQ(question->LogicalWidth, 340);
  EXPECT_EQ(question->LogicalHeight, 300);
  EXPECT_EQ(question->Lines.first.text, "DELETE ALL");
  EXPECT_EQ(question->Lines.second.text, " RECORDS ?");
  const std::vector<std::string> before = TableLines();
  if (!a.tableWritable) {
    std::filesystem::remove(Table());
    std::filesystem::create_directory(Table());
  }
  if (a.tag == 0) {
    headless::RequestClose(question->Handle);
    Run(50);
  } else {
    ClickControl(question, ButtonTagged(question, a.tag));
  }

  EXPECT_FALSE(IsOpen(question));
  EXPECT_TRUE(IsOpen(scores));
  EXPECT_EQ(scores->NameTexts[0]->GetText(), a.cleared ? "" : "Anna");
  EXPECT_EQ(scores->ScoreTexts[0]->GetText(), a.cleared ? "" : "     345");
  EXPECT_TRUE(scores->SubmitButton->Visible) << "the buttons stay as they were";
  if (a.tableWritable) {
    std::vector<std::string> expected = before;
    if (a.cleared) std::erase(expected, "2002-7-5\tAnna\t52\t345");
    EXPECT_EQ(TableLines(), expected) << "the other categories stay";
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, ClearAnswers,
                         ::testing::Values(ClearAnswer{"yes", 15, true, true},
                                           ClearAnswer{"no", 11, true, false},
                                           ClearAnswer{"closed", 0, true, false},
                                           ClearAnswer{"yes_but_unwritable", 15, false, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ScoresWindow, ClearingWritesTheTableOnlyWhenTheWakeUpIsHandled) {
  Seed(kDeuce, kExpert, 345, "Anna");
  OWndScores* scores = OpenList(OpenExpertGame());
  OWndScoresClear* question = AskToClear(scores);
  ASSERT_NE(question, nullptr);
  OButton* yes = ButtonTagged(question, 15);
  headless::Click(question->Handle, static_cast<int>(yes->Position.X) + 10,
                  static_cast<int>(yes->Position.Y) + 10);
  headless::DrainMessages();
  headless::Advance(100);  // frame passes only: the command runs on the frame thread
  EXPECT_EQ(TableLines().size(), 1u);
  EXPECT_EQ(scores->NameTexts[0]->GetText(), "Anna");
  headless::DrainMessages();
  EXPECT_TRUE(TableLines().empty());
  EXPECT_EQ(scores->NameTexts[0]->GetText(), "");
}

TEST_F(ScoresWindow, AfterClearingSubmitStillSendsTheBestRecordListedAtOpening) {
  Seed(kDeuce, kExpert, 345, "Anna");
  OWndScores* scores = OpenList(OpenExpertGame());
  OWndScoresClear* question = AskToClear(scores);
  ASSERT_NE(question, nullptr);
  ClickControl(question, ButtonTagged(question, 15));
  ASSERT_TRUE(TableLines().empty());
  ClickControl(scores, scores->SubmitButton);
  ASSERT_EQ(headless::UrlsOpened().size(), 1u);
  const std::string page(settings::ScorePageUrl);
  EXPECT_EQ(DecodeScoreDigits(headless::UrlsOpened()[0].substr(page.size())),
            "345\t2\tAnna\t" + std::string(settings::GameIdentifier) + "\texe");
}

TEST_F(ScoresWindow, Picture) {
  Seed(kDeuce, kExpert, 12500, "Anna");
  Seed(kDeuce, kExpert, 9100, "Bartholomew Longname");
  Seed(kDeuce, kExpert, 345, "Bo");
  OWndScores* scores = OpenList(OpenExpertGame());
  Run(100);
  ExpectScreenMatchesGolden(scores, "scores");
}

TEST_F(ScoresWindow, ClearQuestionPicture) {
  Seed(kDeuce, kExpert, 345, "Bo");
  OWndScoresClear* question = AskToClear(OpenList(OpenExpertGame()));
  ASSERT_NE(question, nullptr);
  Run(100);
  ExpectScreenMatchesGolden(question, "scores_clear");
}

}  // namespace
