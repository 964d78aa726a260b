/*
 * Locates the pictures and sounds, builds a separate program folder that links to them, and makes
 * fresh temporary folders. AssetFolder's result feeds PrepareProgramFolder, which also points the
 * headless backend's executable path inside that folder.
 */
#include "tools/demo/Demoplace.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/platform/headless/Headless.h"

namespace demo {

namespace fs = std::filesystem;

namespace {

bool HoldsAssets(const fs::path& folder) {
  std::error_code ec;
  return fs::is_directory(folder / "clp", ec) && fs::is_directory(folder / "wav", ec);
}

}  // namespace

std::string AssetFolder(const std::string& executableFolder) {
  const fs::path beside(executableFolder);
  const fs::path share = beside / ".." / "share";
  // Candidates are tried in this order and the first holding both clp/ and wav/ wins;
  // weakly_canonical folds away the ".." of the share paths.
  for (const fs::path& candidate : {beside, share / "morvane", share / "games" / "morvane"}) {
    if (HoldsAssets(candidate)) return fs::weakly_canonical(candidate).string();
  }
  return {};
}

bool PrepareProgramFolder(const std::string& folder, const std::string& assets,
                          std::string& error) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    error = "cannot make " + folder + ": " + ec.message();
    return false;
  }
  for (const char* sub : {"clp", "wav"}) {
    const fs::path link = fs::path(folder) / sub;
    // An entry already there, even a dangling link, is left alone, so the same folder can be
    // prepared again.
    if (fs::exists(fs::symlink_status(link, ec))) continue;
    fs::create_directory_symlink(fs::path(assets) / sub, link, ec);
    if (ec) {
      error = "cannot link " + link.string() + ": " + ec.message();
      return false;
    }
  }
  headless::SetExecutablePath((fs::path(folder) / "morvane").string());
  return true;
}

std::string NewTemporaryFolder(const std::string& prefix) {
  std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // mkdtemp rewrites the trailing XXXXXX in place, hence the writable, terminated copy.
  if (::mkdtemp(name.data()) == nullptr) return {};
  return name.data();
}

}  // namespace demo
