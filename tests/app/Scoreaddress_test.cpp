#include "app/screens/Scoreaddress.h"

#include <gtest/gtest.h>

#include "ScoreDecoder.h"

namespace {

TEST(ScoreAddress, MessageHoldsScoreLevelNameGameAndExe) {
  EXPECT_EQ(scoreaddress::Message(345, 1, "Anna"),
            "345\t2\tAnna\t" + std::string(settings::GameIdentifier) + "\texe");
  EXPECT_EQ(scoreaddress::Message(-5, 0, ""),
            "-5\t1\t\t" + std::string(settings::GameIdentifier) + "\texe");
}

TEST(ScoreAddress, TwoBytesAreThreeDigitsEachAfterTwoChecksums) {
  // "AB": sums 65 + 66 = 131 and (65 ^ mask) + (66 ^ mask); each byte is chained to the one
  // before it (the seed before the first) and mixed with the table by position.
  const int m1 = 65 ^ settings::ScoreMask;
  const int m2 = 66 ^ settings::ScoreMask;
  const int s2 = (m1 + m2) % 256;
  const int b[] = {131, s2, 65, 66};
  std::string expected;
  int previous = settings::ScoreSeed;
  for (int i = 0; i < 4; ++i) {
    char cell[4];
    std::snprintf(cell, sizeof cell, "%03d", previous ^ b[i] ^ settings::ScoreTable[i]);
    expected += cell;
    previous = b[i];
  }
  EXPECT_EQ(scoreaddress::Encode("AB"), expected);
}

TEST(ScoreAddress, LongMessagesDecodeBackWithTheTableRepeating) {
  for (const std::string name : {"", "Bartholomew Longname with more", "\xE9t\xE9"}) {
    const std::string message = scoreaddress::Message(123456, 2, name);
    const std::string digits = scoreaddress::Encode(message);
    EXPECT_EQ(digits.size(), 3 * (message.size() + 2));
    EXPECT_EQ(DecodeScoreDigits(digits), message);
  }
}

TEST(ScoreAddress, AddressIsThePageFollowedByTheDigits) {
  const std::string address = scoreaddress::Address("https://x.example/?g=m&e=", 7, 0, "Bo");
  ASSERT_EQ(address.rfind("https://x.example/?g=m&e=", 0), 0u);
  EXPECT_EQ(DecodeScoreDigits(address.substr(25)), scoreaddress::Message(7, 0, "Bo"));
}

}  // namespace
