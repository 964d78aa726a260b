#pragma once
// ABotDriver: the bot player at the keyboard of a running game window. On each frame pass it
// gives the window the keys the bot chose, as the system would deliver them, and counts the
// game's ticks, figures and explosions. After a given number of figures it may turn careless
// and send every further figure to the left edge and up, which brings a game to its end in a few
// hundred ticks instead of tens of thousands. It plays with the keys the game has bound, or with
// a pad's fixed controls (the D-pad slides, A rotates, B is the fast move).

#include <cstdint>
#include <vector>

#include "game/Abotplayer.h"
#include "game/Agameevents.h"

class AGameTetris;

class ABotDriver : public AGameEvents {
 public:
  // Plays `game` from now on, with a bot of its own; counts start at zero.
  void Attach(AGameTetris& game);
  // The keys of this pass. True once the game has ended (the keys are then let go and the
  // game is no longer watched); also true when the window has gone.
  bool Play();
  // Lets go of the sideways keys and stops watching the game.
  void Detach();

  long Ticks() const { return ticks_; }
  int Figures() const { return figures_; }
  int Explosions() const { return explosions_; }
  AGameTetris* Game() const { return game_; }

  // Figures the bot places before it turns careless; 0 keeps it careful to the end.
  int carelessAfter = 0;
  // The next game attached is played with pad 0 instead of the keys.
  bool withPad = false;

  void FigureStarted(const AGameTetris& game) override;
  void FigureLanded(const AGameTetris& game, const std::vector<int>& cells) override;
  void BallExploded(const AGameTetris& game, int cell, int colour, int points) override;
  void LinesOrdered(const AGameTetris& game, int lines) override;
  void ColourCleared(const AGameTetris& game, int colour, int points) override;
  void GameEnded(const AGameTetris& game, int reason) override;

 private:
  // Ticks a careless figure slides to the left before it goes up.
  static constexpr long CarelessSlideTicks = 20;

  bool Careless() const { return carelessAfter > 0 && figures_ > carelessAfter; }
  void SetSideways(bool left, bool right);
  // One press of the game's rotate or fast-move control.
  void Press(int action);
  void HoldPad(int vk, bool& held, bool down);
  void PlayCarelessly();

  AGameTetris* game_ = nullptr;
  bool pad_ = false;
  bool padLeft_ = false;
  bool padRight_ = false;
  ABotPlayer bot_;
  uint32_t lastTick_ = 0;
  long ticks_ = 0;
  int figures_ = 0;
  long figureStartTick_ = 0;
  int explosions_ = 0;
};
