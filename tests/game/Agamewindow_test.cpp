// The side panel: the score in bouncing digits and the maker's buttons.
#include "GameWindowFixture.h"
#include "controls/Obutton.h"
#include "game/Aballstr.h"
#include "support/Clicks.h"
#include "support/GoldenImage.h"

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

// The game window opened at a zoom step: 800 x 600, 1200 x 900 (x1.5) and 1600 x 1200 (x2).
class ZoomedGameWindow : public GameWindowTest, public ::testing::WithParamInterface<int> {
 protected:
  void OpenZoomed(int type = AGameTetris::Column) {
    headless::SetScreenSize(3840, 2160);
    ZoomWidth = GetParam();
    Open(type);
    ASSERT_EQ(plat::GetClientRect(game->Handle).Width(), GetParam());
    ASSERT_EQ(plat::GetClientRect(game->Handle).Height(), GetParam() * 3 / 4);
  }
};

TEST_P(ZoomedGameWindow, OpensWithTheRegionAndPlaceOfItsStep) {
  const int w = GetParam();
  const int h = w * 3 / 4;
  const int shift = w > 800 ? 3 * w / 10 : 240;
  for (const int type : {AGameTetris::Column, AGameTetris::Triad}) {
    OpenZoomed(type);
    headless::RegionRecord region;
    ASSERT_TRUE(headless::RegionOf(game->Handle, region));
    const int margin = type == AGameTetris::Triad ? 16 * w / 800 : 0;
    EXPECT_EQ(region.rect, (plat::Rect{3 * w / 10 - margin, 0, w, h})) << type;
    EXPECT_EQ(region.cw, w / 26);
    const plat::Rect outer = plat::GetWindowRect(game->Handle);
    EXPECT_EQ(outer.left, (3840 - w - shift) / 2);
    EXPECT_EQ(outer.top, (2160 - h) / 2);
    game->Close();
  }
}

TEST_P(ZoomedGameWindow, AClickAtTheMiddleOfEachButtonReachesIt) {
  OpenZoomed();
  const std::vector<OControl*> controls = game->Controls;
  int reached = 0;
  for (OControl* control : controls) {
    // The two decorations mark the zoom areas, where a click zooms (the zoom tests).
    if (control->Tag == 0 && control->Position.X == 773) continue;
    const plat::Point p = testsupport::ClientMiddle(game, control);
    // The first move lets go of a control still hot from the last press.
    headless::MouseMove(game->Handle, p.x - 1, p.y);
    headless::MouseMove(game->Handle, p.x, p.y);
    headless::MouseDown(game->Handle, 1, p.x, p.y);
    headless::DrainMessages();
    EXPECT_EQ(game->HotControl, control)
        << "the control at " << control->Position.X << "," << control->Position.Y;
    EXPECT_NE(control->ControlState & StatePressed, 0u);
    reached += game->HotControl == control ? 1 : 0;
    // Let go over the board, away from every control: the press comes to nothing.
    const int boardX = static_cast<int>(400 * game->ScaleX);
    const int boardY = static_cast<int>(300 * game->ScaleY);
    headless::MouseMove(game->Handle, boardX, boardY);
    headless::MouseUp(game->Handle, 1, boardX, boardY);
    headless::DrainMessages();
  }
  EXPECT_EQ(reached, 10) << "eight buttons and the two maker's buttons";
  EXPECT_TRUE(game->opened.empty());
}

// No seams between touching pictures (the panel, the board's frame), text drawn at the scaled
// size: looked at when made.
TEST_P(ZoomedGameWindow, Picture) {
  if (GetParam() == 800) GTEST_SKIP() << "the design size has the screen-art pictures";
  OpenZoomed();
  PlayUntilFigureWaits();
  game->Redraw(true);
  ExpectMatchesGolden(game->DrawBuffer(),
                      "tests/game/golden/game_" + std::to_string(GetParam()) + ".png", 12, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Steps, ZoomedGameWindow, ::testing::Values(800, 1200, 1600));

}  // namespace
