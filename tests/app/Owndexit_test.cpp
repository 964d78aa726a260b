#include "app/screens/Owndexit.h"

#include <gtest/gtest.h>

#include <string>

#include "ScreenFixture.h"
#include "app/AppSettings.h"
#include "app/screens/Openers.h"
#include "game/Aballstr.h"
#include "game/Okillball.h"

namespace {

class LeaveWindow : public ScreenTest {};

TEST_F(LeaveWindow, AsksItsTwoLinesWithYesMoreGamesAndNo) {
  StandInGame* game = OpenGame();
  OWndExit* question = OpenLeaveQuestion(game, "QUIT THE", "GAME ?", ScreenQuit);
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->LogicalWidth, 340);
  EXPECT_EQ(question->LogicalHeight, 300);
  EXPECT_EQ(question->DragArea, (plat::Rect{0, 0, 340, 80}));

  // Centred rows of 25-pixel cells: 8 characters leave (340 - 200) / 2 = 70, 6 leave 95.
  ASSERT_EQ(question->Lines.first.letters.size(), 7u);
  // Eight characters give only seven letter objects: the space takes a cell but has no letter.
  // Likewise "GAME ?" gives five letters for six cells.
  EXPECT_EQ(question->Lines.first.letters[0]->Position.X, 70);
  EXPECT_EQ(question->Lines.first.letters[0]->Position.Y, 70);
  EXPECT_EQ(question->Lines.first.letters[0]->Position.Z, 11);
  ASSERT_EQ(question->Lines.second.letters.size(), 5u);
  EXPECT_EQ(question->Lines.second.letters[0]->Position.X, 95);
  EXPECT_EQ(question->Lines.second.letters[0]->Position.Y, 140);

  struct Expected {
    int prototype, x, y, tag;
  };
  // Each entry gives the index into ButtonPrototypes, the position and the tag; all three buttons
  // sit on the row at y 196.
  for (const Expected& e : {Expected{8, 30, 196, 15}, {3, 125, 196, 13}, {9, 214, 196, 11}}) {
    OButton* button = ButtonTagged(question, e.tag);
    ASSERT_NE(button, nullptr) << e.tag;
    EXPECT_EQ(button->Source, ButtonPrototypes[e.prototype]) << e.tag;
    EXPECT_EQ(button->Position.X, e.x) << e.tag;
    EXPECT_EQ(button->Position.Y, e.y) << e.tag;
  }
  EXPECT_FALSE(plat::IsWindowEnabled(game->Handle)) << "the game waits for the answer";
}

TEST_F(LeaveWindow, OpeningTheQuestionAnswersTheRequest) {
  StandInGame* game = OpenGame();
  game->leaveRequested = true;
  ASSERT_NE(OpenLeaveQuestion(game, "START NEW", "GAME ?", ScreenDeuceGame), nullptr);
  EXPECT_FALSE(game->leaveRequested) << "a key behind the question must not ask it again";
}

struct Answer {
  int32_t tag;
  bool confirms;
  bool closes;
};

class LeaveAnswers : public LeaveWindow, public ::testing::WithParamInterface<Answer> {};

TEST_P(LeaveAnswers, ConfirmOrCancelAndLiftThePauseOrStayOpen) {
  const Answer answer = GetParam();
  EffectsOn = true;  // the command then comes 500 ms after the burst
  StandInGame* game = OpenGame();
  OWndExit* question = OpenLeaveQuestion(game, "QUIT THE", "GAME ?", ScreenQuit);
  ASSERT_NE(question, nullptr);
  Run(100);
  ClickControl(question, ButtonTagged(question, answer.tag));

  EXPECT_EQ(game->leaveConfirmed, answer.confirms);
  EXPECT_EQ(IsOpen(question), !answer.closes);
  // The pause stays set exactly while the question stays open, which happens only in the MORE
  // GAMES case.
  EXPECT_EQ(game->PauseMode, !answer.closes) << "closing lifts the game's pause";
  EXPECT_EQ(plat::IsWindowEnabled(game->Handle), answer.closes);
  EXPECT_EQ(game->Restarts, 0);
  // Only tag 13 opens a page, and it opens it once; that page is the catalogue.
  const size_t pages = answer.tag == 13 ? 1 : 0;
  ASSERT_EQ(headless::UrlsOpened().size(), pages);
  if (pages == 1) {
    EXPECT_EQ(headless::UrlsOpened()[0], settings::MakerPages().catalogue);
  }
}

INSTANTIATE_TEST_SUITE_P(Buttons, LeaveAnswers,
                         ::testing::Values(Answer{15, true, true}, Answer{11, false, true},
                                           Answer{13, false, false}));

TEST_F(LeaveWindow, MoreGamesTwiceOpensThePageTwiceAndTheQuestionStillAnswers) {
  StandInGame* game = OpenGame();
  OWndExit* question = OpenLeaveQuestion(game, "QUIT THE", "GAME ?", ScreenQuit);
  ClickControl(question, ButtonTagged(question, 13));
  ClickControl(question, ButtonTagged(question, 13));
  EXPECT_EQ(headless::UrlsOpened().size(), 2u);
  ClickControl(question, ButtonTagged(question, 15));
  EXPECT_TRUE(game->leaveConfirmed);
  EXPECT_FALSE(IsOpen(question));
}

// Without a catalogue page built in, MORE GAMES leads nowhere: it is drawn disabled, and a
// click on it neither hovers, presses nor bursts it, and opens nothing.
TEST_F(LeaveWindow, MoreGamesWithoutAPageIsDisabledAndAClickDoesNothing) {
  // The destructor puts the catalogue address back, so later tests see it even when an assertion
  // ends this one early.
  struct PageRestorer {
    std::string page = settings::MakerPages().catalogue;
    ~PageRestorer() { settings::MakerPages().catalogue = page; }
  } restorer;
  settings::MakerPages().catalogue.clear();
  StandInGame* game = OpenGame();
  OWndExit* question = OpenLeaveQuestion(game, "QUIT THE", "GAME ?", ScreenQuit);
  OButton* more = ButtonTagged(question, 13);
  ASSERT_NE(more, nullptr);
  EXPECT_FALSE(more->Enabled);
  // Counting live shards before the click and again after 600 ms shows that no burst was started.
  const int shards = LiveShardCount();
  ClickControl(question, more);
  EXPECT_EQ(more->ControlState, 0) << "no hover, no press";
  Run(600);
  EXPECT_EQ(LiveShardCount(), shards) << "no burst";
  EXPECT_TRUE(headless::UrlsOpened().empty());
  EXPECT_TRUE(IsOpen(question));
  EXPECT_FALSE(game->leaveConfirmed);
}

TEST_F(LeaveWindow, AnsweredQuestionIgnoresASecondClickBeforeItCloses) {
  StandInGame* game = OpenGame();
  OWndExit* question = OpenLeaveQuestion(game, "QUIT THE", "GAME ?", ScreenQuit);
  OButton* no = ButtonTagged(question, 11);
  OButton* yes = ButtonTagged(question, 15);
  // These are raw clicks five pixels inside each button's corner, without the pointer move that
  // ClickControl makes first.
  headless::Click(question->Handle, static_cast<int>(no->Position.X) + 5,
                  static_cast<int>(no->Position.Y) + 5);
  headless::DrainMessages();
  headless::Advance(40);  // "no" runs on this tick; its close is only posted
  headless::Click(question->Handle, static_cast<int>(yes->Position.X) + 5,
                  static_cast<int>(yes->Position.Y) + 5);
  // Run lets the posted close, and anything the second click queued, play out before the checks.
  Run(100);
  EXPECT_FALSE(game->leaveConfirmed);
  EXPECT_FALSE(IsOpen(question));
}

}  // namespace
