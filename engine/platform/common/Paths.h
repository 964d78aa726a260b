#pragma once
// Path helpers both backends share.

#include <string>
#include <string_view>

#include "engine/platform/Platform.h"

namespace plat::common {

// Folder part of a path, with a trailing '/'; "./" for a bare name.
std::string FolderOf(const std::string& path);
// The running executable's full path as the system reports it (/proc/self/exe).
std::string SystemExecutablePath();
// Today in the local time zone.
Date SystemLocalDate();

}  // namespace plat::common
