/*
 * Reads decimal text by atol rules into a clamped 32-bit value, walks TAB-separated fields, and
 * writes values back as TAB-ended decimal fields.
 */
#include "data/Decimaltext.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace {

bool IsSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

int32_t ReadDecimal(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size() && IsSpace(text[pos])) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  int64_t value = 0;
  for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
    value = value * 10 + (text[pos] - '0');
    // Capping at 2147483648 keeps the 64-bit sum from overflowing on long digit runs; negated,
    // that is exactly the 32-bit minimum, and as a positive result it drops to 2147483647, so
    // -9999999999 reads as -2147483648 and 3000000000 as 2147483647.
    if (value > kLimit) value = kLimit;
  }
  if (negative) return static_cast<int32_t>(-value);
  return static_cast<int32_t>(value == kLimit ? kLimit - 1 : value);
}

std::optional<int32_t> TabFields::Next() {
  if (pos_ >= text_.size()) return std::nullopt;
  const size_t end = std::min(text_.find('\t', pos_), text_.size());
  const std::string_view field = text_.substr(pos_, end - pos_);
  pos_ = end + 1;
  // Stepping past the TAB means that for 5, TAB, TAB, 7 the second call meets an empty field and
  // gives nothing, and the third reads 7.
  if (field.empty()) return std::nullopt;
  return ReadDecimal(field);
}

void AppendField(std::string& text, int32_t value) {
  text += std::to_string(value);
  text += '\t';
}
