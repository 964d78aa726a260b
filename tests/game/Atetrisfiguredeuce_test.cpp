#include "game/Atetrisfiguredeuce.h"

#include <gtest/gtest.h>

#include "FigureFixture.h"

namespace {

using Deuce = Figures;

// Standing on its head at the start (second ball above), with column 5 filled from row 0 to
// row 15 right above the upper ball: the pair has no room to fly and lands where it is.
TEST_F(Deuce, LaunchTestsTheCellTheUpperBallWouldEnter) {
  struct Case {
    const char* name;
    const char* before;  // script before the stack is built
    const char* after;
  };
  const Case cases[] = {
      {"launched at rest", "a T T", "U land"},
      {"launch asked while the balls appear", "T T U", "land"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ATetrisFigure* f = StartFigure(true);
    Run(c.before);
    ASSERT_EQ(static_cast<ATetrisFigureDeuce*>(f)->orientation, 2);
    Stack(5, 15);
    ATetrisBall* blocker = game->cells[155];
    Run(c.after);
    EXPECT_EQ(game->cells[155], blocker) << "the stack keeps its ball";
    ASSERT_NE(game->cells[165], nullptr);
    EXPECT_EQ(game->cells[165]->colour, 2);
    ASSERT_NE(game->cells[175], nullptr);
    EXPECT_EQ(game->cells[175]->colour, 1);
    EXPECT_EQ(Occupied(), 18);
    ClearBoard();
  }
}

TEST_F(Deuce, TurnDuringASlideRightTestsTheColumnTheSlideEndsIn) {
  ATetrisFigure* f = StartFigure(true);
  // Head down at rest, then three columns right to column 8.
  Run("a T T hR33");
  ASSERT_EQ(f->x, 511);
  // Sliding on to column 9, there is no room on the right for the second ball: the pair turns
  // into column 8 instead.
  Run("R t1 T");
  EXPECT_EQ(static_cast<ATetrisFigureDeuce*>(f)->orientation, 3);
  Run("t20");
  EXPECT_EQ(f->x, 511);
  for (const ATetrisBall* ball : f->balls) EXPECT_LE(ball->Position.X, 543);
  Run("U land");
  ASSERT_NE(game->cells[8], nullptr);
  ASSERT_NE(game->cells[9], nullptr);
  EXPECT_EQ(game->cells[8]->colour, 1);
  EXPECT_EQ(game->cells[9]->colour, 2);
  EXPECT_EQ(Occupied(), 2);
}

}  // namespace
