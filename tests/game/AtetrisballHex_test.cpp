/*
 * Checks the diagonal climb of a ball on the hexagonal board. On a tick, a ball in HexSettling
 * tries its up-right cell first and then its up-left cell. If it can move, its cell reference
 * moves at once and the ball becomes HexStep toward targetCell. If both cells are blocked, off the
 * board or above row 0, the ball stays where it is and stays in HexSettling. The second test
 * follows one ball from row 3 to row 0 at step speed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TriadFixture.h"

namespace {

using HexSettle = TriadTest;

TEST_F(HexSettle, TheDiagonalStepTriesUpRightFirstThenUpLeft) {
  struct Case {
    const char* name;
    BoardText board;  // the stepping ball is colour 5, the others stay put
    int from, to;
  };
  const Case cases[] = {
      {"even row, column 0, up-right free", {"..........", "..........", "5........."}, 20, 10},
      {"even row, column 0, up-right taken: no up-left",
       {"..........", "0.........", "5........."},
       20,
       20},
      {"even row, both free: up-right", {"..........", "..........", "...5......"}, 23, 13},
      {"even row, up-right taken: up-left", {"..........", "...0......", "...5......"}, 23, 12},
      {"even row, both taken", {"..........", "..00......", "...5......"}, 23, 23},
      {"odd row: up-right is half a cell right",
       {"..........", "..........", "..........", ".....5...."},
       35,
       26},
      {"odd row, up-right taken: up-left straight above",
       {"..........", "..........", "......0...", ".....5...."},
       35,
       25},
      {"odd row, column 9: no up-right",
       {"..........", "..........", "..........", "..........", "..........", ".........5"},
       59,
       49},
      {"odd row, column 9, up-left taken",
       {"..........", "..........", "..........", "..........", ".........0", ".........5"},
       59,
       59},
      {"row 0", {".....5...."}, 5, 5},
  };
  for (const Case& c : cases) {
    ClearBoard();
    Draw(c.board);
    ATetrisBall* ball = game->cells[c.from];
    ASSERT_NE(ball, nullptr) << c.name;
    // Setting the motion by hand starts one diagonal step without a resolution running.
    ball->motion = ATetrisBall::HexSettling;
    Tick();
    EXPECT_EQ(game->cells[c.to], ball) << c.name;
    // A ball that cannot move keeps both its cell and its HexSettling state.
    if (c.to == c.from) {
      EXPECT_EQ(ball->motion, ATetrisBall::HexSettling) << c.name;
      continue;
    }
    EXPECT_EQ(game->cells[c.from], nullptr) << c.name << ": the cell reference moves at once";
    EXPECT_EQ(ball->motion, ATetrisBall::HexStep) << c.name;
    EXPECT_EQ(ball->targetCell, c.to) << c.name;
  }
}

TEST_F(HexSettle, ABallClimbsDiagonallyUpRightAtStepSpeedUntilRowZero) {
  Draw({"..........", "..........", "..........", ".....0...."});
  ATetrisBall* ball = game->cells[35];
  ball->motion = ATetrisBall::HexSettling;
  Tick();
  // From (415, 109) toward cell 26 at (431, 77): 5.001 pixels along (16, -32).
  const double vx = 5.001 / std::sqrt(5.0);
  // The step (16, -32) is 16√5 long, so x advances 5.001 / √5 ≈ 2.236 pixels per tick and y falls
  // twice that.
  EXPECT_NEAR(ball->Position.X, 415 + vx, 1e-9);
  EXPECT_NEAR(ball->Position.Y, 109 - 2 * vx, 1e-9);

  // The list records each new cell the ball's reference moves to, so a ball that stops in a cell
  // is counted only once.
  std::vector<int> visited{35};
  for (int i = 0; i < 100; ++i) {
    Tick();
    for (int cell = 0; cell < AGameTetris::CellCount; ++cell) {
      if (game->cells[cell] == ball && cell != visited.back()) visited.push_back(cell);
    }
  }
  // The path is 35 (odd row), then up-right half a cell to 26 (even row), then straight up to 16
  // (odd row), then to 7 in row 0, where no step upward exists.
  EXPECT_EQ(visited, std::vector<int>({35, 26, 16, 7}));
  // Cell 7's origin is x = 239 + 32 × 7 = 463, y = 13. The ball ends on it exactly, with its
  // velocity cleared.
  EXPECT_EQ(ball->Position.X, 463);
  EXPECT_EQ(ball->Position.Y, 13);
  EXPECT_EQ(ball->motion, ATetrisBall::HexSettling);
  EXPECT_EQ(ball->Velocity.VX, 0);
  EXPECT_EQ(ball->Velocity.VY, 0);
  // Every move left its old cell empty, so only one cell is occupied at the end.
  EXPECT_EQ(Occupied(), 1);
}

}  // namespace
