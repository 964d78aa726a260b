#include "tools/demo/Soakplan.h"

namespace demo {

namespace {

constexpr int Types = 3;
constexpr int Levels = 3;
constexpr int Speeds = 5;
// Careful figures vary from three to a dozen.
constexpr int CarefulMin = 3;
constexpr int CarefulSpread = 10;
// Two names, so that each name's records of a category pass ten in a long soak.
constexpr const char* Names[] = {"SOAK", "BOT"};

}  // namespace

SoakPlan SoakPlan::ForGame(int n) {
  SoakPlan plan;
  plan.type = n % Types;
  plan.skill = n / Types % Levels;
  plan.speed = n % Speeds;
  // Saving is on for two games, off for the next two.
  plan.saving = n / 2 % 2 == 0;
  plan.carefulFigures = CarefulMin + n * 7 % CarefulSpread;
  // Games 1, 5, 9... leave with saving on (the next game of their type, three later, has it on
  // too); games 3, 11, 19... leave with saving off and lose their game.
  if (n % 4 == 1 || n % 8 == 3) plan.leaveAfter = plan.carefulFigures / 2 + 1;
  plan.name = Names[n / Types % 2];
  return plan;
}

}  // namespace demo
