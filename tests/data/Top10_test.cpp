/*
 * Tests the results table in table.dat, sealed text with one line per result: date, name, category
 * and score. AddResult adds a line and drops a player's lowest result once they have more than
 * ten. TenBest lists a category's top ten, and ClearCategory removes one category. DefaultName and
 * BestResult report a category's best entry. An unreadable table is copied to table.dat.bad before
 * a fresh one replaces it, and if that copy fails nothing is written and the call returns false.
 */
#include "data/Top10.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/DataFolder.h"

namespace {

constexpr int kDeuce = 5;
constexpr int kExpert = 1;
// Category 52 is what CategoryNumber gives for game code 5 and skill 1: code*10 + skill + 1, just
// as 4,0 gives 41 and 6,2 gives 63.
constexpr int kCategory = 52;

class Top10 : public DataFolder {
 protected:
  std::string Path() const { return PathOf("table.dat"); }
  bool Add(int32_t score, std::string_view name, int skill = kExpert) {
    // Every result in the fixture is dated 2002-7-5 and filed under game code 5.
    return AddResult(Path(), "2002-7-5", kDeuce, skill, score, name);
  }
  // Unseals the table and splits it at each '\n'. A closing newline ends the loop with no empty
  // line added, and a table that does not unseal gives no lines.
  std::vector<std::string> FileLines() {
    TScoresTable table;
    std::string text;
    table.ReadSealedFile(Path(), text);
    std::vector<std::string> lines;
    for (size_t start = 0, end; start < text.size(); start = end + 1) {
      end = text.find('\n', start);
      lines.push_back(text.substr(start, end - start));
    }
    return lines;
  }
};

TEST(Top10Text, CategoryAndDate) {
  EXPECT_EQ(CategoryNumber(4, 0), 41);
  EXPECT_EQ(CategoryNumber(6, 2), 63);
  EXPECT_EQ(DateText({2002, 7, 5}), "2002-7-5");
  EXPECT_EQ(DateText({2026, 12, 31}), "2026-12-31");
}

TEST_F(Top10, AddingWritesTheLineAndCreatesTheFile) {
  Add(1200, "Anna");
  EXPECT_EQ(FileLines(), std::vector<std::string>{"2002-7-5\tAnna\t52\t1200"});
}

TEST_F(Top10, ElevenResultsOfOnePlayerKeepTheTenHighest) {
  // Eleven scores for one player: the file keeps ten, and the lowest, 5, is dropped.
  for (int score : {50, 10, 90, 20, 100, 30, 80, 40, 70, 60, 5}) Add(score, "Anna");
  EXPECT_EQ(FileLines().size(), 10u);
  const std::vector<ScoreEntry> best = TenBest(Path(), kCategory);
  ASSERT_EQ(best.size(), 10u);
  EXPECT_EQ(best.front(), (ScoreEntry{"Anna", 100}));
  EXPECT_EQ(best.back(), (ScoreEntry{"Anna", 10}));
}

// Each player stays under the ten-result limit, so all twelve lines stay. TenBest shows Bo's six
// and Anna's top four, 105 down to 102.
TEST_F(Top10, TwoPlayersKeepAllTwelveAndTheListShowsTen) {
  for (int i = 0; i < 6; ++i) {
    Add(100 + i, "Anna");
    Add(200 + i, "Bo");
  }
  EXPECT_EQ(FileLines().size(), 12u);
  const std::vector<ScoreEntry> best = TenBest(Path(), kCategory);
  ASSERT_EQ(best.size(), 10u);
  EXPECT_EQ(best.front(), (ScoreEntry{"Bo", 205}));
  EXPECT_EQ(best.back(), (ScoreEntry{"Anna", 102}));
}

// Three equal scores: the file ends as R3, R1, R2 while TenBest lists R2, R1, R3.
TEST_F(Top10, EqualScoresSwapOrderOnEverySave) {
  Add(70, "R1");
  EXPECT_EQ(FileLines(), std::vector<std::string>{"2002-7-5\tR1\t52\t70"});
  Add(70, "R2");
  Add(70, "R3");
  EXPECT_EQ(FileLines(), (std::vector<std::string>{"2002-7-5\tR3\t52\t70", "2002-7-5\tR1\t52\t70",
                                                   "2002-7-5\tR2\t52\t70"}));
  EXPECT_EQ(TenBest(Path(), kCategory),
            (std::vector<ScoreEntry>{{"R2", 70}, {"R1", 70}, {"R3", 70}}));
}

// Skills 0..2 put the results in categories 51..53, and only 52 is cleared.
TEST_F(Top10, ClearingOneCategoryLeavesTheOthers) {
  for (int skill = 0; skill < 3; ++skill) {
    Add(10 + skill, "Anna", skill);
    Add(20 + skill, "Bo", skill);
  }
  ClearCategory(Path(), kCategory);
  EXPECT_TRUE(TenBest(Path(), 52).empty());
  EXPECT_EQ(TenBest(Path(), 51), (std::vector<ScoreEntry>{{"Bo", 20}, {"Anna", 10}}));
  EXPECT_EQ(TenBest(Path(), 53), (std::vector<ScoreEntry>{{"Bo", 22}, {"Anna", 12}}));
}

// DefaultName gives nullopt when the category has no entries, and otherwise the name of the
// highest score, even an empty one: "" with 30 beats Bo's 20.
TEST_F(Top10, DefaultNameIsTheBestOfTheCategory) {
  EXPECT_EQ(DefaultName(Path(), kCategory), std::nullopt);
  Add(10, "Anna");
  Add(30, "");
  Add(20, "Bo");
  Add(99, "Cy", 0);
  EXPECT_EQ(DefaultName(Path(), kCategory), "");
  EXPECT_EQ(DefaultName(Path(), 51), "Cy");
  EXPECT_EQ(DefaultName(Path(), 63), std::nullopt);
}

TEST_F(Top10, BestResultWalksALoadedTable) {
  Add(10, "Anna");
  Add(20, "Bo");
  TScoresTable table;
  table.LoadTable(Path());
  ClearCategory(Path(), kCategory);  // the loaded copy is not affected
  EXPECT_EQ(BestResult(table, kCategory), (ScoreEntry{"Bo", 20}));
  // A category with no lines in the loaded table gives nullopt.
  EXPECT_EQ(BestResult(table, 41), std::nullopt);
}

TEST_F(Top10, LineBreaksAndTabsInANameBecomeSpaces) {
  Add(40, "An\tna\r\nX");
  Add(30, "Bo");
  // TAB, CR and LF each become one space, so "\r\n" gives two.
  EXPECT_EQ(TenBest(Path(), kCategory), (std::vector<ScoreEntry>{{"An na  X", 40}, {"Bo", 30}}));
}

// Bytes that do not unseal make Add start a fresh table holding only the new line.
TEST_F(Top10, DamagedFileStartsAFreshTable) {
  WriteBytes(Path(), std::vector<uint8_t>(24, 0x33));
  testing::internal::CaptureStdout();
  Add(10, "Anna");
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(FileLines(), std::vector<std::string>{"2002-7-5\tAnna\t52\t10"});
}

// How a table file that is there can fail to open.
struct Unreadable {
  // Label shown in the trace and used for the test name.
  const char* what;
  // Builds the bytes placed in table.dat.
  std::vector<uint8_t> (*bytes)();
};

std::vector<uint8_t> DamagedBytes() {
  return std::vector<uint8_t>(24, 0x33);
}

// A valid table text sealed under a different key, which the default table cannot unseal.
std::vector<uint8_t> SealedWithAnotherKey() {
  TScoresTable other;
  other.sealKey = {1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<uint8_t> bytes = other.SealBuffer("2001-1-1\tOld\t52\t999\n");
  bytes.insert(bytes.end(), {0, 0, 0, 0});
  return bytes;
}

std::vector<uint8_t> EmptyFile() {
  return {};
}

class UnreadableTable : public Top10, public ::testing::WithParamInterface<Unreadable> {
 protected:
  std::string BadPath() const { return PathOf("table.dat.bad"); }
};

// An older .bad file is written first and must be replaced. Both adding and clearing copy the
// unreadable bytes to .bad and put a fresh table in place, holding one line after adding and none
// after clearing.
TEST_P(UnreadableTable, IsKeptAsBadBeforeAResultOrAClearingReplacesIt) {
  const std::vector<uint8_t> original = GetParam().bytes();
  for (const bool clearing : {false, true}) {
    SCOPED_TRACE(clearing ? "clearing" : "adding");
    std::filesystem::remove(BadPath());
    WriteBytes(BadPath(), {'o', 'l', 'd', 'e', 'r'});  // an older copy gives way
    WriteBytes(Path(), original);
    testing::internal::CaptureStdout();
    const bool written = clearing ? ClearCategory(Path(), kCategory) : Add(10, "Anna");
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(written);
    EXPECT_EQ(ReadBytes(BadPath()), original);
    EXPECT_EQ(FileLines().size(), clearing ? 0u : 1u);  // a fresh table in place
    EXPECT_NE(ReadBytes(Path()), original);
  }
}

// A directory at the .bad path makes the copy fail. Adding and clearing then return false, and
// table.dat keeps its original bytes.
TEST_P(UnreadableTable, StaysAsItIsWhenItsCopyCannotBeMade) {
  const std::vector<uint8_t> original = GetParam().bytes();
  // A folder where the copy should go: the copy fails, as on a full disk.
  std::filesystem::create_directory(BadPath());
  for (const bool clearing : {false, true}) {
    SCOPED_TRACE(clearing ? "clearing" : "adding");
    WriteBytes(Path(), original);
    testing::internal::CaptureStdout();
    const bool written = clearing ? ClearCategory(Path(), kCategory) : Add(10, "Anna");
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(written) << "the failure is reported";
    EXPECT_EQ(ReadBytes(Path()), original) << "nothing replaced the unreadable table";
  }
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableTable,
                         ::testing::Values(Unreadable{"damaged", DamagedBytes},
                                           Unreadable{"another key", SealedWithAnotherKey},
                                           Unreadable{"empty", EmptyFile}),
                         [](const auto& info) {
                           // gtest names allow only letters, digits and underscores, so "another
                           // key" becomes another_key.
                           std::string name = info.param.what;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

// Missing and readable tables are rewritten in place without any copy.
TEST_F(Top10, ReadableOrMissingTableLeavesNoBadCopy) {
  EXPECT_TRUE(Add(10, "Anna"));  // missing
  EXPECT_TRUE(Add(20, "Bo"));    // readable
  EXPECT_TRUE(ClearCategory(Path(), 41));
  EXPECT_FALSE(std::filesystem::exists(PathOf("table.dat.bad")));
}

TEST_F(Top10, AFolderWhereTheTableShouldBeMakesEveryChangeReportFailure) {
  std::filesystem::create_directory(Path());
  EXPECT_FALSE(Add(10, "Anna"));
  EXPECT_FALSE(ClearCategory(Path(), kCategory));
  EXPECT_TRUE(std::filesystem::is_directory(Path()));
  EXPECT_FALSE(std::filesystem::exists(PathOf("table.dat.bad"))) << "only files are kept";
  EXPECT_EQ(Entries(), std::vector<std::string>{"table.dat"}) << "no temporary file left";
}

// WriteSealedFile returns true only when the file is in place; an empty path, a missing parent
// folder and a directory at the path each give false.
TEST_F(Top10, SealedWriteReportsWhetherTheFileIsInPlace) {
  TScoresTable store;
  EXPECT_TRUE(store.WriteSealedFile(Path(), "text"));
  EXPECT_FALSE(store.WriteSealedFile("", "text"));
  EXPECT_FALSE(store.WriteSealedFile(PathOf("no-such-folder/table.dat"), "text"));
  std::filesystem::create_directory(PathOf("folder"));
  EXPECT_FALSE(store.WriteSealedFile(PathOf("folder"), "text"));
}

}  // namespace
