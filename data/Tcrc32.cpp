#include "data/Tcrc32.h"

#include <array>

namespace {

constexpr uint32_t kPolynomial = 0x04C11DB7;

constexpr std::array<uint32_t, 256> MakeTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t value = i << 24;
    for (int bit = 0; bit < 8; ++bit) {
      value = (value & 0x80000000u) ? (value << 1) ^ kPolynomial : value << 1;
    }
    table[i] = value;
  }
  return table;
}

// Built at compile time, so two threads can checksum at once without a first-use race.
constexpr std::array<uint32_t, 256> kTable = MakeTable();

}  // namespace

uint32_t Crc32(std::span<const uint8_t> bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (uint8_t b : bytes) crc = (crc << 8) ^ kTable[(crc >> 24) ^ b];
  return crc ^ 0xFFFFFFFFu;
}

uint32_t Crc32(std::string_view text) {
  return Crc32(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}
