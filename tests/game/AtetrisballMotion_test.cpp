/*
 * Tests ATetrisBall's own motions on the square board: growing in, being pushed down a row,
 * gliding to a cell, winking and rising while settling. Each test puts a ball in a cell with Put,
 * sets its motion or fields by hand, and advances the game with Tick. It then checks where the
 * ball ended up, which frame it shows and that its motion has gone back to Idle. The last test
 * also shows how a rise moves the ball's cell reference and its entry in explosionQueue.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GameFixture.h"

namespace {

using BallMotion = GameTest;

TEST_F(BallMotion, AppearingBallGrowsToItsRestingFrameAndStops) {
  ATetrisBall* ball = Put(55, 2);
  ball->SetFrame(0, true);
  ball->FrameRate = 40;
  ball->motion = ATetrisBall::Appearing;
  int ticks = 0;
  // The 100-tick limit makes a ball that never stops growing fail the test instead of hanging it.
  while (ball->motion == ATetrisBall::Appearing && ticks < 100) {
    Tick();
    ++ticks;
    EXPECT_LE(ball->CurrentFrame, ATetrisBall::RestFrame);
  }
  EXPECT_EQ(ball->motion, ATetrisBall::Idle);
  EXPECT_EQ(ball->CurrentFrame, ATetrisBall::RestFrame);
  // A frame rate of zero freezes the animation, and the ten extra ticks confirm that the frame
  // stays put.
  EXPECT_EQ(ball->FrameRate, 0);
  Tick(10);
  EXPECT_EQ(ball->CurrentFrame, ATetrisBall::RestFrame);
}

TEST_F(BallMotion, PushedBallGlidesOneRowDownAndStopsOnTheCellOrigin) {
  ATetrisBall* ball = Put(5, 2);
  // Cell 5 is at (415, 13) and cell 15 is one row below it, at y = 45.
  ball->PushToCell(15);
  EXPECT_EQ(ball->motion, ATetrisBall::Pushed);
  EXPECT_EQ(ball->targetCell, 15);
  EXPECT_EQ(ball->Velocity.VX, 0);
  EXPECT_EQ(ball->Velocity.VY, 5.001);
  EXPECT_EQ(game->cells[5], ball) << "the caller moves the cell reference";
  // 32 pixels at 5.001: six steps to 1.994 short, then the seventh would overshoot.
  Tick(6);
  EXPECT_NEAR(ball->Position.Y, 13 + 6 * 5.001, 1e-9);
  EXPECT_EQ(ball->motion, ATetrisBall::Pushed);
  Tick();
  // The last step lands exactly on the origin instead of overshooting: 13 + 32 = 45.
  EXPECT_EQ(ball->Position.Y, 45);
  EXPECT_EQ(ball->Position.X, 415);
  EXPECT_EQ(ball->motion, ATetrisBall::Idle);
  EXPECT_EQ(ball->Velocity.VY, 0);
}

TEST_F(BallMotion, GlideToACellMovesTheCellReferenceAndKeepsTheSpeed) {
  ATetrisBall* ball = Put(0, 1);
  ball->motion = ATetrisBall::Docking;
  // Cell 0 to cell 11 is one column right and one row down, so the speed of 5.001 is split
  // equally: v = 5.001 / √2 on each axis.
  ball->GlideToCell(11, 0);
  EXPECT_EQ(game->cells[11], ball);
  EXPECT_EQ(game->cells[0], nullptr);
  const double v = std::sqrt(5.001 * 5.001 / 2);
  EXPECT_NEAR(ball->Velocity.VX, v, 1e-12);
  EXPECT_NEAR(ball->Velocity.VY, v, 1e-12);
  Tick(20);
  // Cell 11 is column 1, row 1: x = 255 + 32 = 287 and y = 45. The distance of about 45.3 pixels
  // needs about 9 ticks, well within 20.
  EXPECT_EQ(ball->Position.X, 287);
  EXPECT_EQ(ball->Position.Y, 45);
  EXPECT_EQ(ball->motion, ATetrisBall::Idle);

  // A shallow glide: k = |dy / dx| = 1/2, speed still 5.001.
  ATetrisBall* other = Put(100, 1);
  // Cell 100 is row 10, column 0, and cell 112 is row 11, column 2. That gives dx = 64 and dy =
  // 32, so VX is twice VY.
  other->GlideToCell(111 + 1, -1);
  EXPECT_NEAR(std::hypot(other->Velocity.VX, other->Velocity.VY), 5.001, 1e-12);
  EXPECT_NEAR(other->Velocity.VY * 2, other->Velocity.VX, 1e-12);
}

TEST_F(BallMotion, WinkClosesToFrameSixAndOpensAgain) {
  ATetrisBall* ball = Put(55, 3);
  // A wink phase of 1 starts the closing half of the wink.
  ball->winkPhase = 1;
  std::vector<int> frames{ball->CurrentFrame};
  for (int i = 0; i < 60 && ball->winkPhase != 0; ++i) {
    Tick();
    if (ball->CurrentFrame != frames.back()) frames.push_back(ball->CurrentFrame);
  }
  EXPECT_EQ(frames, std::vector<int>({9, 8, 7, 6, 7, 8, 9}));
  EXPECT_EQ(ball->winkPhase, 0);
  EXPECT_EQ(ball->motion, ATetrisBall::Idle);
}

TEST_F(BallMotion, OnlyABallOfTheBoardRisesFromSettling) {
  // NewBall puts the loose ball in no cell, so Settling moves it nowhere and the cell above stays
  // empty.
  ATetrisBall* loose = game->NewBall(2);
  const AGameTetris::Point p = game->CellOrigin(155);
  loose->MoveTo(p.x, p.y, 0);
  loose->motion = ATetrisBall::Settling;
  Tick(3);
  EXPECT_EQ(loose->Position.Y, p.y);
  EXPECT_EQ(game->cells[145], nullptr);

  ATetrisBall* ball = Put(155, 2);
  ball->motion = ATetrisBall::Settling;
  game->explosionQueue = {155, 3};
  game->explodeCountdown = 100;  // no explosion during this tick
  Tick();
  EXPECT_EQ(game->cells[145], ball);
  EXPECT_EQ(game->cells[155], nullptr);
  // The rise from 155 to 145 also rewrites the ball's entry in the queue, and the other entry
  // stays as it was.
  EXPECT_EQ(game->explosionQueue, std::deque<int>({145, 3}));
}

}  // namespace
