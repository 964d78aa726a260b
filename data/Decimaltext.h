#pragma once
// Numbers in the data files are read by the C library's atol rules: leading white space, an
// optional sign, then digits up to the first non-digit; no digits read as 0. A value beyond the
// 32-bit range stops at the nearest end of the range instead of overflowing.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

int32_t ReadDecimal(std::string_view text);

// The files of decimal fields, each followed by a TAB. A field is the text up to the next TAB
// or the end of the text; the closing TAB of the last one may be missing.
class TabFields {
 public:
  explicit TabFields(std::string_view text) : text_(text) {}
  // The next field read as a number; nothing when it is empty or the text has ended.
  std::optional<int32_t> Next();

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

// Appends the value in signed decimal and its TAB.
void AppendField(std::string& text, int32_t value);
