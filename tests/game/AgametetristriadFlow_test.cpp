/*
 * Opens a TRIAD game window the same way for every test, then checks the hexagonal board's window
 * region, its frame pieces and the first figure of a new game. SetUp opens the game with
 * AGameTetris::OpenGame, makes its window active and drains pending messages. StepUntilFigureWaits
 * then moves the headless clock forward one frame interval at a time and runs a frame pass, until
 * the figure's balls have grown and no new-ball cells are pending. The tests read the game's
 * fields and objects directly.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "GameWindowFixture.h"
#include "game/Agametetristriad.h"
#include "game/Atetrisfiguretriad.h"

namespace {

// A TRIAD window opened the way the start-up loop opens it.
class TriadWindow : public GameWindowTest {
 protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    // OpenGame reports its failure reason through this out parameter, and ASSERT_NE ends the test
    // if no game comes back.
    AGameTetris::OpenFailure failure = AGameTetris::OpenFailure::None;
    triad = AGameTetris::OpenGame(AGameTetris::Triad, failure);
    ASSERT_NE(triad, nullptr);
    plat::SetActiveWindow(triad->Handle);
    headless::DrainMessages();
  }

  // Game steps until the first figure waits at its start cells with its balls grown.
  bool StepUntilFigureWaits(int limit) {
    for (int i = 0; i < limit; ++i) {
      const ATetrisFigure& f = *triad->figure;
      // The figure waits once it has balls, none of them is still appearing, and the new game has
      // no new-ball cells left to fill.
      if (!f.balls.empty() && !f.AnyAppearing() && triad->newBallCells.empty()) return true;
      // The rate is clamped to at least 1 so the division cannot be by zero. The step is 1000 /
      // rate rounded up: at 60 frames a second it is (1000 + 59) / 60 = 17 ms.
      const int32_t rate = std::max(triad->FrameRate, 1);
      headless::SetTime(plat::TimeMs() + static_cast<uint32_t>((1000 + rate - 1) / rate));
      headless::RunFramePass();
      headless::DrainMessages();
    }
    return false;
  }

  bool HasObjectAt(double x, double y) const {
    for (const OGraph* object : triad->Objects) {
      // Exact comparison is enough here because frame pieces are placed at whole-pixel positions.
      if (object->Position.X == x && object->Position.Y == y) return true;
    }
    return false;
  }

  AGameTetris* triad = nullptr;
};

TEST_F(TriadWindow, OpensOnTheHexagonalBoardWithItsRegionAndFrame) {
  EXPECT_NE(dynamic_cast<AGameTetrisTriad*>(triad), nullptr);
  EXPECT_NE(dynamic_cast<ATetrisFigureTriad*>(triad->figure.get()), nullptr);
  EXPECT_NE(dynamic_cast<ATetrisFigureTriad*>(triad->previewFigure.get()), nullptr);
  EXPECT_EQ(GameCode, 6);
  EXPECT_EQ(triad->initialRows, 6);
  headless::RegionRecord region;
  ASSERT_TRUE(headless::RegionOf(triad->Handle, region));
  EXPECT_EQ(region.rect, (plat::Rect{224, 0, 800, 600}));
  // The board frame stands 16 pixels further left than on the square board (d = 225).
  const std::array<std::array<double, 2>, 5> frame = {
      {{224, 0}, {247, 0}, {249, 589}, {225, 576}, {225, 24}}};
  for (const auto& place : frame) {
    EXPECT_TRUE(HasObjectAt(place[0], place[1])) << place[0] << "," << place[1];
  }
  // The bottom piece moved 16 pixels right would stand here, and nothing may stand there on the
  // hexagonal board.
  EXPECT_FALSE(HasObjectAt(241, 576));
}

TEST_F(TriadWindow, ANewGameFillsSixRowsAndStartsTheTriangle) {
  ASSERT_TRUE(StepUntilFigureWaits(2000));
  std::array<int, 6> perColour{};
  for (int i = 0; i < AGameTetris::CellCount; ++i) {
    const ATetrisBall* ball = triad->cells[i];
    // Six rows of ten make cells 0 to 59 full, and every cell from 60 on stays empty.
    ASSERT_EQ(ball != nullptr, i < 60) << i;
    if (ball == nullptr) continue;
    ++perColour[ball->colour];
    // Each ball sits on its own cell origin, so balls in odd rows are shifted by half a cell.
    EXPECT_EQ(ball->Position.X, triad->CellOrigin(i).x) << i;
  }
  EXPECT_EQ(perColour, (std::array<int, 6>{10, 10, 10, 10, 10, 10}));
  const ATetrisFigure& f = *triad->figure;
  ASSERT_EQ(f.balls.size(), 3u);
  EXPECT_EQ(f.balls[2]->Position.X, 383);
  EXPECT_EQ(f.balls[2]->Position.Y, 557);
  const ATetrisFigure& preview = *triad->previewFigure;
  ASSERT_EQ(preview.balls.size(), 3u);
  // In the preview triangle, two balls stand 25 pixels apart and the third is centred 12.5 pixels
  // between them, one row of 25 lower.
  const std::array<std::array<double, 2>, 3> places = {{{620, 378}, {645, 378}, {632.5, 403}}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(preview.balls[i]->Position.X, places[i][0]) << i;
    EXPECT_EQ(preview.balls[i]->Position.Y, places[i][1]) << i;
  }
}

}  // namespace
