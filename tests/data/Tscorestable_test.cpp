/*
 * Checks how TScoresTable turns tab-separated text into records keyed by the fourth field, writes
 * them back highest key first, and keeps them through a save and load. Row flattens one record so
 * whole tables compare as vectors. Rows walks table.records in the map's own order: ascending key,
 * and equal keys in the order they were added. Loaded feeds one text to a fresh table. The
 * TableFile tests use the DataFolder scratch folder through PathOf and WriteBytes.
 */
#include "data/Tscorestable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataFolder.h"

namespace {

// A flat copy of one record and its key; the defaulted == compares all four fields.
struct Row {
  int32_t key;
  std::string date, name, category;
  bool operator==(const Row&) const = default;
};

// Lets gtest print a Row in failure messages, the key first and then the three text fields.
std::ostream& operator<<(std::ostream& out, const Row& row) {
  return out << row.key << " (" << row.date << ", " << row.name << ", " << row.category << ")";
}

std::vector<Row> Rows(const TScoresTable& table) {
  std::vector<Row> rows;
  // The order of this loop is the order the tests expect, so EqualKeysKeepFileOrder depends on the
  // map keeping equal keys in insertion order.
  for (const auto& [key, rec] : table.records)
    rows.push_back({key, rec.date, rec.name, rec.category});
  return rows;
}

std::vector<Row> Loaded(std::string_view text) {
  TScoresTable table;
  table.AddTableText(text);
  return Rows(table);
}

TEST(LoadTable, LinesWithThreeTabsBecomeRecords) {
  EXPECT_EQ(Loaded("a\tb\tc\t5\nd\te\tf\t7"),
            (std::vector<Row>{{5, "a", "b", "c"}, {7, "d", "e", "f"}}));
  // A line with only two tabs is skipped, not read with an empty field, and the complete line
  // after it still loads.
  EXPECT_EQ(Loaded("a\tb\t5\nc\td\te\t6\n"), (std::vector<Row>{{6, "c", "d", "e"}}));
}

// Edge cases of AddTableText. CR bytes vanish wherever they fall, and a fourth tab rejects the
// line. The key is read as a leading number: a leading space and a sign are allowed, reading stops
// at the first non-digit, and no digits give 0. The text's final character joins the field being
// collected even when it is a tab.
TEST(LoadTable, OddLines) {
  const struct {
    const char* what;
    std::string_view text;
    std::vector<Row> rows;
  } cases[] = {
      {"CR dropped anywhere", "2002-7-5\r\tAn\rna\t52\t1\r\n", {{1, "2002-7-5", "Anna", "52"}}},
      {"four tabs", "a\tb\tc\t5\t9\n", {}},
      {"key read as far as it is a number", "a\tb\tc\t 12x\n", {{12, "a", "b", "c"}}},
      {"no key digits", "a\tb\tc\t\n", {{0, "a", "b", "c"}}},
      {"negative key", "a\tb\tc\t-40\n", {{-40, "a", "b", "c"}}},
      {"empty fields", "\t\t\t3\n", {{3, "", "", ""}}},
      {"blank lines", "\n\n\na\tb\tc\t1\n\n", {{1, "a", "b", "c"}}},
      {"last character closes the key", "a\tb\tc\t7", {{7, "a", "b", "c"}}},
      // The last character joins the field being collected even when it is a TAB.
      {"a TAB ending the text is no third TAB", "a\tb\tc\t", {}},
      {"a TAB ending the text after the key", "a\tb\tc\t7\t", {{7, "a", "b", "c"}}},
      {"a single character", "x", {}},
      {"empty text", "", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Loaded(c.text), c.rows) << c.what;
}

// Three records with the same key 9 come back in the order of the text.
TEST(LoadTable, EqualKeysKeepFileOrder) {
  EXPECT_EQ(Loaded("1\tA\t52\t9\n2\tB\t52\t9\n3\tC\t52\t9\n"),
            (std::vector<Row>{{9, "1", "A", "52"}, {9, "2", "B", "52"}, {9, "3", "C", "52"}}));
}

// Unlike AddTableText, AddRecordLine takes lines with fewer than three tabs, leaving the missing
// fields empty. The last piece is always the key, so in "d\tn\tc\tx\t15" the "x" is dropped and 15
// is the key. CR is kept here, as in "n\r".
TEST(AddRecordLine, SplitsAtTabsWithoutNeedingThree) {
  const struct {
    std::string_view line;
    Row row;
  } cases[] = {
      {"2002-7-5\tAnna\t52\t1200", {1200, "2002-7-5", "Anna", "52"}},
      {"d\tn\t7", {7, "d", "n", ""}},
      {"42", {42, "", "", ""}},
      {"d\tn\tc\tx\t15", {15, "d", "n", "c"}},
      {"d\tn\r\tc\t3", {3, "d", "n\r", "c"}},
  };
  for (const auto& c : cases) {
    TScoresTable table;
    table.AddRecordLine(c.line);
    EXPECT_EQ(Rows(table), std::vector<Row>{c.row}) << c.line;
  }
}

// Lines come out from the highest key to the lowest, so the negative key is written last.
TEST(TableText, OneLinePerRecordHighestFirst) {
  TScoresTable table;
  table.AddTableText("2002-7-5\tAnna\t52\t-3\n2002-7-6\tBo\t41\t1200\n");
  EXPECT_EQ(table.TableText(), "2002-7-6\tBo\t41\t1200\n2002-7-5\tAnna\t52\t-3\n");
}

// Twelve records share one name and category, with keys i % 6. The two with key 0 (i = 6 and i =
// 12) fall beyond the ten kept and are not written. The other group's single key-0 record still
// is.
TEST(TableText, TenRecordsPerNameAndCategory) {
  TScoresTable table;
  for (int i = 1; i <= 12; ++i)
    table.AddRecordLine("d" + std::to_string(i) + "\tAnna\t52\t" + std::to_string(i % 6));
  table.AddRecordLine("x\tBo\t52\t0");
  // Keys 5,5,4,4,3,3,2,2,1,1 pass; of the equal pair the one added later is written first.
  std::string expected;
  // For key 5, i = 11 comes before i = 5, and so on down, because of two equal keys the later one
  // is written first.
  for (int i : {11, 5, 10, 4, 9, 3, 8, 2, 7, 1}) {
    expected += "d" + std::to_string(i) + "\tAnna\t52\t" + std::to_string(i % 6) + "\n";
  }
  expected += "x\tBo\t52\t0\n";
  EXPECT_EQ(table.TableText(), expected);
}

// Name "ab" with category "1" and name "a" with category "b1" both run together to "ab1", so all
// twelve records share one tally. Keys 100 to 105 pass, then 5, 4, 3 and 2, giving ten records
// with 2 the lowest.
TEST(TableText, TheLimitCountsNameAndCategoryRunTogether) {
  TScoresTable table;
  for (int i = 0; i < 6; ++i) table.AddRecordLine("d\tab\t1\t" + std::to_string(100 + i));
  for (int i = 0; i < 6; ++i) table.AddRecordLine("d\ta\tb1\t" + std::to_string(i));
  TScoresTable reloaded;
  reloaded.AddTableText(table.TableText());
  EXPECT_EQ(reloaded.records.size(), 10u);
  EXPECT_EQ(reloaded.records.begin()->first, 2);
}

// Two writes give the same text, so the per-group counts are rebuilt on each call rather than
// carried over.
TEST(TableText, TalliesStartAfreshOnEverySave) {
  TScoresTable table;
  for (int i = 0; i < 10; ++i) table.AddRecordLine("d\tAnna\t52\t" + std::to_string(i));
  const std::string first = table.TableText();
  EXPECT_EQ(table.TableText(), first);
}

class TableFile : public DataFolder {};

// The saved records include one with an empty name and a negative key; loading gives back the same
// rows.
TEST_F(TableFile, SaveAndLoadKeepEveryRecord) {
  TScoresTable table;
  table.AddTableText("2002-7-5\tAnna\t52\t1200\n2002-7-6\t\t63\t-7\n2002-7-7\tBo\t41\t0\n");
  table.SaveTable(PathOf("table.dat"));
  TScoresTable loaded;
  loaded.LoadTable(PathOf("table.dat"));
  EXPECT_EQ(Rows(loaded), Rows(table));
}

// A missing file and a file of twenty equal bytes both leave the table empty. Stdout is captured
// so any message from the damaged read stays out of the test log.
TEST_F(TableFile, MissingOrDamagedFileLoadsNothing) {
  TScoresTable table;
  table.LoadTable(PathOf("missing.dat"));
  WriteBytes(PathOf("damaged.dat"), std::vector<uint8_t>(20, 7));
  testing::internal::CaptureStdout();
  table.LoadTable(PathOf("damaged.dat"));
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(table.records.empty());
}

}  // namespace
