#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "TriadFixture.h"

namespace {

using Hex = AGameTetrisTriad;

TEST_F(TriadTest, CellOriginsShiftOddRowsAndMapBackToTheirCells) {
  for (int index = 0; index < AGameTetris::CellCount; ++index) {
    const int column = index % 10;
    const int row = index / 10;
    const AGameTetris::Point p = game->CellOrigin(index);
    EXPECT_EQ(p.x, 239 + 32 * column + (row % 2) * 16) << index;
    EXPECT_EQ(p.y, 13 + 32 * row) << index;
    EXPECT_EQ(game->CellAt(p.x, p.y), index);
    EXPECT_EQ(game->CellAt(p.x + 31.9, p.y + 31.9), index);
  }
  struct Case {
    double x, y;
    int cell;
  };
  const Case cases[] = {
      {239, 13, 0},    {255, 45, 10},  // row 1 begins half a cell further right
      {250, 50, 10},   {239, 45, 10},       {224, 60, 10},  // the half cell left of an odd row
      {230, 13, 0},                                         // less than a cell left of an even row
      {207.5, 13, 0},  {207, 13, -1},       {150, 77, -1},  // a cell or more: no cell
      {575.9, 45, 19}, {590, 45, 19},       {700, 13, 9},   // right of the board: column 9
      {543, 557, 179}, {574.9, 588.9, 179}, {255, 557, 170},
      {238, 12.5, 0},  {300, 589, 181},  // below row 17: off the board
  };
  for (const Case& c : cases) EXPECT_EQ(game->CellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
  EXPECT_EQ(game->CellOrigin(10).x, 255);
  EXPECT_EQ(game->CellOrigin(179).x, 543);
  EXPECT_EQ(game->CellOrigin(179).y, 557);
}

TEST_F(TriadTest, SnapsMoveOnAHalfCellGridAndTheBoardEdges) {
  struct Case {
    int in, snapped;
  };
  const Case xs[] = {{239, 239}, {254, 239}, {255, 255}, {270, 255},
                     {271, 271}, {238, 239}, {560, 559}};
  for (const Case& c : xs) EXPECT_EQ(game->SnapX(c.in), c.snapped) << c.in;
  const Case ys[] = {{13, 13}, {28, 13}, {29, 29}, {44, 29}, {45, 45}, {12, 13}, {588, 573}};
  for (const Case& c : ys) EXPECT_EQ(game->SnapY(c.in), c.snapped) << c.in;
  EXPECT_EQ(game->BoardTop(), 13);
  EXPECT_EQ(game->BoardLeft(), 239);
  EXPECT_EQ(game->BoardRight(), 561);
}

TEST_F(TriadTest, NeighboursInBothRowParitiesAndAtEveryEdge) {
  struct Case {
    int cell;
    int n[7];  // HexUpRight, HexRight, HexDownRight, HexDownLeft, HexLeft, HexUpLeft, HexUpUp
  };
  const Case cases[] = {
      {42, {32, 43, 52, 51, 41, 31, 22}},        // even row inside
      {52, {43, 53, 63, 62, 51, 42, 32}},        // odd row inside
      {40, {30, 41, 50, -1, -1, -1, 20}},        // even row, column 0
      {49, {39, -1, 59, 58, 48, 38, 29}},        // even row, column 9
      {50, {41, 51, 61, 60, -1, 40, 30}},        // odd row, column 0
      {59, {-1, -1, -1, 69, 58, 49, 39}},        // odd row, column 9
      {5, {-1, 6, 15, 14, 4, -1, -1}},           // row 0: nothing above
      {13, {4, 14, 24, 23, 12, 3, -1}},          // row 1: two rows up is off the board
      {175, {166, 176, -1, -1, 174, 165, 155}},  // row 17: nothing below
      {170, {161, 171, -1, -1, -1, 160, 150}},
  };
  for (const Case& c : cases) {
    for (int d = 0; d < 7; ++d) {
      EXPECT_EQ(game->NeighbourIndex(c.cell, Hex::HexUpRight + d), c.n[d])
          << "cell " << c.cell << " direction " << Hex::HexUpRight + d;
    }
  }
  EXPECT_EQ(game->NeighbourIndex(42, 0), 0) << "a direction that is not hexagonal";
  EXPECT_EQ(game->NeighbourIndex(42, 16), 0);
  EXPECT_EQ(game->NeighbourIndex(-1, Hex::HexRight), -1);
  EXPECT_EQ(game->NeighbourIndex(180, Hex::HexLeft), -1);
}

TEST_F(TriadTest, EverySideNeighbourIsOneCellAcrossAndEveryDiagonalHalfACellAside) {
  // Independent of the table: measured between origins, a side neighbour lies 32 pixels away on
  // the same row and a diagonal one 16 pixels aside on the next row up or down.
  const struct {
    int direction, dx, dy;
  } expected[] = {{Hex::HexUpRight, 16, -32},  {Hex::HexRight, 32, 0}, {Hex::HexDownRight, 16, 32},
                  {Hex::HexDownLeft, -16, 32}, {Hex::HexLeft, -32, 0}, {Hex::HexUpLeft, -16, -32},
                  {Hex::HexUpUp, 0, -64}};
  for (int a = 0; a < AGameTetris::CellCount; ++a) {
    const AGameTetris::Point p = game->CellOrigin(a);
    for (const auto& e : expected) {
      const int n = game->NeighbourIndex(a, e.direction);
      const int x = p.x + e.dx;
      const int y = p.y + e.dy;
      const bool onBoard = y >= 13 && y < 589 && x >= 239 + (((y - 13) / 32) % 2) * 16 &&
                           x < 559 + (((y - 13) / 32) % 2) * 16;
      if (!onBoard) {
        EXPECT_EQ(n, -1) << a << " " << e.direction;
        continue;
      }
      ASSERT_GE(n, 0) << a << " " << e.direction;
      EXPECT_EQ(game->CellOrigin(n).x, x) << a << " " << e.direction;
      EXPECT_EQ(game->CellOrigin(n).y, y) << a << " " << e.direction;
    }
  }
}

// The answer of IsCellFree in every direction from 0 to 16, as a string of 0/1.
std::string Answers(AGameTetris* game, double x, double y) {
  std::string s;
  for (int d = 0; d <= 16; ++d) s += game->IsCellFree(x, y, d) ? '1' : '0';
  return s;
}

TEST_F(TriadTest, FreeCellsAreTestedOnlyForSelfAndTheHexagonalDirections) {
  struct Case {
    double x, y;
    const char* empty;  // directions 0 to 16 on an empty board
  };
  const Case cases[] = {
      {367, 525, "00000100011111110"},  // cell 164, inside
      {239, 13, "00000100001100000"},   // cell 0: no left, nothing above
      {224, 45, "00000100011110100"},   // the half cell of row 1 is cell 10; 10 - 20 is off
      {543, 557, "00000100000001110"},  // cell 179: right and below are off the board
      {150, 77, "00000000000000000"},   // left of an even row: no cell
      {300, 600, "00000000000000000"},  // below the board
  };
  for (const Case& c : cases) EXPECT_EQ(Answers(game, c.x, c.y), c.empty) << c.x << "," << c.y;
  for (int i = 0; i < AGameTetris::CellCount; ++i) Put(i, i % 6);
  for (const Case& c : cases) {
    EXPECT_EQ(Answers(game, c.x, c.y), "00000000000000000") << "full board " << c.x << "," << c.y;
  }
  game->RemoveBall(153);  // up-left of 164 only
  EXPECT_EQ(Answers(game, 367, 525), "00000000000000100");
}

struct GroupCase {
  const char* name;
  BoardText board;
  std::deque<int> queue;
};

TEST_F(TriadTest, SixWayGroupSearchQueuesCellsInSearchOrder) {
  const GroupCase cases[] = {
      // Row 3 is odd: row 2, column 6 is the up-right neighbour of row 3, column 5.
      {"up-right of an odd row",
       {"..........", "......0...", "......0...", ".....a...."},
       {35, 26, 16}},
      {"left diagonals of an even row",
       {"..........", "..0.......", "...a......", "..0......."},
       {23, 12, 32}},
      {"straight up, then right", {"..........", "...00.....", "...a......"}, {23, 13, 14}},
      {"right diagonals of an even row touch nothing",
       {"..........", "....0.....", "...a......", "....0....."},
       {}},
      {"the right edge of an odd row",
       {"..........", "..........", "..........", "..........", ".........0", ".........a",
        ".........0"},
       {59, 69, 49}},
      {"two fresh balls, one search",
       {"..........", "..0.......", "...a......", "..a.1....."},
       {23, 12, 32}},
  };
  for (const GroupCase& c : cases) {
    ClearBoard();
    Draw(c.board);
    game->FindMatches();
    EXPECT_EQ(game->explosionQueue, c.queue) << c.name;
    for (ATetrisBall* ball : game->BoardBalls()) EXPECT_FALSE(ball->visited) << c.name;
  }
}

TEST_F(GameTest, TheSixWayGroupIsNoGroupOnTheSquareBoard) {
  Draw({"..........", "......0...", "......0...", ".....a...."});
  game->FindMatches();
  EXPECT_TRUE(game->explosionQueue.empty());
}

TEST_F(TriadTest, TheRestStateOfAResolutionSparesTheFreshBalls) {
  Draw({"1.........", "2a........", "..3......."});
  ATetrisBall* fresh = game->cells[11];
  fresh->motion = ATetrisBall::HexStep;
  game->cells[0]->motion = ATetrisBall::Appearing;
  game->StartResolution(3);
  game->ResolveStep();  // an appearing ball holds the resolution
  EXPECT_EQ(game->cells[10]->motion, ATetrisBall::Idle);
  game->cells[0]->motion = ATetrisBall::Idle;
  game->ResolveStep();  // phase 0
  EXPECT_EQ(game->cells[0]->motion, ATetrisBall::HexSettling);
  EXPECT_EQ(game->cells[10]->motion, ATetrisBall::HexSettling);
  EXPECT_EQ(game->cells[22]->motion, ATetrisBall::HexSettling);
  EXPECT_EQ(fresh->motion, ATetrisBall::HexStep);
  EXPECT_EQ(game->restTicks, 4);
  game->ResolveStep();
  EXPECT_EQ(game->restTicks, 4) << "a fresh ball still stepping holds the count";
  fresh->motion = ATetrisBall::HexSettling;
  game->ResolveStep();
  EXPECT_EQ(game->restTicks, 3);
}

}  // namespace
