#include "game/Atetrisball.h"

#include <gtest/gtest.h>

#include "EffectFixture.h"

namespace {

TEST(TetrisBall, CloneCopiesEveryFieldButTheTargetCell) {
  auto* model = LoadFromBytes<ATetrisBall>(GrowingBallClip(10));
  model->targetCell = 57;
  model->winkPhase = 2;
  model->game = reinterpret_cast<AGameTetris*>(0x1234);
  model->visited = true;
  model->colour = 5;
  model->fresh = true;
  model->motion = ATetrisBall::Pushed;
  model->SetFrame(ATetrisBall::RestFrame, true);

  ATetrisBall* ball = model->Clone();
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->targetCell, 0);
  EXPECT_EQ(ball->winkPhase, 2);
  EXPECT_EQ(ball->game, model->game);
  EXPECT_TRUE(ball->visited);
  EXPECT_EQ(ball->colour, 5);
  EXPECT_TRUE(ball->fresh);
  EXPECT_EQ(ball->motion, ATetrisBall::Pushed);
  EXPECT_EQ(ball->ChildCount, 10);
  EXPECT_EQ(ball->CurrentFrame, ATetrisBall::RestFrame);
  // A clone shares its frames' pixels with the prototype.
  EXPECT_EQ(ball->Source, model);
  // The last clone of a prototype that is not persistent takes it along.
  ball->Destroy();
  EXPECT_FALSE(OGraph::IsLive(model));
}

}  // namespace
