#pragma once
// The score page's side of the scrambled result, written from the rule rather than from the
// game's code: digits back to bytes, the chain undone, both checksums checked.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/AppSettings.h"

inline std::optional<std::string> DecodeScoreDigits(std::string_view digits) {
  if (digits.size() % 3 != 0 || digits.size() < 6) return std::nullopt;
  std::string bytes;
  int previous = settings::ScoreSeed;
  for (size_t i = 0; i * 3 < digits.size(); ++i) {
    const int value = std::stoi(std::string(digits.substr(i * 3, 3)));
    if (value > 255) return std::nullopt;
    const int byte = value ^ previous ^ settings::ScoreTable[i % 10];
    bytes += static_cast<char>(byte);
    previous = byte;
  }
  const std::string message = bytes.substr(2);
  int plain = 0;
  int masked = 0;
  for (unsigned char c : message) {
    plain += c;
    masked += c ^ settings::ScoreMask;
  }
  if (static_cast<uint8_t>(bytes[0]) != plain % 256 ||
      static_cast<uint8_t>(bytes[1]) != masked % 256) {
    return std::nullopt;
  }
  return message;
}
