// The soak's judgement of one game from what the game's process left: exit code, error output,
// report line, and the saved score each game type is expected to start from.
#include "tools/demo/Soakrun.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tools/demo/Soakplan.h"

namespace {

using demo::SoakPlan;
using demo::SoakReport;
using demo::SoakRun;

// Line writes every field and Parse reads them all back, so writing the parsed report again gives
// the same text; a line that lacks fields, or an empty one, fails to parse.
TEST(SoakReport, ALineReadsBackAsItWasWritten) {
  SoakReport report;
  report.startScore = 1230;
  report.score = 4560;
  report.quitScore = 0;
  report.ticks = 98765;
  report.explosions = 321;
  report.left = true;
  report.liveBefore = 3;
  report.liveAfter = 4;
  SoakReport back;
  ASSERT_TRUE(SoakReport::Parse(report.Line(), back));
  EXPECT_EQ(back.Line(), report.Line());
  EXPECT_EQ(back.ticks, 98765);
  EXPECT_TRUE(back.left);
  EXPECT_EQ(back.liveAfter, 4u);
  EXPECT_FALSE(SoakReport::Parse("soak-report start=1 score=2", back));
  EXPECT_FALSE(SoakReport::Parse("", back));
}

// Builds a process's standard output with a line before the report, so JudgeGame has to find the
// report among other output; before and after both default to 7, which means no leftover scene
// objects.
std::string Report(int start, int quit, std::size_t before = 7, std::size_t after = 7) {
  SoakReport report;
  report.startScore = start;
  report.score = 500;
  report.quitScore = quit;
  report.liveBefore = before;
  report.liveAfter = after;
  return "some line\n" + report.Line() + "\n";
}

struct Judged {
  const char* what;
  bool saving;
  // Saved score for the plan's type; -1 means it is not known and is not checked.
  int32_t savedBefore;  // for the plan's type; -1 unknown
  int exitCode;
  std::string errors;
  std::string output;
  // Each fault is checked only by its start, as the test below does.
  std::vector<std::string> faults;  // the start of each fault
  bool resumed;
  int32_t savedAfter;
};

class JudgeGame : public ::testing::TestWithParam<Judged> {};

TEST_P(JudgeGame, FindsTheFaultsAndKeepsTheSavedScore) {
  const Judged& c = GetParam();
  // The plan's type is forced to 1, so saved[1] is the only saved score the judgement may read or
  // change.
  SoakPlan plan = SoakPlan::ForGame(0);
  plan.type = 1;
  plan.saving = c.saving;
  // One saved score per type; entries 0 and 2 must stay 11 and 22, which shows that the other
  // types are left alone.
  std::array<int32_t, 3> saved = {11, c.savedBefore, 22};
  SoakReport report;
  bool resumed = false;
  const std::vector<std::string> faults =
      SoakRun::JudgeGame(plan, c.exitCode, c.errors, c.output, saved, report, resumed);
  ASSERT_EQ(faults.size(), c.faults.size()) << c.what << ": " << ::testing::PrintToString(faults);
  for (std::size_t i = 0; i < faults.size(); ++i) {
    // rfind(prefix, 0) == 0 is a starts-with test, so each case fixes only the beginning of its
    // fault text.
    EXPECT_EQ(faults[i].rfind(c.faults[i], 0), 0u) << c.what << ": " << faults[i];
  }
  EXPECT_EQ(resumed, c.resumed) << c.what;
  // For example, left with 740 points gives a saved 740, and taken up with a matching 740 gives
  // resumed and a saved 0.
  EXPECT_EQ(saved, (std::array<int32_t, 3>{11, c.savedAfter, 22})) << c.what;
}

const char* const kAsan = "==12==ERROR: AddressSanitizer: heap-use-after-free on address 0x1\n";

// With saving on, every case that has a fault leaves the saved score at -1 (unknown); with saving
// off, the saved 740 is kept even when the game quits with 90 points.
INSTANTIATE_TEST_SUITE_P(
    Cases, JudgeGame,
    ::testing::Values(
        Judged{"a clean new game", true, 0, 0, "", Report(0, 0), {}, false, 0},
        Judged{"a clean game left with points", true, 0, 0, "", Report(0, 740), {}, false, 740},
        Judged{"taken up as left", true, 740, 0, "", Report(740, 0), {}, true, 0},
        Judged{"taken up with other points",
               true,
               740,
               0,
               "",
               Report(0, 0),
               {"started with 0 points, not 740"},
               false,
               -1},
        Judged{"saving off starts anew", false, 740, 0, "", Report(0, 90), {}, false, 740},
        Judged{"saving off yet points at the start",
               false,
               740,
               0,
               "",
               Report(740, 0),
               {"started with 740"},
               false,
               740},
        Judged{"an unknown save is not judged", true, -1, 0, "", Report(300, 0), {}, false, 0},
        Judged{"a sanitizer report",
               true,
               0,
               1,
               kAsan,
               Report(0, 0),
               {"exit code 1", "sanitizer: ==12==ERROR: AddressSanitizer: heap-use"},
               false,
               -1},
        Judged{"objects left over",
               true,
               0,
               0,
               "",
               Report(0, 0, 7, 9),
               {"scene objects 7 before, 9 after"},
               false,
               -1},
        Judged{"no report at all",
               true,
               0,
               134,
               "",
               "soak-failure: x\n",
               {"exit code 134", "no report"},
               false,
               -1}));

}  // namespace
