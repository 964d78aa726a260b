// The pad plays the game through its fixed controls: the same moves made with the pad's D-pad,
// stick and buttons and with the bound keys give the same game, event for event.
#include <sstream>
#include <string>
#include <vector>

#include "GameWindowFixture.h"
#include "engine/platform/VirtualKeys.h"
#include "game/Agameevents.h"

namespace {

using plat::common::PadAxis;

// Writes each game event as one text line, so that two runs can be compared line by line; landings
// counts the "landed" lines so that a caller can wait for the next landing.
class EventRecord : public AGameEvents {
 public:
  void FigureStarted(const AGameTetris& game) override {
    Add("figure " + std::to_string(game.figure != nullptr ? game.figure->balls.size() : 0));
  }
  void FigureLanded(const AGameTetris&, const std::vector<int>& cells) override {
    std::ostringstream line;
    line << "landed";
    for (int cell : cells) line << ' ' << cell;
    Add(line.str());
  }
  void BallExploded(const AGameTetris&, int cell, int colour, int points) override {
    Add("exploded " + std::to_string(cell) + " " + std::to_string(colour) + " " +
        std::to_string(points));
  }
  void LinesOrdered(const AGameTetris&, int lines) override {
    Add("lines " + std::to_string(lines));
  }
  void ColourCleared(const AGameTetris&, int colour, int points) override {
    Add("cleared " + std::to_string(colour) + " " + std::to_string(points));
  }
  void GameEnded(const AGameTetris&, int reason) override { Add("end " + std::to_string(reason)); }

  std::vector<std::string> lines;
  int landings = 0;

 private:
  // The rfind at position 0 is a prefix test: only lines that begin with "landed" are counted.
  void Add(const std::string& line) {
    lines.push_back(line);
    if (line.rfind("landed", 0) == 0) ++landings;
  }
};

enum class Move { SlideLeft, SlideRight, Rotate, Fast, Pause };

// One device's way of making each move: the keys the player bound (the defaults), or the pad.
class Hands {
 public:
  explicit Hands(bool pad) : pad_(pad) {}
  void Hold(Move move, bool down, int figure) {
    if (!pad_) {
      const int key = KeyOf(move);
      if (down) {
        headless::PressKey(key);
      } else {
        headless::ReleaseKey(key);
      }
      return;
    }
    // Every other figure slides by stick and fast-moves by the D-pad, the rest by D-pad and B.
    const bool alternate = figure % 2 == 1;
    if (alternate && (move == Move::SlideLeft || move == Move::SlideRight)) {
      const double side = move == Move::SlideLeft ? -0.9 : 0.9;
      // Releasing sets the axis back to 0.0, which ends the slide.
      headless::PadStick(figure % 3, PadAxis::LeftX, down ? side : 0.0);
      return;
    }
    headless::PadButton(figure % 3, PadKeyOf(move, alternate), down);
  }

 private:
  static int KeyOf(Move move) {
    switch (move) {
      case Move::SlideLeft:
        return plat::VK_LEFT;
      case Move::SlideRight:
        return plat::VK_RIGHT;
      case Move::Rotate:
        return plat::VK_DOWN;
      case Move::Fast:
        return plat::VK_UP;
      case Move::Pause:
        return 'P';
    }
    // Reached only by a value outside the enum; 0 presses no bound key.
    return 0;
  }
  static int PadKeyOf(Move move, bool alternate) {
    switch (move) {
      case Move::SlideLeft:
        return plat::VK_GAMEPAD_DPAD_LEFT;
      case Move::SlideRight:
        return plat::VK_GAMEPAD_DPAD_RIGHT;
      case Move::Rotate:
        return plat::VK_GAMEPAD_A;
      case Move::Fast:
        return alternate ? plat::VK_GAMEPAD_DPAD_UP : plat::VK_GAMEPAD_B;
      case Move::Pause:
        return plat::VK_GAMEPAD_MENU;
    }
    return 0;
  }
  bool pad_;
};

class PadGame : public GameWindowTest {
 protected:
  // Holds the move for one tick and releases it for one tick, so the game sees both the press and
  // the release.
  void Press(Hands& hands, Move move, int figure) {
    hands.Hold(move, true, figure);
    Tick();
    hands.Hold(move, false, figure);
    Tick();
  }

  // Plays the same moves for a number of figures of a Deuce game and returns what happened.
  std::vector<std::string> Play(bool pad) {
    Open(AGameTetris::Deuce);
    EventRecord record;
    game->events = &record;
    Hands hands(pad);
    // Plays at most 8 figures and stops early once the game is over. Each figure is turned figure
    // % 3 times and slid for 3 + 5 × figure ticks, so figure 7 slides for 38 ticks.
    for (int figure = 0; figure < 8 && game->gameOverStage == 0; ++figure) {
      const int landed = record.landings;
      PlayUntilFigureWaits();
      for (int turn = 0; turn < figure % 3; ++turn) Press(hands, Move::Rotate, figure);
      const Move slide = figure % 2 == 0 ? Move::SlideLeft : Move::SlideRight;
      hands.Hold(slide, true, figure);
      Tick(3 + figure * 5);
      hands.Hold(slide, false, figure);
      // Only figure 2 pauses, waits 10 ticks, and resumes with the same move.
      if (figure == 2) {
        Press(hands, Move::Pause, figure);
        EXPECT_TRUE(game->PauseMode);
        Tick(10);
        Press(hands, Move::Pause, figure);
        EXPECT_FALSE(game->PauseMode);
      }
      Press(hands, Move::Fast, figure);
      // A figure is done once a landing newer than the count taken before its moves is recorded
      // and the board is quiet.
      EXPECT_TRUE(TickUntil([&] { return record.landings > landed && Quiet(); }));
    }
    // The record is local and is destroyed on return, so the game must not keep a pointer to it.
    game->events = nullptr;
    return record.lines;
  }
};

TEST_F(PadGame, APadPlaysTheGameTheKeysPlay) {
  const std::vector<std::string> byKeys = Play(false);
  // Rebuilds the fixture between the runs, so the pad game starts from the same fresh state as the
  // key game.
  TearDown();
  SetUp();
  const std::vector<std::string> byPad = Play(true);
  // Each of the 8 figures adds at least a "figure" line and a "landed" line, so 16 lines shows
  // that a real game was compared.
  EXPECT_GE(byKeys.size(), 16u);
  EXPECT_EQ(byPad, byKeys);
}

TEST_F(PadGame, BackOpensHelpAndABoundPadKeyLeavesItsFixedMeaning) {
  Open(AGameTetris::Column);
  PlayUntilFigureWaits();
  headless::PadButton(0, plat::VK_GAMEPAD_VIEW, true);
  headless::DrainMessages();
  EXPECT_EQ(game->opened, std::vector<AGameTetris::Screen>{AGameTetris::Screen::Help});
  EXPECT_TRUE(game->PauseMode);
  game->PauseMode = false;
  // A bound to move left: held, it slides the figure and no longer turns it.
  game->keys[AGameTetris::KeyLeft] = plat::VK_GAMEPAD_A;
  EXPECT_EQ(game->PadControlOf(plat::VK_GAMEPAD_A), AGameTetris::NoPadControl);
  EXPECT_EQ(game->PadControlOf(plat::VK_GAMEPAD_B), AGameTetris::KeyFast);
  const double x = game->figure->balls.front()->Position.X;
  int before[3];
  game->figure->GetColours(before[0], before[1], before[2]);
  headless::PadButton(0, plat::VK_GAMEPAD_A, true);
  Tick(6);
  headless::PadButton(0, plat::VK_GAMEPAD_A, false);
  Tick();
  // A smaller X means the held A slid the figure left, and the unchanged colours show it did not
  // rotate.
  EXPECT_LT(game->figure->balls.front()->Position.X, x);
  int after[3];
  game->figure->GetColours(after[0], after[1], after[2]);
  EXPECT_EQ(std::vector<int>(after, after + 3), std::vector<int>(before, before + 3));
}

}  // namespace
