// The side panel: the score in bouncing digits and the maker's buttons.
#include "GameWindowFixture.h"
#include "controls/Obutton.h"
#include "game/Aballstr.h"

namespace {

struct ScoreCase {
  int score;
  std::vector<double> xs;  // of the digits shown, units first
  std::vector<int> frames;
};

class ScoreDigits : public GameWindowTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreDigits, ShowsTheScoreUnitsFirstAndDropsNewDigitsIntoPlace) {
  const ScoreCase c = GetParam();
  Open(AGameTetris::Column);
  game->score = c.score;
  game->ShowScore();
  for (int i = 0; i < AGameWindow::ScoreDigitCount; ++i) {
    const ABallStr* digit = game->scoreDigits[i];
    const bool shown = i < static_cast<int>(c.xs.size());
    ASSERT_EQ(digit->Visible, shown) << "digit " << i;
    if (!shown) continue;
    EXPECT_EQ(digit->Position.X, c.xs[i]) << "digit " << i;
    EXPECT_EQ(digit->CurrentFrame, c.frames[i]) << "digit " << i;
    // The units digit was shown by the new game already; the others drop in from above.
    if (i > 0) {
      EXPECT_EQ(digit->Position.Y, -114) << "digit " << i;
    }
  }
  ASSERT_TRUE(TickUntil([&] {
    for (const ABallStr* digit : game->scoreDigits) {
      if (digit->Visible && digit->bounceState != ABallStr::Resting) return false;
    }
    return true;
  }));
  for (std::size_t i = 0; i < c.xs.size(); ++i) {
    EXPECT_EQ(game->scoreDigits[i]->Position.Y, 286) << "digit " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Scores, ScoreDigits,
                         ::testing::Values(ScoreCase{0, {755}, {0}},
                                           ScoreCase{1234, {755, 733, 711, 689}, {4, 3, 2, 1}},
                                           ScoreCase{987654321,
                                                     {755, 733, 711, 689, 667, 645, 623, 601, 579},
                                                     {1, 2, 3, 4, 5, 6, 7, 8, 9}}));

TEST_F(GameWindowTest, ShorterScoreHidesTheDigitsItNoLongerNeeds) {
  Open(AGameTetris::Column);
  game->score = 1234;
  game->ShowScore();
  game->score = 56;
  game->ShowScore();
  EXPECT_TRUE(game->scoreDigits[1]->Visible);
  EXPECT_FALSE(game->scoreDigits[2]->Visible);
  EXPECT_FALSE(game->scoreDigits[3]->Visible);
  EXPECT_EQ(game->scoreDigits[0]->CurrentFrame, 6);
  EXPECT_EQ(game->scoreDigits[1]->CurrentFrame, 5);
}

// One click on a maker's button opens the page once, also the emblem that lies inside the
// dialog base's maker area (which opens the page on the press).
struct MakerCase {
  int button;
  int x, y;
};

class MakerButtons : public GameWindowTest, public ::testing::WithParamInterface<MakerCase> {};

TEST_P(MakerButtons, OneClickOpensThePageOnce) {
  const MakerCase c = GetParam();
  Open(AGameTetris::Column);
  ASSERT_NE(game->makerButtons[c.button], nullptr);
  headless::Click(game->Handle, c.x, c.y);
  headless::DrainMessages();
  EXPECT_EQ(headless::UrlsOpened().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Buttons, MakerButtons,
                         ::testing::Values(MakerCase{0, 605, 555}, MakerCase{1, 618, 112}));

}  // namespace
