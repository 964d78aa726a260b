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

// Worked by hand with mask 0xA7, seed 0x3D and table 5C 91 0E D3. "AB" is 0x41 0x42: the sums
// are 0x41 + 0x42 = 0x83 and (0x41 ^ 0xA7) + (0x42 ^ 0xA7) = 0xE6 + 0xE5 = 0x1CB, kept as 0xCB.
// The bytes 83 CB 41 42 are each mixed with the byte before (the seed first) and the table:
//   3D ^ 83 ^ 5C = E2 (226), 83 ^ CB ^ 91 = D9 (217), CB ^ 41 ^ 0E = 84 (132), 41 ^ 42 ^ D3 = D0.
// "A" gives the bytes 41 E6 41 and 3D ^ 41 ^ 5C = 20: a value below 100 keeps its leading zero.
TEST(ScoreAddress, TwoBytesAreThreeDigitsEachAfterTwoChecksums) {
  EXPECT_EQ(scoreaddress::Encode("AB"), "226217132208");
  EXPECT_EQ(scoreaddress::Encode("A"), "032054169");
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
