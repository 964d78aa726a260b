// The end of a Windows session and one running copy per data folder. The session's end comes as
// WM_QUERYENDSESSION / WM_ENDSESSION to the windows, and as a console event (close, logoff,
// shutdown, Ctrl+C) on a thread of the system's own; the program's handler runs on the UI
// thread either way. The data folder is locked with LockFileEx on a file in it.
#include "engine/platform/win32/Ending.h"

#include <atomic>
#include <utility>

#include "engine/platform/win32/Win32State.h"

namespace plat::win32 {

namespace {

struct Ending {
  std::function<void()> handler;
  std::atomic<bool> asked{false};
  std::atomic<bool> done{false};
  ::HANDLE finished = nullptr;  // set once the handler has run
  ::HANDLE lock = INVALID_HANDLE_VALUE;
};

Ending& E() {
  static Ending ending;
  return ending;
}

void RunHandlerOnce() {
  Ending& e = E();
  if (e.done.exchange(true)) return;
  if (e.handler) e.handler();
  if (e.finished != nullptr) ::SetEvent(e.finished);
}

// The system ends the process once this returns: it waits, bounded, for the UI thread to have
// saved.
BOOL WINAPI ConsoleEvent(DWORD /*event*/) {
  Ending& e = E();
  e.asked.store(true);
  DWORD ui = 0;
  {
    std::lock_guard lock(S().mutex);
    ui = S().uiThread;
  }
  if (ui != 0) ::PostThreadMessageA(ui, WM_NULL, 0, 0);
  if (e.finished != nullptr) ::WaitForSingleObject(e.finished, 4000);
  return TRUE;
}

std::string LockPath(const std::string& folder) {
  std::string path = folder;
  if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
  return path + "morvane.lock";
}

}  // namespace

bool TakeTermination() {
  if (!E().asked.exchange(false)) return false;
  RunHandlerOnce();
  return true;
}

void EndSessionNow() {
  E().asked.store(true);
  RunHandlerOnce();
}

}  // namespace plat::win32

namespace plat {

void OnTerminationRequest(std::function<void()> handler) {
  win32::Ending& e = win32::E();
  e.handler = std::move(handler);
  if (e.finished == nullptr) e.finished = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
  ::SetConsoleCtrlHandler(&win32::ConsoleEvent, TRUE);
}

bool LockDataFolder(const std::string& folder) {
  win32::Ending& e = win32::E();
  if (e.lock != INVALID_HANDLE_VALUE) return true;
  ::HANDLE file = ::CreateFileA(win32::LockPath(folder).c_str(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
  // A folder that takes no file (read-only) keeps no data either: nothing to guard.
  if (file == INVALID_HANDLE_VALUE) return true;
  // The system releases the lock with the last handle, when the process ends whatever way.
  OVERLAPPED at{};
  if (!::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
    ::CloseHandle(file);
    return false;
  }
  e.lock = file;
  return true;
}

void UnlockDataFolder() {
  win32::Ending& e = win32::E();
  if (e.lock == INVALID_HANDLE_VALUE) return;
  ::CloseHandle(e.lock);
  e.lock = INVALID_HANDLE_VALUE;
}

// This copy has no window yet: a window of the class with the game's title is the other copy's.
bool ShowRunningCopy(const std::string& /*folder*/) {
  ::HWND other = ::FindWindowA(win32::kClassName, "Morvane");
  if (other == nullptr) return false;
  if (::IsIconic(other)) ::ShowWindow(other, SW_RESTORE);
  ::SetForegroundWindow(other);
  return true;
}

}  // namespace plat
