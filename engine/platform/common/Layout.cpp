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

std::string WithSlash(const fs::path& folder) {
  std::string text = folder.lexically_normal().string();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

std::string AbsoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] != '/') return {};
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
  std::string base = AbsoluteVariable("XDG_DATA_HOME");
  if (base.empty()) {
    const std::string home = AbsoluteVariable("HOME");
    if (home.empty()) return {};
    base = home + "/.local/share";
  }
  return WithSlash(fs::path(base) / "morvane");
}

std::string IconFile(const std::string& iconFolder, int size) {
  const std::string side = std::to_string(size);
  return iconFolder + "hicolor/" + side + "x" + side + "/apps/morvane.png";
}

}  // namespace plat::common
