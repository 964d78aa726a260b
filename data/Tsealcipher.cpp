/*
 * Implements the cipher the header declares. The constructor expands the key into sixteen round
 * keys, each of eight 6-bit groups. Run takes a 64-bit block through the initial permutation,
 * sixteen Feistel rounds and the final permutation, and uses the round keys backwards to decipher.
 * The block permutations, and the S-boxes joined with P, become lookup tables at compile time, so
 * a permutation costs sixteen lookups and a round costs eight. LoadBlock and StoreBlock convert
 * between eight bytes and the big-endian value that the rest of the code works on.
 */
#include "data/Tsealcipher.h"

#include <bit>
#include <cstddef>

namespace {

using Perm64 = std::array<uint8_t, 64>;

// The FIPS 46 tables, with bit 1 the most significant bit of the first byte.
constexpr Perm64 kInitialPerm = {58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
                                 62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
                                 57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
                                 61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};

constexpr Perm64 kFinalPerm = {40, 8, 48, 16, 56, 24, 64, 32, 39, 7, 47, 15, 55, 23, 63, 31,
                               38, 6, 46, 14, 54, 22, 62, 30, 37, 5, 45, 13, 53, 21, 61, 29,
                               36, 4, 44, 12, 52, 20, 60, 28, 35, 3, 43, 11, 51, 19, 59, 27,
                               34, 2, 42, 10, 50, 18, 58, 26, 33, 1, 41, 9,  49, 17, 57, 25};

constexpr std::array<uint8_t, 32> kRoundPerm = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23,
                                                26, 5, 18, 31, 10, 2,  8,  24, 14, 32, 27,
                                                3,  9, 19, 13, 30, 6,  22, 11, 4,  25};

constexpr std::array<uint8_t, 56> kKeyPerm1 = {
    57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18, 10, 2,  59, 51, 43,
    35, 27, 19, 11, 3,  60, 52, 44, 36, 63, 55, 47, 39, 31, 23, 15, 7,  62, 54,
    46, 38, 30, 22, 14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};

constexpr std::array<uint8_t, 48> kKeyPerm2 = {
    14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,  26, 8,  16, 7,  27, 20, 13, 2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};

constexpr std::array<uint8_t, 16> kKeyShifts = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

// Each box as printed: four rows of sixteen columns.
constexpr std::array<std::array<uint8_t, 64>, 8> kSBoxes = {{
    {14, 4,  13, 1, 2,  15, 11, 8, 3, 10, 6, 12, 5,  9,  0,  7,  0,  15, 7,  4,  14, 2,
     13, 1,  10, 6, 12, 11, 9,  5, 3, 8,  4, 1,  14, 8,  13, 6,  2,  11, 15, 12, 9,  7,
     3,  10, 5,  0, 15, 12, 8,  2, 4, 9,  1, 7,  5,  11, 3,  14, 10, 0,  6,  13},
    {15, 1,  8,  14, 6,  11, 3,  4, 9,  7,  2, 13, 12, 0,  5,  10, 3,  13, 4,  7, 15, 2,
     8,  14, 12, 0,  1,  10, 6,  9, 11, 5,  0, 14, 7,  11, 10, 4,  13, 1,  5,  8, 12, 6,
     9,  3,  2,  15, 13, 8,  10, 1, 3,  15, 4, 2,  11, 6,  7,  12, 0,  5,  14, 9},
    {10, 0,  9,  14, 6, 3,  15, 5,  1,  13, 12, 7, 11, 4,  2,  8,  13, 7, 0,  9, 3, 4,
     6,  10, 2,  8,  5, 14, 12, 11, 15, 1,  13, 6, 4,  9,  8,  15, 3,  0, 11, 1, 2, 12,
     5,  10, 14, 7,  1, 10, 13, 0,  6,  9,  8,  7, 4,  15, 14, 3,  11, 5, 2,  12},
    {7, 13, 14, 3, 0, 6,  9, 10, 1,  2, 8,  5, 11, 12, 4,  15, 13, 8,  11, 5, 6, 15,
     0, 3,  4,  7, 2, 12, 1, 10, 14, 9, 10, 6, 9,  0,  12, 11, 7,  13, 15, 1, 3, 14,
     5, 2,  8,  4, 3, 15, 0, 6,  10, 1, 13, 8, 9,  4,  5,  11, 12, 7,  2,  14},
    {2,  12, 4, 1,  7,  10, 11, 6, 8, 5,  3, 15, 13, 0,  14, 9,  14, 11, 2,  12, 4,  7,
     13, 1,  5, 0,  15, 10, 3,  9, 8, 6,  4, 2,  1,  11, 10, 13, 7,  8,  15, 9,  12, 5,
     6,  3,  0, 14, 11, 8,  12, 7, 1, 14, 2, 13, 6,  15, 0,  9,  10, 4,  5,  3},
    {12, 1,  10, 15, 9,  2,  6, 8,  0, 13, 3,  4,  14, 7,  5, 11, 10, 15, 4, 2, 7, 12,
     9,  5,  6,  1,  13, 14, 0, 11, 3, 8,  9,  14, 15, 5,  2, 8,  12, 3,  7, 0, 4, 10,
     1,  13, 11, 6,  4,  3,  2, 12, 9, 5,  15, 10, 11, 14, 1, 7,  6,  0,  8, 13},
    {4, 11, 2,  14, 15, 0,  8,  13, 3, 12, 9,  7, 5,  10, 6,  1,  13, 0,  11, 7,  4, 9,
     1, 10, 14, 3,  5,  12, 2,  15, 8, 6,  1,  4, 11, 13, 12, 3,  7,  14, 10, 15, 6, 8,
     0, 5,  9,  2,  6,  11, 13, 8,  1, 4,  10, 7, 9,  5,  0,  15, 14, 2,  3,  12},
    {13, 2, 8,  4, 6, 15, 11, 1,  10, 9,  3, 14, 5,  0,  12, 7,  1,  15, 13, 8, 10, 3,
     7,  4, 12, 5, 6, 11, 0,  14, 9,  2,  7, 11, 4,  1,  9,  12, 14, 2,  0,  6, 10, 13,
     15, 3, 5,  8, 2, 1,  14, 7,  4,  10, 8, 13, 15, 12, 9,  0,  3,  5,  6,  11},
}};

// A 64-bit permutation as 16 nibble positions times 16 nibble values: each entry is what that
// nibble contributes to the output, so a permutation is 16 lookups ORed together.
using NibbleTable = std::array<std::array<uint64_t, 16>, 16>;

// Walks the output bits: output bit out, counted from the top, copies input bit perm[out] - 1,
// which sits in nibble in / 4 at bit 3 - in % 4, so every value of that nibble with that bit set
// gets the output bit. For the first entry of kInitialPerm, 58, in is 57: nibble 14, bit 2, so
// values 4 to 7 and 12 to 15 of table[14] get bit 63.
constexpr NibbleTable MakeNibbleTable(const Perm64& perm) {
  NibbleTable table{};
  for (int out = 0; out < 64; ++out) {
    const int in = perm[out] - 1;
    for (int value = 0; value < 16; ++value) {
      if ((value >> (3 - in % 4)) & 1) table[in / 4][value] |= uint64_t{1} << (63 - out);
    }
  }
  return table;
}

// Each S-box with the permutation P folded in, indexed directly by the six bits that enter it.
using SpTable = std::array<std::array<uint32_t, 64>, 8>;

// Output bit bit, counted from the top, copies the word's bit numbered kRoundPerm[bit] from 1 at
// the top; shifting by 32 minus that number brings it down to bit 0.
constexpr uint32_t ApplyRoundPerm(uint32_t word) {
  uint32_t out = 0;
  for (int bit = 0; bit < 32; ++bit) {
    if ((word >> (32 - kRoundPerm[bit])) & 1) out |= uint32_t{1} << (31 - bit);
  }
  return out;
}

constexpr SpTable MakeSpTable() {
  SpTable table{};
  for (int box = 0; box < 8; ++box) {
    for (int in = 0; in < 64; ++in) {
      // The outer two of the six bits pick the row and the middle four pick the column: in = 35,
      // binary 100011, gives row 2 | 1 = 3 and column 1.
      const int row = ((in >> 4) & 2) | (in & 1);
      const int column = (in >> 1) & 15;
      const uint32_t nibble = kSBoxes[box][row * 16 + column];
      // The box output is placed in the box's own nibble, box 0 at the top, before P is applied.
      // Each output bit only copies one input bit, so ORing the entries of all eight boxes gives P
      // of the full S-box output, which is how Run builds it.
      table[box][in] = ApplyRoundPerm(nibble << (28 - 4 * box));
    }
  }
  return table;
}

constexpr NibbleTable kInitialTable = MakeNibbleTable(kInitialPerm);
constexpr NibbleTable kFinalTable = MakeNibbleTable(kFinalPerm);
constexpr SpTable kSpTable = MakeSpTable();

uint64_t Permute(const NibbleTable& table, uint64_t block) {
  uint64_t out = 0;
  for (int nibble = 0; nibble < 16; ++nibble)
    out |= table[nibble][(block >> (60 - 4 * nibble)) & 15];
  return out;
}

uint32_t SwapBytes(uint32_t word) {
  return (word >> 24) | ((word >> 8) & 0xFF00) | ((word << 8) & 0xFF0000) | (word << 24);
}

uint32_t Rotate28(uint32_t half, int count) {
  // Rotates left inside the low 28 bits, and the mask drops whatever passed bit 27: 0x8000001
  // rotated by 1 is 0x10000002 | 1, masked to 0x0000003.
  return ((half << count) | (half >> (28 - count))) & 0x0FFFFFFF;
}

}  // namespace

TSealCipher::TSealCipher(const Key& key, ByteOrder order) : order(order) {
  const uint64_t keyBits = LoadBlock(key.data());
  uint64_t halves = 0;  // C and D side by side, 56 bits
  for (int bit = 0; bit < 56; ++bit)
    halves |= ((keyBits >> (64 - kKeyPerm1[bit])) & 1) << (55 - bit);
  uint32_t c = static_cast<uint32_t>(halves >> 28);
  uint32_t d = static_cast<uint32_t>(halves & 0x0FFFFFFF);
  for (size_t round = 0; round < 16; ++round) {
    // c and d carry over from round to round, so each rotation adds to all the earlier ones.
    c = Rotate28(c, kKeyShifts[round]);
    d = Rotate28(d, kKeyShifts[round]);
    const uint64_t cd = (uint64_t{c} << 28) | d;
    uint64_t subkey = 0;
    for (int bit = 0; bit < 48; ++bit) subkey |= ((cd >> (56 - kKeyPerm2[bit])) & 1) << (47 - bit);
    for (int group = 0; group < 8; ++group) {
      // Group 0 holds the top six subkey bits and group 7 the lowest six; Run XORs group g into
      // the index of S-box g.
      roundKeys[round][group] = static_cast<uint8_t>((subkey >> (42 - 6 * group)) & 63);
    }
  }
}

uint64_t TSealCipher::Run(uint64_t block, bool decipher) const {
  const uint64_t permuted = Permute(kInitialTable, block);
  uint32_t left = static_cast<uint32_t>(permuted >> 32);
  uint32_t right = static_cast<uint32_t>(permuted);
  if (order == ByteOrder::Sealed) {
    left = SwapBytes(left);
    right = SwapBytes(right);
  }
  for (int round = 0; round < 16; ++round) {
    const RoundKey& key = roundKeys[decipher ? 15 - round : round];
    // E turns into a rotation: group g takes the bits 4g-1 to 4g+4 of the half, wrapping.
    uint32_t mixed = 0;
    for (int group = 0; group < 8; ++group) {
      // For group 0 the count is -1, which std::rotl takes as a right rotation by one: the lowest
      // bit comes to the top ahead of the five highest bits, and the shift by 26 keeps those six.
      // Group 1 rotates left by 3, keeping bits 4 to 9 counted from 1.
      const uint32_t six = (std::rotl(right, 4 * group - 1) >> 26) & 63;
      // XOR with the key group gives the S-box index, and ORing the eight lookups yields P of the
      // whole S-box output.
      mixed |= kSpTable[group][six ^ key[group]];
    }
    const uint32_t next = left ^ mixed;
    left = right;
    right = next;
  }
  // The halves leave the rounds exchanged: R16 before L16.
  uint32_t first = right;
  uint32_t second = left;
  if (order == ByteOrder::Sealed) {
    first = SwapBytes(first);
    second = SwapBytes(second);
  }
  return Permute(kFinalTable, (uint64_t{first} << 32) | second);
}

uint64_t TSealCipher::LoadBlock(const uint8_t* bytes) {
  uint64_t block = 0;
  // First byte most significant: bytes 01 to 08 give 0x0102030405060708. Exactly eight bytes are
  // read.
  for (int i = 0; i < 8; ++i) block = (block << 8) | bytes[i];
  return block;
}

void TSealCipher::StoreBlock(uint64_t block, uint8_t* bytes) {
  for (int i = 7; i >= 0; --i) {
    bytes[i] = static_cast<uint8_t>(block);
    block >>= 8;
  }
}
