#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GameFixture.h"

namespace {

using Resolution = GameTest;

TEST_F(Resolution, AGroupOfFiveExplodesEverySixthTickAndScores150) {
  // Colour 0 in cells 0 to 4 (4 fresh); balls of colours 3 and 4 below cell 0; the balls on
  // the right keep every colour in play.
  Draw({"0000a.1234", "3.....5..0", "4........."});
  ATetrisBall* lower = game->cells[10];
  ATetrisBall* lowest = game->cells[20];
  game->StartResolution(3);
  std::vector<int> explosionTicks;
  std::vector<int> scores;
  for (int tick = 1; tick <= 25; ++tick) {
    const int before = game->score;
    Tick();
    if (tick == 1) {
      EXPECT_EQ(game->explosionQueue, std::deque<int>({3, 2, 1, 0}));
    }
    if (game->score == before) continue;
    explosionTicks.push_back(tick);
    scores.push_back(game->score);
  }
  EXPECT_EQ(explosionTicks, std::vector<int>({1, 7, 13, 19, 25}));
  EXPECT_EQ(scores, std::vector<int>({10, 30, 60, 100, 150}));
  EXPECT_EQ(chainCounter, 6);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(i == 0 || game->cells[i] == nullptr) << i;

  // Cell 0 went at tick 25: both balls below started to rise in that tick's scene step,
  // 5.001 for the step into the new cell and 5.001 by velocity.
  EXPECT_EQ(game->cells[0], lower);
  EXPECT_EQ(game->cells[10], lowest);
  EXPECT_EQ(lower->motion, ATetrisBall::Rising);
  EXPECT_NEAR(lower->Position.Y, 45 - 2 * 5.001, 1e-9);
  EXPECT_NEAR(lowest->Position.Y, 77 - 2 * 5.001, 1e-9);
  for (int step = 1; step <= 4; ++step) {
    Tick();
    EXPECT_NEAR(lower->Position.Y, 45 - (2 + step) * 5.001, 1e-9) << step;
    EXPECT_NEAR(lowest->Position.Y, 77 - (2 + step) * 5.001, 1e-9) << step;
  }
  // 1.994 above the row line: closer than one step, so it snaps onto it and stops there.
  Tick();
  EXPECT_EQ(lower->Position.Y, 13);
  EXPECT_EQ(lowest->Position.Y, 45);
  EXPECT_EQ(lower->motion, ATetrisBall::Settling);
  EXPECT_EQ(lowest->motion, ATetrisBall::Settling) << "blocked by the ball above";
  EXPECT_EQ(lower->Velocity.VY, 0);

  RunResolution(500);
  EXPECT_EQ(game->resolvePasses, 0);
  EXPECT_TRUE(game->readyForNextFigure);
  EXPECT_EQ(game->score, 150);
  EXPECT_EQ(game->coloursInPlay, 6);
  EXPECT_EQ(lower->motion, ATetrisBall::Idle);
}

TEST_F(Resolution, AFreshBallThatRisesNextToItsColourExplodesInALaterPass) {
  // Pass 1 blows up colour 2 in cells 1 to 3; the fresh colour-1 ball in cell 11 and its
  // neighbour in 12 rise into cells 1 and 2, beside the colour-1 ball in cell 0.
  Draw({"122c..0345", ".b1...1.2."});
  ATetrisBall* riser = game->cells[11];
  game->StartResolution(3);
  int ticks = 0;
  while (game->resolvePasses == 3 && ticks < 300) {
    Tick();
    ++ticks;
  }
  ASSERT_EQ(game->resolvePasses, 2);
  ASSERT_TRUE(OGraph::IsLive(riser)) << "not part of a group in the first pass";
  EXPECT_EQ(game->cells[1], riser);
  EXPECT_EQ(game->score, 60);
  RunResolution(500);
  EXPECT_FALSE(OGraph::IsLive(riser));
  EXPECT_EQ(game->score, 210) << "six balls in one landing: 10 + 20 + ... + 60";
  for (int i = 0; i < 4; ++i) EXPECT_EQ(game->cells[i], nullptr) << i;
  EXPECT_EQ(game->coloursInPlay, 6);
}

TEST_F(Resolution, PhasesWaitForQuietBallsAndFinishClearsFreshAndCountsAMiss) {
  Draw({"a1....2345"});
  game->StartResolution(1);
  game->cells[1]->motion = ATetrisBall::Appearing;
  game->cells[1]->SetFrame(0, true);
  game->cells[1]->FrameRate = 0;
  Tick(3);
  EXPECT_EQ(game->resolvePhase, 0) << "an Appearing ball holds the cycle";
  game->cells[1]->motion = ATetrisBall::Idle;
  Tick();
  EXPECT_EQ(game->resolvePhase, 1);
  EXPECT_EQ(game->restTicks, 4);
  // Phase 0 -> 1 -> 2, each after four quiet ticks, then the pass ends.
  const int ticks = RunResolution(100);
  EXPECT_EQ(ticks, 10);
  EXPECT_FALSE(game->cells[0]->fresh);
  EXPECT_EQ(game->cells[0]->motion, ATetrisBall::Idle);
  EXPECT_TRUE(game->readyForNextFigure);
  EXPECT_EQ(game->missCountdown, 0) << "nothing scored: one miss counted";
  EXPECT_FALSE(game->addingLines);

  game->StartResolution(1);
  RunResolution(100);
  EXPECT_EQ(game->missCountdown, 2) << "the second miss orders lines";
  EXPECT_TRUE(game->addingLines);
  EXPECT_EQ(game->linesTotal, 1);
}

TEST_F(Resolution, AnExplosionOfAnEmptyCellStillTakesItsStep) {
  game->explosionQueue = {5, 6};
  Put(6, 2);
  game->ExplodeStep();
  EXPECT_EQ(game->explosionQueue.size(), 1u);
  EXPECT_EQ(game->score, 10) << "an empty cell still takes a step and its points";
  EXPECT_EQ(game->explodeCountdown, 5);
  game->pushList = {3};
  for (int i = 0; i < 10; ++i) game->ExplodeStep();
  EXPECT_EQ(game->explosionQueue.size(), 1u) << "no explosion during a line push";
}

TEST_F(Resolution, EndSequenceExplosionsScoreNothingAndAskForTheResultAtTheFifth) {
  for (int i = 0; i < 7; ++i) Put(i, i % 6);
  game->explosionQueue = {0, 1, 2, 3, 4, 5, 6};
  game->gameOverStage = 1;
  for (int i = 0; i < 4; ++i) {
    game->explodeCountdown = 0;
    game->ExplodeStep();
  }
  EXPECT_EQ(game->score, 0);
  EXPECT_EQ(game->gameOverStage, 5);
  EXPECT_FALSE(game->endShown);
  game->explodeCountdown = 0;
  game->ExplodeStep();
  EXPECT_TRUE(game->endShown) << "the fifth explosion";
  EXPECT_EQ(game->gameOverStage, 6);
}

}  // namespace
