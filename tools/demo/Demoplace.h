#pragma once
// The stand-in program folder the demo and the soak run the program in: a folder of their own
// that holds links to the real pictures and sounds, and receives the data files the program
// writes (settings, Top10 table, saved games, keys) and the demo's pictures. The player's own
// files are never read or changed by a run that plays itself.

#include <string>

namespace demo {

// The folder that holds the pictures (clp/) and sounds (wav/) of the running executable: beside
// it in a build tree or a portable copy, or share/morvane/ (share/games/morvane/ for a
// packaged game) of the prefix of an installed copy.
// Empty when neither holds them.
std::string AssetFolder(const std::string& executableFolder);

// Makes `folder` (and its parents), links clp/ and wav/ of `assets` into it and points the
// headless backend's executable path into it. False with a message in `error` when it cannot.
bool PrepareProgramFolder(const std::string& folder, const std::string& assets, std::string& error);

// A new, empty folder under the system's temporary folder, named after `prefix`; empty on
// failure.
std::string NewTemporaryFolder(const std::string& prefix);

}  // namespace demo
