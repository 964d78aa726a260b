/*
 * Tests the question window that the scores list opens through AskToClear to delete the listed
 * category. The parameter cases answer yes, no, a close from outside, or yes while the table
 * cannot be written, and check that the list empties only when the records really were removed,
 * while other categories stay in the file. Two more tests pin that the file is changed only when
 * the UI thread handles the wake-up, and that Submit still sends the record the list showed when
 * it opened.
 */
#include "app/screens/Owndscoresclear.h"

#include <gtest/gtest.h>

#include <string>

#include "ScoreDecoder.h"
#include "ScoresFixture.h"
#include "ScreenPicture.h"
#include "controls/Obutton.h"

namespace {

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
  // The question belongs to the list window, which must stay open after every answer.
  EXPECT_EQ(question->MainWindow, scores);
  EXPECT_EQ(question->LogicalWidth, 340);
  EXPECT_EQ(question->LogicalHeight, 300);
  EXPECT_EQ(question->Lines.first.text, "DELETE ALL");
  EXPECT_EQ(question->Lines.second.text, " RECORDS ?");
  const std::vector<std::string> before = TableLines();
  // The file is swapped for a folder only after the list and the question have read it, so the
  // rows are filled but the delete cannot be written.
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
  // An empty name and score text in the first row means the list was emptied; a failed write keeps
  // "Anna" and "     345".
  EXPECT_EQ(scores->NameTexts[0]->GetText(), a.cleared ? "" : "Anna");
  EXPECT_EQ(scores->ScoreTexts[0]->GetText(), a.cleared ? "" : "     345");
  EXPECT_TRUE(scores->SubmitButton->Visible) << "the buttons stay as they were";
  if (a.tableWritable) {
    std::vector<std::string> expected = before;
    // Only the Expert record is removed; the records of skills 0 and 2 must remain in the same
    // order.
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
  // After frame passes alone the record and the row are still there.
  EXPECT_EQ(TableLines().size(), 1u);
  EXPECT_EQ(scores->NameTexts[0]->GetText(), "Anna");
  // Draining the messages handles the wake-up, which empties both the file and the list.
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
  // The list keeps the best record it read when it opened, so Submit sends 345 for Anna after the
  // table was emptied.
  ClickControl(scores, scores->SubmitButton);
  ASSERT_EQ(headless::UrlsOpened().size(), 1u);
  const std::string page = settings::MakerPages().score;
  EXPECT_EQ(DecodeScoreDigits(headless::UrlsOpened()[0].substr(page.size())),
            "345\t2\tAnna\t" + std::string(settings::GameIdentifier) + "\texe");
}

TEST_F(ScoresWindow, ClearQuestionPicture) {
  Seed(kDeuce, kExpert, 345, "Bo");
  OWndScoresClear* question = AskToClear(OpenList(OpenExpertGame()));
  ASSERT_NE(question, nullptr);
  Run(100);
  ExpectScreenMatchesGolden(question, "scores_clear");
}

}  // namespace
