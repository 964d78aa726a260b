// The start-up loop's game screens: a Column, DEUCE or TRIAD window opened by the screen switch.
#include "app/GameScreens.h"

#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "app/ExitCodes.h"
#include "app/Globals.h"
#include "engine/EngineGlobals.h"
#include "engine/platform/headless/Headless.h"
#include "game/Agametetris.h"
#include "game/Atetrisfigure.h"

namespace {

struct GameScreenCase {
  int32_t state;
  int type;
  int8_t code;
  std::size_t figureBalls;
  int regionLeft;
};

class GameScreen : public ScreenTest, public ::testing::WithParamInterface<GameScreenCase> {};

TEST_P(GameScreen, OpensTheGameWindowOfItsType) {
  const GameScreenCase c = GetParam();
  GameCode = -1;
  ASSERT_EQ(OpenGameScreen(c.state), ExitNormal);
  AGameTetris* game = nullptr;
  for (OWindow* window : AllWindows) {
    if (auto* found = dynamic_cast<AGameTetris*>(window)) game = found;
  }
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->gameType, c.type);
  EXPECT_EQ(GameCode, c.code);
  EXPECT_EQ(game->LogicalWidth, 800);
  EXPECT_EQ(game->LogicalHeight, 600);
  EXPECT_FALSE(game->QuitOnClose);
  headless::RegionRecord region;
  ASSERT_TRUE(headless::RegionOf(game->Handle, region));
  EXPECT_EQ(region.rect.left, c.regionLeft);
  EXPECT_EQ(region.cw, 30);
  Run(3000);
  EXPECT_EQ(game->figure->balls.size(), c.figureBalls);
}

INSTANTIATE_TEST_SUITE_P(Types, GameScreen,
                         ::testing::Values(GameScreenCase{ScreenColumnGame, 0, 4, 3, 240},
                                           GameScreenCase{ScreenDeuceGame, 1, 5, 2, 240},
                                           GameScreenCase{ScreenTriadGame, 2, 6, 3, 224}));

}  // namespace
