#pragma once
// Path helpers both backends share.

#include <string>
#include <string_view>

namespace plat::common {

// Folder part of a path, with a trailing '/'; "./" for a bare name.
std::string FolderOf(const std::string& path);
// The running executable's full path as the system reports it (/proc/self/exe).
std::string SystemExecutablePath();

}  // namespace plat::common
