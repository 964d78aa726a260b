#include "engine/platform/common/Layout.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "engine/platform/Platform.h"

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

#ifdef _WIN32
// A drive's path (C:\Users\...) or a share's (\\server\...), written with '/' as the layer
// writes names; empty for anything else, since a relative folder moves with the working folder.
std::string AbsoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  std::string text = value == nullptr ? "" : value;
  std::replace(text.begin(), text.end(), '\\', '/');
  const bool drive = text.size() >= 3 && std::isalpha(static_cast<unsigned char>(text[0])) &&
                     text[1] == ':' && text[2] == '/';
  const bool share = text.starts_with("//") && text.size() > 2;
  return drive || share ? text : std::string();
}
#else
std::string AbsoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] != '/') return {};
  return value;
}
#endif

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
  // The roaming application data folder, the Windows counterpart of the XDG data folder. Joined
  // as text: the path library would take a share's leading "//" for one separator.
  std::string appData = AbsoluteVariable("APPDATA");
  if (appData.empty()) return {};
  if (appData.back() != '/') appData += '/';
  return appData + "Morvane/";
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

namespace plat {

std::string AssetFolder() {
  return common::LayoutOf(ExecutableFolder()).assets;
}

std::string PlayerDataFolder() {
  const std::string executable = ExecutableFolder();
  if (!common::LayoutOf(executable).installed) return executable;
  const std::string own = common::UserDataFolder();
  return own.empty() ? executable : own;
}

}  // namespace plat
