/*
 * Checks Crc32 against fixed values for known texts and checks that the result changes with byte
 * count and byte order, zero bytes included.
 */
#include "data/Tcrc32.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Crc32, CheckValues) {
  EXPECT_EQ(Crc32("123456789"), 0xFC891918u);
  EXPECT_EQ(Crc32("abc"), 0x648CBB73u);
  EXPECT_EQ(Crc32(""), 0u);
}

TEST(Crc32, SeesEveryByteIncludingZeros) {
  const std::string zeros(3, '\0');
  EXPECT_NE(Crc32(zeros), Crc32(std::string(4, '\0')));
  EXPECT_NE(Crc32("ab"), Crc32("ba"));
}

}  // namespace
