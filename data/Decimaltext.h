#pragma once
// Numbers in the data files are read by the C library's atol rules: leading white space, an
// optional sign, then digits up to the first non-digit; no digits read as 0. A value beyond the
// 32-bit range stops at the nearest end of the range instead of overflowing.

#include <cstdint>
#include <string_view>

int32_t ReadDecimal(std::string_view text);
