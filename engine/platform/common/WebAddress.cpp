/*
 * Accepts a string only when it has an http or https scheme, a host right after "://", and no
 * space, control or DEL byte anywhere.
 */
#include "engine/platform/common/WebAddress.h"

#include <strings.h>

#include <string>

namespace plat::common {

bool IsWebAddress(std::string_view url) {
  size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return false;
  std::string scheme(url.substr(0, schemeEnd));
  if (strcasecmp(scheme.c_str(), "http") != 0 && strcasecmp(scheme.c_str(), "https") != 0) {
    return false;
  }
  std::string_view rest = url.substr(schemeEnd + 3);
  if (rest.empty() || rest.front() == '/') return false;  // no host
  for (char ch : url) {
    auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c == 0x7F) return false;
  }
  return true;
}

}  // namespace plat::common
