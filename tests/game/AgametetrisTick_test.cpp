#include <gtest/gtest.h>

#include "FigureFixture.h"

namespace {

using GameStepTest = Figures;

// A column of colours 1, 2 and 3 flies up column 5 and stops below row 1. Its top ball makes a
// group of colour 1 on the left; once it has gone, the middle ball rises beside two balls of
// colour 2 on the right; once those have gone, the last ball rises beside the two balls of
// colour 3 that rose on the left. Each group is found by a pass of its own, so the landing's
// resolution must run three passes for the chain to finish.
TEST_F(GameStepTest, ALandingResolvesAChainOfThreeGroupsInThreePasses) {
  Draw({"5..04040.1",  //
        "...40404.2",  //
        "...11.22.3",  //
        "...33....."});
  ATetrisFigure* f = StartFigure(false, 1, 2, 3);
  ATetrisBall* top = f->balls[0];
  ATetrisBall* middle = f->balls[1];
  ATetrisBall* last = f->balls[2];
  Run("a U");
  for (int i = 0; i < 2000 && !f->balls.empty(); ++i) Tick();
  ASSERT_TRUE(f->balls.empty()) << "the figure never landed";
  EXPECT_EQ(game->resolvePasses, 3) << "the landing starts the resolution in the same tick";

  const int ticks = RunResolution(3000);
  EXPECT_EQ(game->resolvePasses, 0) << "the resolution ran " << ticks << " ticks";
  EXPECT_FALSE(OGraph::IsLive(top));
  EXPECT_FALSE(OGraph::IsLive(middle));
  EXPECT_FALSE(OGraph::IsLive(last)) << "the third group waits for a third pass";
  EXPECT_EQ(game->score, 450) << "nine balls in one landing: 10 + 20 + ... + 90";
  for (int cell : {23, 24, 25, 26, 27}) EXPECT_EQ(game->cells[cell], nullptr) << cell;
  EXPECT_EQ(game->coloursInPlay, 6);
  EXPECT_EQ(game->missCountdown, 1) << "a landing that scores is no miss";
}

}  // namespace
