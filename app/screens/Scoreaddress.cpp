/*
 * Builds the score page's address: the result is packed into a tab-separated message, protected by
 * two checksums, then chain-scrambled into three-digit decimal groups.
 */
#include "app/screens/Scoreaddress.h"

#include <cstdio>
#include <vector>

#include "app/AppSettings.h"

namespace scoreaddress {

std::string Message(int32_t score, int skillLevel, std::string_view name) {
  // The level is stored one higher, so level 0 is sent as 1.
  std::string message = std::to_string(score) + '\t' + std::to_string(skillLevel + 1) + '\t';
  message += name;
  message += '\t';
  message += settings::GameIdentifier;
  message += "\texe";
  return message;
}

std::string Encode(std::string_view message) {
  // Both sums wrap modulo 256; "ab" gives a plain sum of 97 + 98 = 195.
  uint8_t plainSum = 0;
  uint8_t maskedSum = 0;
  for (const char c : message) {
    plainSum = static_cast<uint8_t>(plainSum + static_cast<uint8_t>(c));
    maskedSum = static_cast<uint8_t>(maskedSum + (static_cast<uint8_t>(c) ^ settings::ScoreMask));
  }
  std::vector<uint8_t> bytes = {plainSum, maskedSum};
  bytes.insert(bytes.end(), message.begin(), message.end());

  // Every byte becomes exactly three digits, so a 10-character message gives 3 × (2 + 10) = 36
  // digits.
  std::string digits;
  // The seed stands in as the "previous" byte of the first checksum.
  uint8_t previous = settings::ScoreSeed;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const int value = previous ^ bytes[i] ^ settings::ScoreTable[i % settings::ScoreTable.size()];
    char cell[4];
    std::snprintf(cell, sizeof cell, "%03d", value);
    digits += cell;
    // The chain uses the unscrambled byte, not the value just written.
    previous = bytes[i];
  }
  return digits;
}

std::string Address(std::string_view scorePage, int32_t score, int skillLevel,
                    std::string_view name) {
  return std::string(scorePage) + Encode(Message(score, skillLevel, name));
}

}  // namespace scoreaddress
