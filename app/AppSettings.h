#pragma once
// Addresses and names of the maker's web pages. They are fixed settings of the build, not
// values the player can change.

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

}  // namespace settings
