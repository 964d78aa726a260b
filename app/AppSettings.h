#pragma once
// Addresses and names of the maker's web pages. They are fixed settings of the build, not
// values the player can change.

#include <string_view>

namespace settings {

// The product's game identifier, sent to the score page as the query key "g" and inside the
// scrambled result.
inline constexpr std::string_view GameIdentifier = "morvane";

// The maker's catalogue page (more games), opened by the dialogs' maker's area and the help and
// confirmation windows.
inline constexpr std::string_view CataloguePageUrl = "https://games.morvane.example/catalogue/";

// The maker's score page: the scrambled result's digits are appended after "e=".
inline constexpr std::string_view ScorePageUrl =
    "https://games.morvane.example/cgi-bin/gameres.pl?g=morvane&e=";

}  // namespace settings
