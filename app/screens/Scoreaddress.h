#pragma once
// The address that submits a best result to the maker's score page: the result as a short
// message, scrambled into digits that the page alone reads back.

#include <cstdint>
#include <string>
#include <string_view>

namespace scoreaddress {

// Score, TAB, skill level + 1, TAB, name, TAB, the game identifier, TAB, "exe".
std::string Message(int32_t score, int skillLevel, std::string_view name);
// Three decimal digits per byte of two checksums and the message, each byte chained to the one
// before it and mixed with the scrambling table.
std::string Encode(std::string_view message);
// The score page followed by the encoded message.
std::string Address(std::string_view scorePage, int32_t score, int skillLevel,
                    std::string_view name);

}  // namespace scoreaddress
