#pragma once
// One game of the soak, played in its own process: the real program starts in the soak's
// program folder (whose data files the games share), the director skips the intro, picks the
// plan's type in the start menu, sets its level and speed (unless a saved game was taken up),
// and the bot plays it to its end or leaves it in the middle; a result is entered under the
// plan's name; the program then quits through the quit question. What happened is reported
// on one line that the soak reads.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/demo/Abotdriver.h"
#include "tools/demo/Ademodirector.h"
#include "tools/demo/Soakplan.h"

class AGameTetris;

namespace demo {

struct SoakReport {
  int32_t startScore = 0;  // the score the game started with: a saved game's score
  int32_t score = 0;       // at its end or when it was left
  int32_t quitScore = 0;   // when the quit question was answered
  long ticks = 0;
  int explosions = 0;
  bool left = false;
  std::size_t liveBefore = 0;  // scene objects before the program started and after it ended
  std::size_t liveAfter = 0;

  std::string Line() const;
  // False when `line` is not a report line.
  static bool Parse(const std::string& line, SoakReport& report);
};

class SoakGame {
 public:
  // A game that has run this many ticks is left, so that no game runs on for ever.
  static constexpr long TickLimit = 30000;
  static constexpr uint32_t PatienceMs = 120000;

  explicit SoakGame(SoakPlan plan);

  // Plays the game through the real program in the current program folder; the exit code of
  // the program, or 1 when a step could not be done (the reason in Failure()).
  int Run();
  const SoakReport& Report() const { return report_; }
  const std::string& Failure() const { return failure_; }

 private:
  std::vector<ADemoDirector::Step> Steps();
  ADemoDirector::Step Wait(const std::string& what, std::function<bool()> step);
  bool StartGame();
  bool Play();
  // A figure in flight and nothing resolving: the score stands still while the game is left.
  static bool Quiet(const AGameTetris& game);
  bool EnterResult();
  bool AskToQuit();
  bool AnswerQuit();
  bool Fail(const std::string& what);

  SoakPlan plan_;
  SoakReport report_;
  ABotDriver driver_;
  AGameTetris* game_ = nullptr;
  bool typed_ = false;
  bool done_ = false;
  uint32_t waitingSince_ = 0;
  std::string failure_;
};

}  // namespace demo
