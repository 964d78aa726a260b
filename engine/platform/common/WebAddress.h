#pragma once
// The browser is handed only web addresses: an address from a settings file must not become
// a local file, a program or an option of the opener.

#include <string_view>

namespace plat::common {

// True for an http:// or https:// address with a host and no spaces or control characters.
bool IsWebAddress(std::string_view url);

}  // namespace plat::common
