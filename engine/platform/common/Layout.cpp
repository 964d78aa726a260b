#include "engine/platform/common/Layout.h"

#include <cstdlib>
#include <filesystem>

namespace plat::common {
namespace {

namespace fs = std::filesystem;

bool HasPictures(const fs::path& folder) {
  std::error_code ec;
  return fs::is_directory(folder / "clp", ec);
}

// With '/' between the names on every system, as the rest of the layer joins them.
std::string WithSlash(const fs::path& folder) {
  std::string text = folder.lexically_normal().generic_string();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

std::string AbsoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return {};
#ifdef _WIN32
  // A relative folder would move with the working folder: only a drive's or a share's path.
  if (!fs::path(value).is_absolute()) return {};
#else
  if (value[0] != '/') return {};
#endif
  return value;
}

}  // namespace

Layout LayoutOf(const std::string& executableFolder) {
  const fs::path exe(executableFolder);
  if (!HasPictures(exe)) {
    // exe is "<prefix>/bin/": its parent path is "<prefix>/bin", whose parent is the prefix.
    const fs::path share = exe.parent_path().parent_path() / "share";
    for (const fs::path& data : {share / "morvane", share / "games" / "morvane"}) {
      if (HasPictures(data)) return {true, WithSlash(data), WithSlash(share / "icons")};
    }
  }
  return {false, executableFolder, WithSlash(exe / "icons")};
}

std::string UserDataFolder() {
#ifdef _WIN32
  // The roaming application data folder, the Windows counterpart of the XDG data folder.
  const std::string appData = AbsoluteVariable("APPDATA");
  return appData.empty() ? std::string() : WithSlash(fs::path(appData) / "Morvane");
#else
  std::string base = AbsoluteVariable("XDG_DATA_HOME");
  if (base.empty()) {
    const std::string home = AbsoluteVariable("HOME");
    if (home.empty()) return {};
    base = home + "/.local/share";
  }
  return WithSlash(fs::path(base) / "morvane");
#endif
}

std::string IconFile(const std::string& iconFolder, int size) {
  const std::string side = std::to_string(size);
  return iconFolder + "hicolor/" + side + "x" + side + "/apps/morvane.png";
}

}  // namespace plat::common
