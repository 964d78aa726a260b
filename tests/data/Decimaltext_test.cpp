/*
 * Tests the decimal text helpers every data file is built from. ReadDecimal turns text into an
 * int32, TabFields hands out tab-separated fields one at a time as optional numbers, and
 * AppendField writes a number followed by a TAB.
 */
#include "data/Decimaltext.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

// One input text with the int32 it must read as.
struct Case {
  std::string_view text;
  int32_t value;
};

// Leading whitespace and one sign are taken, and reading stops at the first non-digit. Text with
// no digits reads 0, and values past the int32 range stick at its ends: twenty nines read as
// 2147483647.
TEST(ReadDecimal, FollowsAtolRules) {
  constexpr Case kCases[] = {
      {"42", 42},
      {"-1", -1},
      {"+7", 7},
      {" \t\n 12", 12},
      {"5x9", 5},
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {"--3", 0},
      {"0012", 12},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"99999999999999999999", 2147483647},
      {"-99999999999999999999", -2147483647 - 1},
  };
  for (const auto& c : kCases) EXPECT_EQ(ReadDecimal(c.text), c.value) << '"' << c.text << '"';
}

TEST(TabFields, EmptyAndMissingFieldsReadAsNothing) {
  // An empty field gives nullopt while a field with no digits gives 0. Once the text runs out,
  // further calls keep giving nullopt.
  TabFields fields("12\t\t-3x\t abc\t7");
  EXPECT_EQ(fields.Next(), 12);
  EXPECT_EQ(fields.Next(), std::nullopt);  // empty
  EXPECT_EQ(fields.Next(), -3);
  EXPECT_EQ(fields.Next(), 0);  // no digits
  EXPECT_EQ(fields.Next(), 7);  // the last TAB may be missing
  EXPECT_EQ(fields.Next(), std::nullopt);
  EXPECT_EQ(fields.Next(), std::nullopt);

  // A closing TAB ends the last field without starting another one.
  TabFields closed("5\t");
  EXPECT_EQ(closed.Next(), 5);
  EXPECT_EQ(closed.Next(), std::nullopt);
  EXPECT_EQ(TabFields("").Next(), std::nullopt);
}

TEST(TabFields, AppendedFieldsEndWithATab) {
  std::string text;
  // Each value is written with its sign and a closing TAB, with nothing between fields.
  AppendField(text, -1);
  AppendField(text, 2147483647);
  EXPECT_EQ(text, "-1\t2147483647\t");
}

}  // namespace
