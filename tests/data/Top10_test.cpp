#include "data/Top10.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataFolder.h"

namespace {

constexpr int kDeuce = 5;
constexpr int kExpert = 1;
constexpr int kCategory = 52;

class Top10 : public DataFolder {
 protected:
  std::string Path() const { return PathOf("table.dat"); }
  void Add(int32_t score, std::string_view name, int skill = kExpert) {
    AddResult(Path(), "2002-7-5", kDeuce, skill, score, name);
  }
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
  for (int score : {50, 10, 90, 20, 100, 30, 80, 40, 70, 60, 5}) Add(score, "Anna");
  EXPECT_EQ(FileLines().size(), 10u);
  const std::vector<ScoreEntry> best = TenBest(Path(), kCategory);
  ASSERT_EQ(best.size(), 10u);
  EXPECT_EQ(best.front(), (ScoreEntry{"Anna", 100}));
  EXPECT_EQ(best.back(), (ScoreEntry{"Anna", 10}));
}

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
  EXPECT_EQ(BestResult(table, 41), std::nullopt);
}

TEST_F(Top10, LineBreaksAndTabsInANameBecomeSpaces) {
  Add(40, "An\tna\r\nX");
  Add(30, "Bo");
  EXPECT_EQ(TenBest(Path(), kCategory), (std::vector<ScoreEntry>{{"An na  X", 40}, {"Bo", 30}}));
}

TEST_F(Top10, DamagedFileStartsAFreshTable) {
  WriteBytes(Path(), std::vector<uint8_t>(24, 0x33));
  testing::internal::CaptureStdout();
  Add(10, "Anna");
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(FileLines(), std::vector<std::string>{"2002-7-5\tAnna\t52\t10"});
}

}  // namespace
