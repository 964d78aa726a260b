// The soak's checks of what a game left behind: sanitizer reports in its error output, data
// files that sealtool opens, and the Top10 table's ten records per name and category.
#include "tools/demo/Soakchecks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/DataFolder.h"
#include "data/Tscorestable.h"

namespace {

// Each case pairs a game's error output with the line SanitizerReport must return; an empty report
// means nothing was found.
struct ErrorText {
  const char* errors;
  const char* report;
};

class SanitizerReport : public ::testing::TestWithParam<ErrorText> {};

// The report is the whole line that holds the first mark, without its newline: the "noise" and
// "more" lines around it are dropped, and a last line with no newline still counts.
TEST_P(SanitizerReport, IsTheLineOfTheFirstMark) {
  EXPECT_EQ(demo::SanitizerReport(GetParam().errors), GetParam().report);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SanitizerReport,
    ::testing::Values(
        ErrorText{"", ""},
        // The leak suppressions' summary of every clean run is no report.
        ErrorText{"-----\nSuppressions used:\n  count      bytes template\n      2        288 "
                  "libfontconfig.so\n",
                  ""},
        ErrorText{"noise\n==7==ERROR: LeakSanitizer: detected memory leaks\nmore\n",
                  "==7==ERROR: LeakSanitizer: detected memory leaks"},
        ErrorText{"game/Abc.cpp:12:3: runtime error: signed integer overflow\n",
                  "game/Abc.cpp:12:3: runtime error: signed integer overflow"},
        ErrorText{"a\n==9==ERROR: AddressSanitizer: stack-buffer-overflow",
                  "==9==ERROR: AddressSanitizer: stack-buffer-overflow"}));

// Takes its temporary `folder` and PathOf from DataFolder.
class DataFiles : public DataFolder {
 protected:
  // `count` records of one name in one category, with other records around them.
  std::string TableText(int count) const {
    // Bert shares category 41 with Cleo, so with ten Cleo records a count by category alone would
    // give 11 and wrongly flag the table; only the count per name and category stays at 10.
    std::string text = "2002-7-5\tAnna\t42\t10\n2002-7-5\tBert\t41\t20\n";
    // The last field runs from 0 to count - 1, so no two of Cleo's records are the same.
    for (int i = 0; i < count; ++i) text += "2002-7-5\tCleo\t41\t" + std::to_string(i) + "\n";
    return text;
  }
};

TEST_F(DataFiles, SealtoolOpensSealedFilesAndNotDamagedOnes) {
  const TScoresTable store;
  ASSERT_TRUE(store.WriteSealedFile(PathOf("state0.dat"), "4\t1\t1\t1\t"));
  ASSERT_TRUE(store.WriteSealedFile(PathOf("save5.dat"), "some game"));
  std::ofstream(PathOf("keys.dat"), std::ios::binary) << "not sealed at all";
  std::ofstream(PathOf("notes.txt")) << "not a data file";
  const std::string sealtool = std::string(MORVANE_BIN_DIR) + "/sealtool";
  EXPECT_EQ(demo::UnopenedDataFiles(folder.string(), sealtool),
            std::vector<std::string>{"keys.dat"});
  // With a tool that cannot start, all three .dat files are reported, and notes.txt still is not.
  EXPECT_EQ(demo::UnopenedDataFiles(folder.string(), "/no/such/sealtool").size(), 3u)
      << "a tool that cannot run opens nothing";
}

TEST_F(DataFiles, TenRecordsOfANameInACategoryAreAllowedNotEleven) {
  const TScoresTable store;
  ASSERT_TRUE(store.WriteSealedFile(PathOf("table.dat"), TableText(10)));
  EXPECT_TRUE(demo::OverfullCategories(PathOf("table.dat")).empty());
  // Writing the same path again replaces the ten-record table with an eleven-record one, reported
  // as name/category and its count.
  ASSERT_TRUE(store.WriteSealedFile(PathOf("table.dat"), TableText(11)));
  EXPECT_EQ(demo::OverfullCategories(PathOf("table.dat")),
            std::vector<std::string>{"Cleo/41 (11)"});
}

// A table that does not exist holds no records and so no fault; bytes that were never sealed give
// one fault line.
TEST_F(DataFiles, AMissingTableHoldsNoneAndADamagedOneIsAFault) {
  EXPECT_TRUE(demo::OverfullCategories(PathOf("table.dat")).empty());
  std::ofstream(PathOf("table.dat"), std::ios::binary) << "damaged";
  EXPECT_EQ(demo::OverfullCategories(PathOf("table.dat")),
            std::vector<std::string>{"the table does not load"});
}

}  // namespace
