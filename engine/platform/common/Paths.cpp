#include "engine/platform/common/Paths.h"

#include <strings.h>
#include <unistd.h>

#include <cctype>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <vector>

#include "engine/platform/Platform.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> SplitParts(std::string_view name) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : name) {
    if (c == '\\' || c == '/') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

std::string Join(const std::string& folder, const std::string& part) {
  if (folder.empty()) return part;
  if (folder.back() == '/') return folder + part;
  return folder + "/" + part;
}

// The entry of `folder` whose name equals `part` without regard to case; empty when none does.
std::string ScanCaseless(const std::string& folder, const std::string& part) {
  std::error_code ec;
  for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (strcasecmp(entry.c_str(), part.c_str()) == 0) return entry;
  }
  return {};
}

// The start-up resolves every template clip through the same few folders, whose names are
// written in another case than on disk: scanning a folder for each file was a large part of
// the start-up. Matches found are remembered, and checked again before they are used, so a
// renamed or removed entry is looked for afresh.
std::string FindCaseless(const std::string& folder, const std::string& part) {
  static std::mutex mutex;
  static std::map<std::string, std::string> found;
  std::string lowered = part;
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The folder is a path found on disk already: its case is its own.
  const std::string key = folder + '\n' + lowered;
  std::lock_guard lock(mutex);
  if (auto it = found.find(key); it != found.end()) {
    std::error_code ec;
    if (fs::exists(Join(folder, it->second), ec)) return it->second;
    found.erase(it);
  }
  std::string entry = ScanCaseless(folder, part);
  if (!entry.empty()) found[key] = entry;
  return entry;
}

}  // namespace

std::string ResolvePath(std::string_view name, const std::string& base) {
  std::string translated(name);
  for (char& c : translated) {
    if (c == '\\') c = '/';
  }
  bool absolute = !translated.empty() && translated.front() == '/';
  std::string root = absolute ? "/" : base;
  std::string asWritten = absolute ? translated : Join(root, translated);
  std::error_code ec;
  if (fs::exists(asWritten, ec)) return asWritten;

  // Folder by folder: each part that does not exist as written is matched without case.
  std::string path = root;
  for (const std::string& part : SplitParts(translated)) {
    std::string exact = Join(path, part);
    if (fs::exists(exact, ec)) {
      path = exact;
      continue;
    }
    std::string found = FindCaseless(path, part);
    if (found.empty()) return asWritten;
    path = Join(path, found);
  }
  return path;
}

namespace common {

std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return "./";
  return path.substr(0, slash + 1);
}

std::string SystemExecutablePath() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : self.string();
}

Date SystemLocalDate() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace common
}  // namespace plat
