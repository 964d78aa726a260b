// The sealed-file side of TScoresTable: blocks, CBC, the checksum and the files themselves.
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

#include "data/Tcrc32.h"
#include "data/Tscorestable.h"

namespace {

constexpr size_t kBlock = 8;
// Files are read in chunks of this size.
constexpr size_t kChunk = 10240;

// The checksum trailer is read little-endian, whatever the host's byte order.
uint32_t ReadLe32(std::span<const uint8_t> bytes) {
  return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
         uint32_t{bytes[3]} << 24;
}

void AppendLe32(std::vector<uint8_t>& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

std::vector<uint8_t> ReadWholeFile(const std::string& fileName, bool& opened) {
  std::vector<uint8_t> bytes;
  std::ifstream in(fileName, std::ios::binary);
  // An empty name never counts as opened.
  opened = fileName.size() > 0 && in.is_open();
  if (!opened) return bytes;
  std::array<char, kChunk> chunk;
  // The last, partial read fails the stream but still leaves gcount bytes, and the second test
  // keeps them.
  while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
    bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + in.gcount());
  }
  return bytes;
}

}  // namespace

std::vector<uint8_t> TScoresTable::SealBuffer(std::string_view text) const {
  const TSealCipher cipher(sealKey);
  const size_t length = text.size();
  // There is always one block more than the whole blocks of the text: 13 bytes seal to 16 and 16
  // bytes to 24, so the last block always has room for its count byte.
  const size_t total = length / kBlock * kBlock + kBlock;
  // The unused bytes of the last block mean nothing; seeding from the text keeps a file's bytes
  // the same each time the same text is written.
  std::minstd_rand filler(Crc32(text) | 1);
  std::vector<uint8_t> out(total);
  uint64_t previous = 0;
  for (size_t offset = 0; offset < total; offset += kBlock) {
    std::array<uint8_t, kBlock> plain;
    // In the last block, length - offset is below 8, and it is 0 when the length is a multiple of
    // 8; offset never passes length before that block, so the subtraction cannot wrap.
    const size_t used = std::min(kBlock, length - offset);
    if (used < kBlock) {
      for (auto& b : plain) b = static_cast<uint8_t>(filler());
      // The last plain byte holds how many text bytes the block carries, 0 to 7. For a 13-byte
      // text, the last block holds 5 text bytes, then filler, then 5.
      plain[kBlock - 1] = static_cast<uint8_t>(used);
    }
    // The copy comes after the filler, so the text overwrites the filler's first bytes.
    std::copy_n(text.data() + offset, used, plain.data());
    // This is CBC chaining: each plain block is XORed with the previous sealed block before it is
    // enciphered, and the first block with zero.
    previous = cipher.Encipher(TSealCipher::LoadBlock(plain.data()) ^ previous);
    TSealCipher::StoreBlock(previous, out.data() + offset);
  }
  return out;
}

bool TScoresTable::UnsealBuffer(std::span<const uint8_t> bytes, std::string& text) const {
  text.clear();
  // Trailing bytes short of a whole block are ignored.
  const size_t total = bytes.size() / kBlock * kBlock;
  // Fewer than eight bytes unseal to an empty text and count as success; the checksum test then
  // decides.
  if (total < kBlock) return true;
  const TSealCipher cipher(sealKey);
  std::vector<uint8_t> plain(total);
  uint64_t previous = 0;
  for (size_t offset = 0; offset < total; offset += kBlock) {
    const uint64_t sealed = TSealCipher::LoadBlock(bytes.data() + offset);
    TSealCipher::StoreBlock(cipher.Decipher(sealed) ^ previous, plain.data() + offset);
    // The chain carries the sealed block, not the deciphered one, as CBC decryption needs.
    previous = sealed;
  }
  const uint8_t count = plain[total - 1];
  if (count >= kBlock) return false;
  // A count of 5 in a 16-byte buffer keeps 8 + 5 = 13 bytes.
  text.assign(plain.begin(), plain.begin() + (total - kBlock + count));
  return true;
}

bool TScoresTable::OpenSealedBytes(std::span<const uint8_t> file, std::string& text) const {
  text.clear();
  // A file shorter than its four-byte checksum is rejected at once.
  if (file.size() < 4) return false;
  std::string plain;
  if (!UnsealBuffer(file.first(file.size() - 4), plain)) return false;
  const uint32_t stored = ReadLe32(file.last(4));
  const uint32_t computed = Crc32(plain);
  if (stored != computed) {
    // Both values are printed as signed numbers.
    std::cout << "CRC error! " << static_cast<int32_t>(stored)
              << " != " << static_cast<int32_t>(computed) << std::endl;
    return false;
  }
  text = std::move(plain);
  return true;
}

bool TScoresTable::ReadSealedFile(const std::string& fileName, std::string& text) const {
  text.clear();
  bool opened = false;
  const std::vector<uint8_t> bytes = ReadWholeFile(fileName, opened);
  return opened && OpenSealedBytes(bytes, text);
}

bool TScoresTable::WriteSealedFile(const std::string& fileName, const std::string& text) const {
  // An empty name, which DataFilePath returns for names that are too short, writes nothing.
  if (fileName.empty()) return false;
  std::vector<uint8_t> bytes = SealBuffer(text);
  AppendLe32(bytes, Crc32(text));
  // Written beside the old file and renamed over it, so that a crash or a full disk halfway
  // leaves the old file whole.
  const std::string temporary = fileName + ".tmp";
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  if (!out.is_open()) return false;
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  std::error_code error;
  // The rename replaces any existing file of that name in one step, and it runs only after the
  // whole write succeeded.
  if (out.good()) std::filesystem::rename(temporary, fileName, error);
  if (out.good() && !error) return true;
  // On any failure the temporary is removed; this reuses error, and the result of the removal is
  // not checked.
  std::filesystem::remove(temporary, error);
  return false;
}
