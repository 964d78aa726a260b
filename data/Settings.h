#pragma once
// The settings file "state0.dat": the game code last played and the three option switches, each
// written as a decimal field followed by a TAB, inside a sealed file.
// DataFilePath places the game's data files: beside the executable in a build tree or a portable
// copy, in the player's own data folder for an installed copy.

#include <cstdint>
#include <string>
#include <string_view>

struct Settings {
  int8_t gameCode = -1;  // 4 Column, 5 Deuce, 6 Triad, -1 none
  bool soundOn = true;
  bool saveGameOn = true;
  bool effectsOn = true;
  bool operator==(const Settings&) const = default;
};

// A bare name goes into `folder` (which ends with a separator); a name holding a drive colon or
// a double backslash, or a rooted path, is taken as it stands. Names shorter than two
// characters give the empty path, which no file operation opens.
std::string DataFilePath(std::string_view name, std::string_view folder);
// The same, in the program's data folder.
std::string DataFilePath(std::string_view name);
// The program's data folder, with a trailing separator: the executable's folder, or for an
// installed copy the player's data folder ($XDG_DATA_HOME/morvane/, by default
// ~/.local/share/morvane/), which may not exist yet.
std::string ProgramDataFolder();
// Makes the program's data folder when it is missing, before a data file is written there.
void MakeProgramDataFolder();

// The defaults when the file is missing, damaged or empty.
Settings ReadSettings(const std::string& path);
void WriteSettings(const Settings& settings, const std::string& path);
// The same, on "state0.dat" in the program's data folder.
Settings ReadSettings();
void WriteSettings(const Settings& settings);
