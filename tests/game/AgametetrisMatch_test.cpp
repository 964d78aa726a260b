/*
 * Checks the search for groups of three or more equal colours. Each case draws a board, marks
 * every ball Rising, primes the explosion countdown, runs FindMatches and then checks the cell
 * queue, the reset countdown, the cleared visited flags and each ball's new motion. A second test
 * fills all 180 cells with one colour to check that the search covers the whole board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "GameFixture.h"

namespace {

using Matching = GameTest;

TEST_F(Matching, FindMatchesQueuesGroupsOfThreeInSearchOrder) {
  struct Case {
    const char* name;
    BoardText board;
    std::deque<int> queue;
  };
  const Case cases[] = {
      {"row of three around a fresh ball", {"0a0......."}, {1, 2, 0}},
      {"vertical figure of three equal colours",
       {"a.........", "a.........", "a........."},
       {0, 10, 20}},
      {"two equal and one other touching a third",
       {"b.........", "b1........", "c........."},
       {0, 10, 11}},
      {"two equal and one other alone", {"b.........", "b.........", "c........."}, {}},
      {"a group is searched once, from its lowest fresh ball",
       {"2c........", ".c2......."},
       {1, 0, 11, 12}},
      {"a pair is dropped, a later group kept", {"3d.4e4...."}, {4, 5, 3}},
      {"a group without a fresh ball stays", {"111.......", "a........."}, {}},
      {"right, left, down, up",
       {".000......", ".0a0......", ".000......"},
       {12, 13, 23, 22, 21, 11, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Draw(c.board);
    SetMotion(ATetrisBall::Rising);
    // Starts at 3 so the check below proves that FindMatches resets the countdown to 0.
    game->explodeCountdown = 3;
    game->FindMatches();
    EXPECT_EQ(game->explosionQueue, c.queue);
    EXPECT_EQ(game->explodeCountdown, 0);
    for (int i = 0; i < AGameTetris::CellCount; ++i) {
      ATetrisBall* ball = game->cells[i];
      if (ball == nullptr) continue;
      EXPECT_FALSE(ball->visited) << i;
      const bool queued = std::find(c.queue.begin(), c.queue.end(), i) != c.queue.end();
      // Queued balls become Idle. When nothing is queued the balls keep Rising; otherwise every
      // ball left out becomes Settling.
      const uint8_t expected = queued            ? ATetrisBall::Idle
                               : c.queue.empty() ? ATetrisBall::Rising
                                                 : ATetrisBall::Settling;
      EXPECT_EQ(ball->motion, expected) << i;
    }
    // Empties the board so that no case's balls leak into the next.
    for (int i = 0; i < AGameTetris::CellCount; ++i) game->RemoveBall(i);
  }
}

TEST_F(Matching, TheSearchReachesTheWholeBoardWithoutOverflowingItsBounds) {
  // Only cell 179, the last cell, is passed true, so the search starts there and must reach every
  // other cell without stepping outside the board.
  for (int i = 0; i < AGameTetris::CellCount; ++i) Put(i, 3, i == 179);
  game->FindMatches();
  EXPECT_EQ(game->explosionQueue.size(), 180u);
  EXPECT_EQ(game->explosionQueue.front(), 179);
  EXPECT_EQ(game->groupSize, 180);
}

}  // namespace
