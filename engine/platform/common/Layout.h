#pragma once
// Where the program's own files lie. A build tree or a portable copy keeps the pictures (clp/)
// beside the executable; an installed copy has the executable in <prefix>/bin or
// <prefix>/games and its pictures under <prefix>/share. The layout is told by where the pictures
// are found, never by trying to write (a root user can write anywhere).

#include <string>

namespace plat::common {

struct Layout {
  bool installed = false;
  std::string assets;  // the folder holding clp/ and wav/, with a trailing '/'
  std::string icons;   // the folder holding the icon theme (hicolor/...), with a trailing '/'
};

// The layout of a program whose executable lies in `executableFolder` (trailing '/'). Without
// pictures in either place it is taken as a portable copy, as the game always was.
Layout LayoutOf(const std::string& executableFolder);

// The player's own data folder: $XDG_DATA_HOME/morvane/, else $HOME/.local/share/morvane/; on
// Windows %APPDATA%\Morvane\. Empty when no variable gives an absolute path.
std::string UserDataFolder();

// The path of the program's icon of `size` x `size` pixels in an icon theme folder.
std::string IconFile(const std::string& iconFolder, int size);

}  // namespace plat::common
