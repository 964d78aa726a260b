#include "engine/platform/common/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <mutex>
#include <string>

namespace plat::common {

namespace {

struct Held {
  std::mutex mutex;
  int fd = -1;
  std::string path;
};

Held& H() {
  static Held held;
  return held;
}

std::string LockPath(const std::string& folder) {
  return (std::filesystem::path(folder) / LockFileName).string();
}

void WriteOwnId(int fd) {
  const std::string id = std::to_string(::getpid());
  if (::ftruncate(fd, 0) != 0) return;
  // The id only helps a second copy find this one's windows; a short write loses nothing else.
  [[maybe_unused]] const ssize_t written = ::pwrite(fd, id.data(), id.size(), 0);
}

}  // namespace

bool LockFolder(const std::string& folder) {
  Held& h = H();
  const std::string path = LockPath(folder);
  std::lock_guard lock(h.mutex);
  if (h.fd >= 0 && h.path == path) return true;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A folder that takes no file (read-only) keeps no data either: nothing to guard.
  if (fd < 0) return true;
  // The system drops a flock() with the last descriptor of its open file, so a copy that
  // crashes never leaves the folder locked.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  if (h.fd >= 0) ::close(h.fd);
  h.fd = fd;
  h.path = path;
  WriteOwnId(fd);
  return true;
}

void UnlockFolder() {
  Held& h = H();
  std::lock_guard lock(h.mutex);
  if (h.fd < 0) return;
  ::close(h.fd);
  h.fd = -1;
  h.path.clear();
}

long LockHolder(const std::string& folder) {
  const int fd = ::open(LockPath(folder).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  char text[24] = {};
  const ssize_t got = ::read(fd, text, sizeof text - 1);
  ::close(fd);
  long id = 0;
  if (got <= 0 || std::from_chars(text, text + got, id).ec != std::errc{} || id <= 0) return 0;
  return id;
}

}  // namespace plat::common
