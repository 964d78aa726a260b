#pragma once
// The game keeps single-byte text (the clipboard's OEM text, WM_CHAR); the desktop speaks
// UTF-8. Bytes are taken as Latin-1 in both directions.

#include <string>
#include <string_view>

namespace plat::common {

std::string Latin1ToUtf8(std::string_view text);
// Characters beyond Latin-1, and malformed sequences, become '?'.
std::string Utf8ToLatin1(std::string_view text);

}  // namespace plat::common
