#include "engine/platform/sdl/SdlState.h"

#include "engine/platform/sdl/Pads.h"
#include "engine/platform/sdl/Termination.h"
#include "engine/platform/sdl/Wake.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace plat::sdl {

namespace {

// Opening the X input method reads and compiles the locale's whole Compose table, which costs
// more than everything else the program does before its first picture. Xlib keeps the compiled
// table in a cache folder when it is given one (and the program does not run as root); the
// player's own cache folder keeps it from one start to the next. The table is the same, so
// Compose keys work as before. A folder the player chose is left alone.
void UseComposeCache() {
  if (geteuid() == 0 || std::getenv("XCOMPOSECACHE") != nullptr) return;
  std::filesystem::path folder;
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && *cache == '/') {
    folder = cache;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
    folder = std::filesystem::path(home) / ".cache";
  } else {
    return;
  }
  folder /= "morvane";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error) setenv("XCOMPOSECACHE", folder.c_str(), 0);
}

// With no session bus named, libdbus starts a bus of its own for SDL's input-method and
// screen-saver calls: it forks to run dbus-launch just before the first picture, and the new bus
// has no input method or screen saver of the player's on it. While SDL starts, the address
// names a socket that does not exist, so SDL finds no bus and goes on without one; the variable
// goes again afterwards, so that nothing the program starts later (the browser) inherits it.
class NoBusLaunch {
 public:
  NoBusLaunch() : named_(std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr) {
    if (!named_) setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/morvane-no-bus", 0);
  }
  ~NoBusLaunch() {
    if (!named_) unsetenv("DBUS_SESSION_BUS_ADDRESS");
  }
  NoBusLaunch(const NoBusLaunch&) = delete;
  NoBusLaunch& operator=(const NoBusLaunch&) = delete;

 private:
  bool named_;
};

bool InitVideo() {
  const NoBusLaunch noBusLaunch;
  return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

}  // namespace

State& S() {
  static State state;
  return state;
}

bool IsDisplayDriver(const char* driver) {
  if (driver == nullptr) return false;
  const std::string_view name(driver);
  return name == "x11" || name == "wayland";
}

bool EnsureVideo() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  if (s.videoTried) return s.videoReady;
  s.videoTried = true;
  s.mainThread = std::this_thread::get_id();
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') return false;
  // With acceleration the window surface goes through a renderer, which drops the shape.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Closing the last window is the program's decision, not SDL's; so is the answer to SIGTERM
  // and SIGINT (Termination.cpp).
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  UseComposeCache();
  if (!InitVideo()) return false;
  // With no X server to reach (a stale display, refused authorisation) SDL falls back to a
  // driver that shows nothing, and the program would run for ever with no window to close.
  if (!IsDisplayDriver(SDL_GetCurrentVideoDriver())) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
  }
  StartPads();
  s.wakeFd = OpenWakeFd();
  SetTerminationWakeFd(s.wakeFd);
  s.wakeEvent = SDL_RegisterEvents(1);
  s.videoReady = s.wakeEvent != static_cast<uint32_t>(-1);
  return s.videoReady;
}

bool OnMainThread() {
  std::lock_guard lock(S().mutex);
  return S().videoTried && S().mainThread == std::this_thread::get_id();
}

NativeWindow* Live(HWND window) {
  if (window == nullptr) return nullptr;
  for (auto& w : S().windows) {
    if (w.get() == window) return w.get();
  }
  return nullptr;
}

HWND FindById(uint32_t id) {
  for (auto& w : S().windows) {
    if (w->id == id) return w.get();
  }
  return nullptr;
}

void PushUserEvent(int code) {
  if (!S().videoReady) return;
  SDL_Event event{};
  event.type = S().wakeEvent;
  event.user.code = code;
  SDL_PushEvent(&event);  // safe from any thread
  SignalWake(S().wakeFd);
}

bool WaitOutsideSdl(int timeoutMs) {
  int displayFd = -1;
  {
    std::lock_guard lock(S().mutex);
    if (S().displayFd < 0 && !S().windows.empty()) S().displayFd = DisplayFd(S().windows[0]->sdl);
    displayFd = S().displayFd;
  }
  if (displayFd < 0 || S().wakeFd < 0) return false;
  WaitForInput(displayFd, S().wakeFd, timeoutMs);
  return true;
}

}  // namespace plat::sdl

namespace plat::common {

WindowState& Shared() {
  return sdl::S();
}

WindowRecord* LiveRecord(HWND window) {
  return sdl::Live(window);
}

void QueueLocked(const Msg& msg) {
  sdl::S().queue.push_back(msg);
  sdl::S().queued.notify_all();
  // The UI thread looks at the queue before every wait, so its own posts need no wake-up.
  const bool ownPost = sdl::S().videoTried && sdl::S().mainThread == std::this_thread::get_id();
  if (!ownPost && !sdl::S().wakePending.exchange(true)) sdl::PushUserEvent(sdl::kWake);
}

}  // namespace plat::common
