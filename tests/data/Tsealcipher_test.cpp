#include "data/Tsealcipher.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>

namespace {

using Order = TSealCipher::ByteOrder;

TSealCipher::Key KeyOf(uint64_t value) {
  TSealCipher::Key key{};
  TSealCipher::StoreBlock(value, key.data());
  return key;
}

struct KnownAnswer {
  uint64_t key, plain, sealed;
};

// Published DES examples: the FIPS 46 worked example first.
constexpr KnownAnswer kStandardAnswers[] = {
    {0x133457799BBCDFF1, 0x0123456789ABCDEF, 0x85E813540F0AB405},
    {0x0E329232EA6D0D73, 0x8787878787878787, 0x0000000000000000},
    {0x0123456789ABCDEF, 0x4E6F772069732074, 0x3FA40E8A984D4815},
    {0x0101010101010101, 0x8000000000000000, 0x95F8A5E5DD31D900},
};

TEST(TSealCipher, WithoutTheByteReversalsItIsStandardDes) {
  for (const auto& answer : kStandardAnswers) {
    const TSealCipher cipher(KeyOf(answer.key), Order::Standard);
    EXPECT_EQ(cipher.Encipher(answer.plain), answer.sealed) << std::hex << answer.key;
    EXPECT_EQ(cipher.Decipher(answer.sealed), answer.plain) << std::hex << answer.key;
  }
}

TEST(TSealCipher, KeyParityBitsAreIgnored) {
  const TSealCipher plain(KeyOf(0x133457799BBCDFF1), Order::Standard);
  const TSealCipher flipped(KeyOf(0x133457799BBCDFF1 ^ 0x0101010101010101), Order::Standard);
  EXPECT_EQ(flipped.Encipher(0x0123456789ABCDEF), plain.Encipher(0x0123456789ABCDEF));
}

// The initial permutation, built from its pattern rather than copied: eight rows of eight that
// count down by 8 from 58, 60, 62, 64, 57, 59, 61 and 63.
std::array<int, 64> InitialPermutation() {
  std::array<int, 64> perm{};
  for (int out = 0; out < 64; ++out) {
    const int row = out / 8;
    const int base = row < 4 ? 58 + 2 * row : 57 + 2 * (row - 4);
    perm[out] = base - 8 * (out % 8) - 1;
  }
  return perm;
}

uint64_t Bit(uint64_t value, int index) {
  return (value >> (63 - index)) & 1;
}

uint64_t ApplyIp(uint64_t value, bool inverse) {
  static const std::array<int, 64> perm = InitialPermutation();
  uint64_t out = 0;
  for (int i = 0; i < 64; ++i) {
    if (inverse) {
      out |= Bit(value, i) << (63 - perm[i]);
    } else {
      out |= Bit(value, perm[i]) << (63 - i);
    }
  }
  return out;
}

uint64_t ReverseHalves(uint64_t value) {
  uint64_t out = 0;
  for (int i = 0; i < 8; ++i) {
    const int from = i < 4 ? 3 - i : 11 - i;
    out |= ((value >> (56 - 8 * from)) & 0xFF) << (56 - 8 * i);
  }
  return out;
}

// Reversing the half bytes after IP and again before IP-1 is the same as standard DES wrapped
// in the bit permutation B = IP-1 . reverse . IP on both sides, since IP . IP-1 is the identity.
uint64_t B(uint64_t value) {
  return ApplyIp(ReverseHalves(ApplyIp(value, false)), true);
}

TEST(TSealCipher, SealedOrderIsStandardDesBetweenTheByteReversals) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 200; ++i) {
    const auto key = KeyOf(random());
    const uint64_t block = random();
    const TSealCipher sealed(key);
    const TSealCipher standard(key, Order::Standard);
    EXPECT_EQ(sealed.Encipher(block), B(standard.Encipher(B(block))));
    EXPECT_NE(sealed.Encipher(block), standard.Encipher(block));
    EXPECT_EQ(sealed.Decipher(sealed.Encipher(block)), block);
  }
}

// The worked example's key seals 40C851D962EA73FB to 522BC415F0A01E50: these are the example's
// plain and cipher blocks 0123456789ABCDEF and 85E813540F0AB405 with the bytes of each half
// reversed between the initial permutation and its inverse (worked out apart from this code).
TEST(TSealCipher, FipsExampleUnderTheSealedOrder) {
  const TSealCipher sealed(KeyOf(0x133457799BBCDFF1));
  EXPECT_EQ(sealed.Encipher(0x40C851D962EA73FB), 0x522BC415F0A01E50u);
  EXPECT_EQ(sealed.Decipher(0x522BC415F0A01E50), 0x40C851D962EA73FBu);
  EXPECT_EQ(B(0x0123456789ABCDEF), 0x40C851D962EA73FBu) << "the test's own reordering";
}

TEST(TSealCipher, BlocksLoadWithTheFirstByteMostSignificant) {
  const std::array<uint8_t, 8> bytes = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
  EXPECT_EQ(TSealCipher::LoadBlock(bytes.data()), 0x0123456789ABCDEFu);
  std::array<uint8_t, 8> back{};
  TSealCipher::StoreBlock(0x0123456789ABCDEF, back.data());
  EXPECT_EQ(back, bytes);
}

}  // namespace
