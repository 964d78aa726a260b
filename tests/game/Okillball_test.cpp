#include "game/Okillball.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "EffectFixture.h"

namespace {

class KillBall : public EffectTest {
 protected:
  void SetUp() override {
    EffectTest::SetUp();
    MakeBurstPrototypes();
  }

  // A first-level shard of colour 1 showing `frame`, as a burst of size `frame` would make it.
  OKillBall* ShardAt(int frame, double x, double y) {
    OKillBall* shard = BurstBallPrototypes[1]->Clone();
    shard->window = window;
    shard->colour = 1;
    shard->endFrame = frame / 2;
    shard->secondLevel = false;
    shard->MoveTo(x, y, 0);
    shard->SetFrame(frame, true);
    shard->FrameRate = OKillBall::ShardFrameRate;
    window->AddObject(shard);
    return shard;
  }
};

TEST_F(KillBall, ShrinkOneFramePerTickThenBurstIntoSecondLevelShardsThatVanish) {
  SeedRandom(3);  // a seed whose second-level burst leaves at least one shard
  OKillBall* first = ShardAt(7, 200, 200);
  std::vector<int> frames;
  while (OGraph::IsLive(first)) {
    frames.push_back(first->CurrentFrame);
    headless::Advance(20);
  }
  EXPECT_EQ(frames, (std::vector<int>{7, 6, 5, 4, 3}));

  std::vector<OKillBall*> second = Shards();
  ASSERT_GE(second.size(), 1u);
  ASSERT_LE(second.size(), 5u);
  for (OKillBall* shard : second) {
    EXPECT_TRUE(shard->secondLevel);
    EXPECT_EQ(shard->endFrame, 0);
    EXPECT_EQ(shard->colour, 1);
    EXPECT_LE(shard->CurrentFrame, 3);  // no larger than its parent at its end
  }
  // They shrink to nothing and burst no further.
  headless::Advance(200);
  EXPECT_TRUE(Shards().empty());
}

TEST_F(KillBall, NoShardLivesLongerThanASecond) {
  // In a window ticking twice a second a shard of frame 9 cannot shrink to its endFrame within
  // a second; its age ends it.
  window->FrameRate = 2;
  OKillBall* shard = ShardAt(9, 200, 200);
  shard->endFrame = 1;
  headless::Advance(500);
  ASSERT_TRUE(OGraph::IsLive(shard));
  const uint32_t birth = shard->birth;
  ASSERT_NE(birth, 0u);
  uint32_t death = 0;
  int lastFrame = -1;
  for (int step = 0; step < 10 && death == 0; ++step) {
    lastFrame = shard->CurrentFrame;
    headless::Advance(500);
    if (!OGraph::IsLive(shard)) death = plat::TimeMs();
  }
  ASSERT_NE(death, 0u);
  EXPECT_GT(death - birth, OKillBall::MaxLifeMs);
  EXPECT_LE(death - birth, OKillBall::MaxLifeMs + 500);
  EXPECT_GT(lastFrame, 1) << "it should have died of age, not by shrinking";
  EXPECT_TRUE(Shards().empty()) << "an aged shard vanishes without bursting";
}

struct LimitCase {
  int liveBefore;
  bool makesShards;
};

class BurstLimit : public KillBall, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(BurstLimit, BurstIsSkippedWhileFifteenShardsWereLive) {
  // One shard ticked again and again at its own time counts once per tick and changes nothing.
  OKillBall* counted = ShardAt(9, 300, 300);
  for (int i = 0; i < GetParam().liveBefore; ++i) counted->Tick(counted->FrameTime);
  ASSERT_EQ(LiveShardCount(), GetParam().liveBefore);
  BallBurst(window, 100, 100, 9, 2, false, 8);
  EXPECT_EQ(Shards().size() > 1, GetParam().makesShards);
}

INSTANTIATE_TEST_SUITE_P(Counts, BurstLimit,
                         ::testing::Values(LimitCase{0, true}, LimitCase{14, true},
                                           LimitCase{15, false}, LimitCase{40, false}));

TEST_F(KillBall, ShardsTickedInTheLastPassBlockNewBurstsUntilTheyAreGone) {
  // Burst until a pass has ticked 15 shards or more.
  for (int i = 0; i < 10 && LiveShardCount() < MaxLiveShards; ++i) {
    BallBurst(window, 200, 200, 9, i % 6, false, 8);
    headless::Advance(20);
  }
  ASSERT_GE(LiveShardCount(), MaxLiveShards);

  const size_t before = Shards().size();
  BallBurst(window, 100, 100, 9, 0, false, 8);
  EXPECT_EQ(Shards().size(), before);

  // Once they have all gone a pass counts none, and bursts work again.
  headless::Advance(1100);
  ASSERT_TRUE(Shards().empty());
  EXPECT_EQ(LiveShardCount(), 0);
  BallBurst(window, 100, 100, 9, 0, false, 8);
  EXPECT_FALSE(Shards().empty());
}

TEST_F(KillBall, BurstPlacesShardsAroundThePointAndShrinksThemOneAfterAnother) {
  SeedRandom(11);
  BallBurst(window, 100, 50, 40, 4, false, 8);  // large enough that none shrinks to nothing
  const std::vector<OKillBall*> shards = Shards();
  ASSERT_EQ(shards.size(), 8u);
  const int ox[] = {8, -8, 8, -8, 4, -4, 4, -4};
  const int oy[] = {-8, -8, 8, 8, -4, -4, 4, 4};
  int lastEnd = 40;
  for (size_t k = 0; k < shards.size(); ++k) {
    const OKillBall* s = shards[k];
    const double dx = s->Position.X - 100 - ox[k];
    const double dy = s->Position.Y - 50 - oy[k];
    EXPECT_TRUE(dx == -2 || dx == 0 || dx == 2) << k;
    EXPECT_TRUE(dy == -2 || dy == 0 || dy == 2) << k;
    // The velocity goes the way the shard was pushed off its place.
    EXPECT_GE(s->Velocity.VX * dx, 0) << k;
    EXPECT_GE(s->Velocity.VY * dy, 0) << k;
    if (dx == 0) {
      EXPECT_EQ(s->Velocity.VX, 0);
    }
    EXPECT_LE(std::fabs(s->Velocity.VX), 3.0);
    EXPECT_EQ(s->colour, 4);
    EXPECT_FALSE(s->secondLevel);
    EXPECT_EQ(s->FrameRate, OKillBall::ShardFrameRate);
    EXPECT_LE(s->endFrame, lastEnd / 2 + 1);
    lastEnd = s->endFrame * 2;
  }
}

// One burst of a ball as the game makes it (size 7, random count), every value worked out by hand
// from the generator seeded with 68. The first draw (18449) gives 5 shards; each shard then draws
// sx, sy, sz, shrink, mx, my in that order. Listed: the place, the draws behind the velocity
// (sx, mx's draw, sy, my's draw, sz), the frame the shard shows and its end frame.
struct HandShard {
  double x, y;
  int sx, mxDraw, sy, myDraw, sz;
  int frame, endFrame;
};

TEST_F(KillBall, ASeededBurstGivesTheShardsWorkedOutByHand) {
  const HandShard expected[] = {
      {100 + 8 + 2, 50 - 8 + 2, 1, 31489, 1, 11003, -1, 7, 3},   // shrink draw 30681: 0
      {100 - 8 - 2, 50 - 8 + 0, -1, 21078, 0, 5820, -1, 5, 2},   // 26246: 2
      {100 + 8 + 0, 50 + 8 + 2, 0, 32097, 1, 1563, 0, 3, 1},     // 12602: 2
      {100 - 8 - 2, 50 + 8 - 2, -1, 5893, -1, 8638, 0, 2, 1},    // 10531: 1
      {100 + 4 - 2, 50 - 4 - 2, -1, 15596, -1, 14742, 1, 1, 0},  // 29566: 1
  };
  SeedRandom(68);
  BallBurst(window, 100, 50, 7, 3, false, 0);
  const std::vector<OKillBall*> shards = Shards();
  ASSERT_EQ(shards.size(), std::size(expected));
  for (size_t k = 0; k < shards.size(); ++k) {
    const HandShard& e = expected[k];
    const OKillBall* s = shards[k];
    EXPECT_EQ(s->Position.X, e.x) << k;
    EXPECT_EQ(s->Position.Y, e.y) << k;
    EXPECT_DOUBLE_EQ(s->Velocity.VX, e.sx * (e.mxDraw * 3.0 / 32767)) << k;
    EXPECT_DOUBLE_EQ(s->Velocity.VY, e.sy * (e.myDraw * 3.0 / 32767)) << k;
    EXPECT_EQ(s->Velocity.VZ, e.sz) << k;
    EXPECT_EQ(s->CurrentFrame, e.frame) << k;
    EXPECT_EQ(s->endFrame, e.endFrame) << k;
    EXPECT_EQ(s->colour, 3) << k;
    EXPECT_FALSE(s->secondLevel) << k;
  }
  // The burst took 1 + 5 x 6 draws: the next one is the 32nd after seeding.
  EXPECT_EQ(rand15(), 5346);
}

struct NothingCase {
  const char* name;
  int size;
  int colour;
};

class EmptyBurst : public KillBall, public ::testing::WithParamInterface<NothingCase> {};

TEST_P(EmptyBurst, MakesNoShard) {
  BallBurst(window, 100, 100, GetParam().size, GetParam().colour, false, 8);
  EXPECT_TRUE(Shards().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, EmptyBurst,
                         ::testing::Values(NothingCase{"Colour6", 9, 6},
                                           NothingCase{"NegativeColour", 9, -1},
                                           NothingCase{"SizeZero", 0, 2},
                                           NothingCase{"SizeNegative", -3, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KillBall, RandomCountIsThreeToFive) {
  std::set<size_t> counts;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SeedRandom(seed);
    for (OKillBall* s : Shards()) s->Destroy();
    BallBurst(window, 100, 100, 40, 0, false, 0);
    counts.insert(Shards().size());
  }
  EXPECT_EQ(counts, (std::set<size_t>{3, 4, 5}));
}

TEST_F(KillBall, ACountAboveEightMakesAtMostEight) {
  BallBurst(window, 100, 100, 60, 0, false, 12);
  EXPECT_EQ(Shards().size(), 8u);
}

}  // namespace
