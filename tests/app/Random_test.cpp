#include "app/Random.h"

#include <gtest/gtest.h>

#include <cstdint>

// Expected values are worked out from the generator's formulas:
// seed 0 -> low = 0 * 22695477 + 1 = 1, high = 0.

TEST(Random, Rand15StepsTheLowHalf) {
  SeedRandom(0);
  // low = 1 * 22695477 + 1 = 22695478 = 346 * 65536 + 19222.
  EXPECT_EQ(rand15(), 346);
}

TEST(Random, Rand31StepsTheWholeValue) {
  SeedRandom(0);
  // (1) * (346 * 2^32 + 20021) + 1 = 346 * 2^32 + 20022.
  EXPECT_EQ(rand31(), 346);
  // (346 * 2^32 + 20022) * (346 * 2^32 + 20021) + 1 mod 2^64: the high half is
  // 346 * 20021 + 20022 * 346 = 13854878 and the low half 20022 * 20021 + 1 carries nothing.
  EXPECT_EQ(rand31(), 13854878);
}

TEST(Random, BothOutputsShareOneState) {
  SeedRandom(0);
  ASSERT_EQ(rand15(), 346);  // low = 22695478, high still 0
  // 22695478 * 346 = 7852635388 -> 3557668092 mod 2^32; the low product 22695478 * 20021 + 1
  // carries 105 into the high half: 3557668197, whose top bit is cleared.
  EXPECT_EQ(rand31(), 1410184549);
}

TEST(Random, SeedingTakesOneStep) {
  SeedRandom(12345);  // low = 12345 * 22695477 + 1 = 1002789326 (mod 2^32)
  EXPECT_EQ(rand15(), 24996);
  EXPECT_EQ(rand15(), 10921);
  EXPECT_EQ(rand15(), 23577);
}

TEST(Random, ReseedingRepeatsTheSequence) {
  SeedRandom(777);
  const int a = rand15(), b = rand31(), c = rand15();
  SeedRandom(777);
  EXPECT_EQ(rand15(), a);
  EXPECT_EQ(rand31(), b);
  EXPECT_EQ(rand15(), c);
}

TEST(Random, OutputsStayInTheirRanges) {
  SeedRandom(0xFFFFFFFFu);
  for (int i = 0; i < 2000; ++i) {
    const int r15 = rand15();
    ASSERT_GE(r15, 0);
    ASSERT_LE(r15, 32767);
    ASSERT_GE(rand31(), 0);
  }
}
