// The bot at the controls: the demo plays one of its games with a pad's fixed controls, and the
// pad's game is the keys' game, figure for figure.
#include "tools/demo/Abotdriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameWindowFixture.h"

namespace {

class BotDriver : public GameWindowTest {
 protected:
  // A Deuce game played by the bot for some figures: the board's colours, cell by cell, and the
  // score, as text.
  std::string Play(bool withPad) {
    Open(AGameTetris::Deuce);
    ABotDriver driver;
    driver.withPad = withPad;
    driver.Attach(*game);
    for (int tick = 0; tick < 20000 && driver.Figures() < 14; ++tick) {
      Tick();
      if (driver.Play()) break;
    }
    EXPECT_GE(driver.Figures(), 14) << "the game ended early";
    std::string board = "score " + std::to_string(game->score) + ":";
    for (const ATetrisBall* ball : game->cells) {
      board += ball == nullptr ? " ." : " " + std::to_string(ball->colour);
    }
    driver.Detach();
    return board;
  }
};

TEST_F(BotDriver, WithThePadPlaysTheGameItPlaysWithTheKeys) {
  const std::string byKeys = Play(false);
  TearDown();
  SetUp();
  const std::string byPad = Play(true);
  EXPECT_EQ(byPad, byKeys);
  EXPECT_EQ(byKeys.find("score 0:"), std::string::npos) << "the bot scored nothing: " << byKeys;
  // The pad let go of everything it held.
  EXPECT_EQ(plat::GetAsyncKeyState(plat::VK_GAMEPAD_DPAD_LEFT), 0);
  EXPECT_EQ(plat::GetAsyncKeyState(plat::VK_GAMEPAD_DPAD_RIGHT), 0);
}

}  // namespace
