// How the main thread sleeps between messages. On X11 it waits in poll() for the display
// connection and an eventfd that other threads write: SDL's own wait would have every post from
// the frame thread (a present at each refresh) travel as a client message through the X
// server and back. Xlib's names stay in this file.
#include "engine/platform/sdl/Wake.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <SDL_syswm.h>

#include <cstdint>

namespace plat::sdl {

int OpenWakeFd() {
  return eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

void SignalWake(int wakeFd) {
  if (wakeFd < 0) return;
  const uint64_t one = 1;
  // A full counter already wakes the waiter, so a failed write loses nothing.
  [[maybe_unused]] const ssize_t written = write(wakeFd, &one, sizeof one);
}

int DisplayFd(SDL_Window* window) {
  if (window == nullptr) return -1;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info)) return -1;
#if defined(SDL_VIDEO_DRIVER_X11)
  if (info.subsystem == SDL_SYSWM_X11 && info.info.x11.display != nullptr) {
    return ConnectionNumber(info.info.x11.display);
  }
#endif
  return -1;
}

void WaitForInput(int displayFd, int wakeFd, int timeoutMs) {
  pollfd fds[2] = {{displayFd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
  poll(fds, 2, timeoutMs);
  uint64_t count = 0;
  while (read(wakeFd, &count, sizeof count) > 0) {
  }
}

}  // namespace plat::sdl
