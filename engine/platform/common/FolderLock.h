#pragma once
// The lock that keeps one copy of the program per data folder, on POSIX systems: flock() on a
// file in the folder. The holder writes its process id into the file, so that a second copy can
// find its windows; the id is only ever compared, never signalled.

#include <string>

namespace plat::common {

inline constexpr const char* LockFileName = "morvane.lock";

// False when another holder has the folder's lock; true when this process holds it now, or
// when no lock file can be made there (a read-only folder keeps no data to guard).
bool LockFolder(const std::string& folder);
void UnlockFolder();
// The process id the holder wrote into the folder's lock file, or 0.
long LockHolder(const std::string& folder);

}  // namespace plat::common
