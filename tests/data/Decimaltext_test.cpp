#include "data/Decimaltext.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct Case {
  std::string_view text;
  int32_t value;
};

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

}  // namespace
