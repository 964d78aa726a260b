#pragma once
// Addresses and names of the maker's web pages. They are fixed settings of the build, not
// values the player can change.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace settings {

// The product's game identifier, sent to the score page as the query key "g" and inside the
// scrambled result.
inline constexpr std::string_view GameIdentifier = "morvane";

// The maker's pages, as the build sets them (cmake/WebPages.cmake). An empty address turns its
// web action off.
struct WebPages {
  // The catalogue page (more games), opened by the dialogs' maker's area and the help and
  // confirmation windows.
  std::string catalogue;
  // The score page: the scrambled result's digits are appended after its final "e=".
  std::string score;
};

// The pages the game opens. Filled from the build settings; tests may change them.
WebPages& MakerPages();

// The scrambling of a result sent to the score page (the page unscrambles with the same three):
// the mask of the second checksum, the byte chained in before the first, and the ten bytes mixed
// in by position.
inline constexpr uint8_t ScoreMask = 0xA7;
inline constexpr uint8_t ScoreSeed = 0x3D;
inline constexpr std::array<uint8_t, 10> ScoreTable = {0x5C, 0x91, 0x0E, 0xD3, 0x68,
                                                       0xB4, 0x27, 0xF9, 0x42, 0x8B};

}  // namespace settings
