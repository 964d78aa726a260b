#pragma once
// The soak: game after game, each in a process of its own (so that a sanitizer's report ends
// that game, not the soak), all sharing one program folder and its data files. After every
// game it checks: a normal end, no sanitizer report, the scene registry back at its count
// before the program started, a saved game taken up with the score it was left with, every
// data file opened by sealtool, and at most ten Top10 records per name and category.

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tools/demo/Soakgame.h"
#include "tools/demo/Soakplan.h"

namespace demo {

struct SoakTotals {
  int games = 0;
  long ticks = 0;
  long explosions = 0;
  int resumed = 0;
  int failures = 0;

  std::string Line() const;
};

class SoakRun {
 public:
  // `folder` receives the program folder and the games' output; `self` is this program, run
  // with --play for each game; `sealtool` the data file tool.
  SoakRun(std::string folder, std::string self, std::string sealtool, std::ostream& out);

  // Plays games 0 to count - 1 and checks each.
  SoakTotals Run(int count);

  // The program folder the games share.
  std::string ProgramFolder() const { return folder_ + "/program"; }

  // What went wrong in a game, judged from its plan, its exit code, error output and report;
  // the saved scores are the expectations per game type (-1 unknown) and are brought up to
  // date. Empty when the game passed these checks.
  static std::vector<std::string> JudgeGame(const SoakPlan& plan, int exitCode,
                                            const std::string& errors, const std::string& output,
                                            std::array<int32_t, 3>& savedScores, SoakReport& report,
                                            bool& resumed);

 private:
  // Plays game n in a child process; its exit code (-1 when it could not run).
  int PlayInChild(int n, std::string& output, std::string& errors) const;
  std::vector<std::string> CheckFiles() const;

  std::string folder_;
  std::string self_;
  std::string sealtool_;
  std::ostream& out_;
};

// The entry of a child: plays game n of the soak whose folder is `folder` and prints its report.
int PlaySoakGame(int n, const std::string& folder);

}  // namespace demo
