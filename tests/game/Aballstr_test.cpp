#include "game/Aballstr.h"

#include <gtest/gtest.h>

#include <cmath>

#include "EffectFixture.h"

namespace {

class BouncingSprite : public EffectTest {
 protected:
  void SetUp() override {
    EffectTest::SetUp();
    Sounds[SoundFirstBounce] = SilentWav(5);
  }

  // A one-frame sprite at (100, y) that falls to `floor` at once.
  ABallStr* Drop(double y, int floor, double speed) {
    auto* sprite = LoadFromBytes<ABallStr>(GrowingBallClip(1));
    sprite->MoveTo(100, y, 0);
    sprite->floorY = floor;
    sprite->fallSpeed = speed;
    sprite->bounceState = ABallStr::AboutToFall;
    window->AddObject(sprite);
    return sprite;
  }

  static size_t BounceSounds() { return headless::SoundsPlayed().size(); }
};

struct Bounce {
  double landingSpeed;  // pixels per tick when the floor was reached
  double reboundSpeed;  // the speed it left the floor with (negative: upwards)
};

TEST_F(BouncingSprite, DroppedDigitBouncesWithAThirdOfItsSpeedAndRestsOnTheFloor) {
  ABallStr* sprite = Drop(-114, 286, 10);
  std::vector<Bounce> bounces;
  for (int tick = 0; tick < 400 && sprite->bounceState != ABallStr::Resting; ++tick) {
    const uint32_t before = sprite->fallStart;
    const double speedBefore = sprite->fallSpeed;
    const double yBefore = sprite->Position.Y;
    headless::Advance(20);
    if (sprite->bounceState == ABallStr::Falling && sprite->fallStart != before && yBefore >= 286) {
      const double seconds = std::min((sprite->fallStart - before) / 1000.0, 2.0);
      bounces.push_back({9.81 * seconds + speedBefore, sprite->fallSpeed});
      // Put just above the floor, then moved by the rebound on the same tick.
      EXPECT_DOUBLE_EQ(sprite->Position.Y, 285 + sprite->fallSpeed);
    }
    ASSERT_LE(sprite->Position.Y, 286 + 40) << "fell through the floor";
  }
  ASSERT_EQ(sprite->bounceState, ABallStr::Resting);
  ASSERT_GE(bounces.size(), 2u);
  for (const Bounce& b : bounces) {
    EXPECT_NEAR(b.reboundSpeed, -b.landingSpeed / 3, 1e-9);
    EXPECT_GE(std::fabs(b.reboundSpeed), 1.0);
  }
  // Every rebound is slower than the one before.
  for (size_t i = 1; i < bounces.size(); ++i) {
    EXPECT_LT(std::fabs(bounces[i].reboundSpeed), std::fabs(bounces[i - 1].reboundSpeed));
  }
  EXPECT_DOUBLE_EQ(sprite->Position.Y, 286);
  EXPECT_LT(std::fabs(sprite->fallSpeed), 1.0);
  EXPECT_EQ(sprite->Velocity.VY, 0);
  EXPECT_EQ(sprite->FrameRate, 0);

  // At rest it stays on the floor.
  headless::Advance(200);
  EXPECT_DOUBLE_EQ(sprite->Position.Y, 286);
}

TEST_F(BouncingSprite, OnlyTheFirstBounceOfASpritesLifeSounds) {
  ABallStr* sprite = Drop(0, 200, 5);
  headless::Advance(3000);
  ASSERT_EQ(sprite->bounceState, ABallStr::Resting);
  EXPECT_EQ(BounceSounds(), 1u);

  // Dropped again: silent, although nothing is playing any more.
  sprite->MoveTo(100, 0, 0);
  sprite->bounceState = ABallStr::AboutToFall;
  headless::Advance(3000);
  ASSERT_EQ(sprite->bounceState, ABallStr::Resting);
  EXPECT_EQ(BounceSounds(), 1u);

  // Another sprite has its own first bounce.
  Drop(0, 200, 5);
  headless::Advance(3000);
  EXPECT_EQ(BounceSounds(), 2u);
}

TEST_F(BouncingSprite, WaitingSpriteFallsOnlyAfterItsDelay) {
  ABallStr* sprite = Drop(0, 200, 5);
  sprite->bounceState = ABallStr::Waiting;
  sprite->waitMs = 300;
  headless::Advance(300);  // the delay counts from its first tick
  EXPECT_EQ(sprite->Position.Y, 0);
  EXPECT_EQ(sprite->bounceState, ABallStr::Waiting);
  headless::Advance(100);
  EXPECT_GT(sprite->Position.Y, 0);
}

TEST_F(BouncingSprite, CloneKeepsTheDropSettingsAndSoundsAgain) {
  auto* model = LoadFromBytes<ABallStr>(GrowingBallClip(3));
  model->floorY = 77;
  model->waitMs = 123;
  model->fallStart = 4567;
  model->fallSpeed = 6;
  model->bounceState = ABallStr::Falling;
  model->playSoundOnce = false;
  model->SetFrame(2, true);

  ABallStr* copy = model->Clone();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->floorY, 77);
  EXPECT_EQ(copy->waitMs, 123);
  EXPECT_EQ(copy->fallStart, 4567u);
  EXPECT_TRUE(copy->playSoundOnce);
  EXPECT_EQ(copy->bounceState, ABallStr::Resting);
  EXPECT_EQ(copy->fallSpeed, 0);
  EXPECT_EQ(copy->ChildCount, 3);
  EXPECT_EQ(copy->CurrentFrame, 2);
  EXPECT_TRUE(copy->Children[2]->Visible);
  EXPECT_FALSE(copy->Children[0]->Visible);
  copy->Destroy();  // takes the model along: it is not persistent
}

}  // namespace
