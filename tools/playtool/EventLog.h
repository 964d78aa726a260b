#pragma once
// The playing tool's record of a game: one JSON object per line for each event the game reports
// (figure, landing, explosion, lines, colour_cleared, end), each with the tick it happened in,
// and a last line with the score, the bonus and the board as text.

#include <ostream>
#include <string>
#include <vector>

#include "game/Agameevents.h"

namespace playtool {

class EventLog : public AGameEvents {
 public:
  // Lines are kept and, when `echo` is given, also written to it as they come.
  explicit EventLog(std::ostream* echo = nullptr) : echo_(echo) {}

  void FigureStarted(const AGameTetris& game) override;
  void FigureLanded(const AGameTetris& game, const std::vector<int>& cells) override;
  void BallExploded(const AGameTetris& game, int cell, int colour, int points) override;
  void LinesOrdered(const AGameTetris& game, int lines) override;
  void ColourCleared(const AGameTetris& game, int colour, int points) override;
  void GameEnded(const AGameTetris& game, int reason) override;
  // The last line: {"tick", "event":"result", "ended", "score", "bonus", "board": 18 rows}.
  void Result(const AGameTetris& game, bool ended);

  // The board as 18 rows of 10 characters: '.' for an empty cell, else the colour 0 to 5.
  static std::vector<std::string> BoardRows(const AGameTetris& game);

  long tick = 0;
  std::vector<std::string> lines;

 private:
  void Add(const std::string& event, const std::string& fields);

  std::ostream* echo_;
};

}  // namespace playtool
