// The soak's plan of games: every combination it promises comes within its first games, and a
// game left with saving on is always followed by a game of its type that takes it up.
#include "tools/demo/Soakplan.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

namespace {

using demo::SoakPlan;

TEST(SoakPlan, EveryTypeLevelAndSpeedComesWithinFortyFiveGames) {
  std::set<std::tuple<int, int, int>> seen;
  for (int n = 0; n < 45; ++n) {
    const SoakPlan plan = SoakPlan::ForGame(n);
    seen.insert({plan.type, plan.skill, plan.speed});
  }
  EXPECT_EQ(seen.size(), 3u * 3u * 5u);
}

TEST(SoakPlan, AGameLeftWithSavingOnIsTakenUpByTheNextGameOfItsType) {
  int leftWithSaving = 0, leftWithout = 0;
  for (int n = 0; n < 200; ++n) {
    const SoakPlan plan = SoakPlan::ForGame(n);
    if (plan.leaveAfter == 0) continue;
    EXPECT_LT(plan.leaveAfter, plan.carefulFigures) << "left while still played carefully";
    if (!plan.saving) {
      ++leftWithout;
      continue;
    }
    ++leftWithSaving;
    int next = n + 1;
    while (SoakPlan::ForGame(next).type != plan.type) ++next;
    EXPECT_TRUE(SoakPlan::ForGame(next).saving) << "game " << n << " is lost by game " << next;
  }
  EXPECT_GT(leftWithSaving, 0);
  EXPECT_GT(leftWithout, 0);
}

TEST(SoakPlan, ShortSoaksAlreadyMixSavingLeavesAndNames) {
  // The checks run nine games: both switches, a resumed and a lost game, both names.
  std::set<bool> saving;
  std::set<std::string> names;
  bool resumable = false, lost = false;
  for (int n = 0; n < 9; ++n) {
    const SoakPlan plan = SoakPlan::ForGame(n);
    saving.insert(plan.saving);
    names.insert(plan.name);
    resumable = resumable || (plan.leaveAfter > 0 && plan.saving && n + 3 < 9);
    lost = lost || (plan.leaveAfter > 0 && !plan.saving);
  }
  EXPECT_EQ(saving.size(), 2u);
  EXPECT_EQ(names.size(), 2u);
  EXPECT_TRUE(resumable);
  EXPECT_TRUE(lost);
}

}  // namespace
