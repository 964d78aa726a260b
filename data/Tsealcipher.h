#pragma once
// The block cipher that seals the game's data files: DES (FIPS 46) with one twist in byte
// order. After the initial permutation each half of the block has its four bytes reversed
// before the rounds, and again after them, so a standard DES library cannot open our files.
// Stored files depend on that order; never "fix" it.

#include <array>
#include <cstdint>

class TSealCipher {
 public:
  using Key = std::array<uint8_t, 8>;
  // Standard leaves the two byte reversals out; it exists so that tests can hold the cipher
  // against the published DES examples.
  enum class ByteOrder { Sealed, Standard };

  explicit TSealCipher(const Key& key, ByteOrder order = ByteOrder::Sealed);

  // A block is eight bytes read with the first byte as the most significant.
  uint64_t Encipher(uint64_t block) const { return Run(block, false); }
  uint64_t Decipher(uint64_t block) const { return Run(block, true); }

  static uint64_t LoadBlock(const uint8_t* bytes);
  static void StoreBlock(uint64_t block, uint8_t* bytes);

 private:
  // Eight 6-bit groups, one per S-box, so that a round needs no bitwise expansion.
  using RoundKey = std::array<uint8_t, 8>;

  uint64_t Run(uint64_t block, bool decipher) const;

  std::array<RoundKey, 16> roundKeys{};
  ByteOrder order;
};
