/*
 * Checks the board geometry of AGameTetris (ten 32-pixel columns from x 255 and rows from y 13),
 * the mapping between points and cell indices, the nine neighbour answers of IsCellFree, the
 * colour slots, and how SettleBall places or bursts a ball. Each test runs on the GameTest
 * fixture, whose Put places a ball of a given colour in a cell.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace {

using Board = GameTest;

TEST_F(Board, EveryCellOriginAndItsFarCornerMapBackToTheCell) {
  for (int index = 0; index < AGameTetris::CellCount; ++index) {
    // Index 37, for example, is column 7 of row 3, so its origin is (255 + 224, 13 + 96) = (479,
    // 109).
    const int column = index % 10;
    const int row = index / 10;
    const AGameTetris::Point p = game->CellOrigin(index);
    EXPECT_EQ(p.x, 255 + 32 * column) << index;
    EXPECT_EQ(p.y, 13 + 32 * row) << index;
    EXPECT_EQ(game->CellAt(p.x, p.y), index);
    // 31.9 pixels past the origin is still inside the 32-pixel cell, so the far corner maps back
    // to the same index.
    EXPECT_EQ(game->CellAt(p.x + 31.9, p.y + 31.9), index);
    EXPECT_EQ(game->BoardCellAt(p.x + 31.9, p.y + 31.9), index);
    EXPECT_EQ(game->SnapX(p.x + 31), p.x);
    EXPECT_EQ(game->SnapY(p.y + 31), p.y);
  }
  // (574.9 - 255) / 32 and (588.9 - 13) / 32 both fall just under the next whole number, giving
  // column 9 of row 17, the last cell.
  EXPECT_EQ(game->CellAt(574.9, 588.9), 179);
  EXPECT_EQ(game->BoardTop(), 13);
  EXPECT_EQ(game->BoardLeft(), 255);
  EXPECT_EQ(game->BoardRight(), 577);
  // Direction 9 lies past the nine directions 0 to 8, so there is no neighbour.
  EXPECT_EQ(game->NeighbourIndex(55, 9), -1);
}

TEST_F(Board, PointsOffTheBoardHaveNoCell) {
  struct Case {
    double x, y;
    int cell;
  };
  const Case cases[] = {
      {254.5, 12.5, 0},  // less than a pixel out still counts as column 0, row 0
      {254.0, 100, -1},  // a whole pixel left
      {300, 12.0, -1},   // a whole pixel above
      {577.0, 13, -1},   // right of column 9 (CellAt would give 10, the next row)
      {300, 589.0, -1},  // below row 17
      {574.9, 588.9, 179}, {575.0, 588.9, -1},  // column 9 ends at 575
  };
  for (const Case& c : cases) EXPECT_EQ(game->BoardCellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
  // (577 - 255) / 32 is 10.06, so column 10 of row 0 becomes index 10, the first cell of row 1;
  // only BoardCellAt rejects it.
  EXPECT_EQ(game->CellAt(577, 13), 10) << "the raw cell lookup does not clamp";
}

// The answer of every direction at a cell, as a string of nine 0/1 in direction order.
std::string Answers(AGameTetris* game, double x, double y) {
  std::string s;
  // One character per direction 0 to 8, so a mismatch shows which direction differs.
  for (int d = 0; d < 9; ++d) s += game->IsCellFree(x, y, d) ? '1' : '0';
  return s;
}

TEST_F(Board, NeighbourTestsAtCornersAndEdgesOnEmptyAndFullBoards) {
  struct Case {
    int cell;
    const char* empty;  // Up Left Right UpLeft UpRight Self Down DownLeft DownRight
  };
  // Cell 0, the top-left corner, reads 001001101: Up, Left, both upper diagonals and DownLeft fall
  // off the board, leaving Right, Self, Down and DownRight.
  const Case cases[] = {
      {0, "001001101"},   {9, "010001110"},  {170, "101011000"},
      {179, "110101000"}, {4, "011001111"},  {175, "111111000"},
      {50, "101011101"},  {59, "110101110"}, {55, "111111111"},
  };
  for (const Case& c : cases) {
    const AGameTetris::Point p = game->CellOrigin(c.cell);
    EXPECT_EQ(Answers(game, p.x, p.y), c.empty) << "empty board, cell " << c.cell;
    // The same answers 31.5 pixels in show that the result depends only on the cell, not on where
    // in it the point lies.
    EXPECT_EQ(Answers(game, p.x + 31.5, p.y + 31.5), c.empty) << "far corner of " << c.cell;
  }
  // i % 6 cycles through the six colours so that every cell holds a ball.
  for (int i = 0; i < AGameTetris::CellCount; ++i) Put(i, i % 6);
  for (const Case& c : cases) {
    const AGameTetris::Point p = game->CellOrigin(c.cell);
    EXPECT_EQ(Answers(game, p.x, p.y), "000000000") << "full board, cell " << c.cell;
  }
  EXPECT_FALSE(game->IsCellFree(300, 300, 9)) << "no other direction is free";
  EXPECT_FALSE(game->IsCellFree(300, 300, -1));
}

TEST_F(Board, NothingIsFreeOffTheBoard) {
  for (int d = 0; d < 9; ++d) {
    EXPECT_FALSE(game->IsCellFree(577 + 5, 300, d)) << d;
    EXPECT_FALSE(game->IsCellFree(240, 300, d)) << d;
    EXPECT_FALSE(game->IsCellFree(300, 600, d)) << d;
    EXPECT_FALSE(game->IsCellFree(300, -40, d)) << d;
  }
}

TEST_F(Board, LeftAndRightTestTheCellBelowTheNeighbourOutsideTheBottomRow) {
  // Cell 64 is row 6, column 4; with it taken, Left from cell 55 fails although cell 54 is empty,
  // and Right keeps passing until cell 66 is taken too.
  Put(64, 1);  // down-left of 55
  const AGameTetris::Point p = game->CellOrigin(55);
  EXPECT_FALSE(game->IsCellFree(p.x, p.y, AGameTetris::Left));
  EXPECT_TRUE(game->IsCellFree(p.x, p.y, AGameTetris::Right));
  Put(66, 1);
  EXPECT_FALSE(game->IsCellFree(p.x, p.y, AGameTetris::Right));
}

TEST_F(Board, ColourSlotsAndRandomColours) {
  // A new game's slot s holds prototype s, so colour 4 starts in slot 4.
  for (int s = 0; s < 6; ++s) EXPECT_EQ(game->colourSlots[s], BallPrototypes[s]);
  EXPECT_EQ(game->SlotOfColour(4), 4);
  game->colourSlots[1] = game->colourSlots[5];
  game->coloursInPlay = 5;
  EXPECT_EQ(game->SlotOfColour(5), 1) << "found where it moved to";
  EXPECT_EQ(game->SlotOfColour(1), 0) << "a colour out of play takes slot 0";
  game->coloursInPlay = 1;
  // With one colour in play the random slot can only be 0, and with none it is 0 as well.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(game->RandomColourSlot(), 0);
  game->coloursInPlay = 0;
  EXPECT_EQ(game->RandomColourSlot(), 0);
  game->coloursInPlay = 6;
  SeedRandom(11);
  std::vector<int> expected;
  // Reseeding with the same value shows that each call makes one rand15() draw, taken % 6 while
  // six colours are in play.
  for (int i = 0; i < 20; ++i) expected.push_back(rand15() % 6);
  SeedRandom(11);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(game->RandomColourSlot(), expected[i]);
}

TEST_F(Board, ASettlingBallTakesAFreeCellAndBurstsOverATakenOneOrOffTheBoard) {
  ATetrisBall* resident = Put(40, 2);
  ATetrisBall* incoming = game->NewBall(3);
  // Cell 40 is already held, so the incoming ball is destroyed with a burst and the resident
  // stays.
  EXPECT_FALSE(game->SettleBall(incoming, 40));
  EXPECT_FALSE(OGraph::IsLive(incoming));
  EXPECT_EQ(game->cells[40], resident);
  EXPECT_GT(ShardCount(), 0) << "the incoming ball bursts";

  ATetrisBall* outside = game->NewBall(3);
  // Index 180 is one past cell 179, the last cell of row 17.
  EXPECT_FALSE(game->SettleBall(outside, 180));
  EXPECT_FALSE(OGraph::IsLive(outside));

  ATetrisBall* ball = game->NewBall(3);
  ball->MoveTo(300, 300, 0);
  ball->SetVelocity(1, 2, 0);
  ball->motion = ATetrisBall::Appearing;
  EXPECT_TRUE(game->SettleBall(ball, 41));
  EXPECT_EQ(game->cells[41], ball);
  // Cell 41 is row 4, column 1: x = 255 + 32 = 287 and y = 13 + 4 * 32 = 141, so settling snaps
  // the ball from (300, 300) to the cell's origin and stops it.
  EXPECT_EQ(ball->Position.X, 287);
  EXPECT_EQ(ball->Position.Y, 141);
  EXPECT_EQ(ball->Velocity.VY, 0);
  EXPECT_EQ(ball->CurrentFrame, ATetrisBall::RestFrame);
  EXPECT_EQ(ball->motion, ATetrisBall::Idle);
}

}  // namespace
