// Preloaded into the real program to time its start-up: the time from the launch (the
// MORVANE_PERF_T0 nanoseconds of CLOCK_MONOTONIC that perf_launch sets just before it executes
// the program) to the first frame a window puts on the screen, and the CPU time spent by then.
// MORVANE_PERF_MODE=intro ends the program at the intro's first frame; =menu presses a key at
// the intro's first frame and ends the program at the first frame of the next window, the menu.
// One line goes to standard output: "<mode> <wall ms> <cpu ms> <window title>".

#include <SDL.h>
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <initializer_list>

namespace {

using UpdateRects = int (*)(SDL_Window*, const SDL_Rect*, int);

double MsSince(const char* t0) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const double ns = static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
  return (ns - std::strtod(t0 != nullptr ? t0 : "0", nullptr)) / 1e6;
}

double CpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

[[noreturn]] void Report(const char* mode, SDL_Window* window) {
  std::printf("%s %.1f %.1f %s\n", mode, MsSince(std::getenv("MORVANE_PERF_T0")), CpuMs(),
              SDL_GetWindowTitle(window));
  std::fflush(stdout);
  _exit(0);
}

void PressKey(SDL_Window* window) {
  for (const bool down : {true, false}) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = SDL_GetWindowID(window);
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = SDLK_a;
    SDL_PushEvent(&event);
  }
}

SDL_Window* firstWindow = nullptr;

}  // namespace

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  static auto real =
      reinterpret_cast<UpdateRects>(dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects"));
  const int result = real(window, rects, count);
  const char* mode = std::getenv("MORVANE_PERF_MODE");
  const bool menu = mode != nullptr && std::strcmp(mode, "menu") == 0;
  if (firstWindow == nullptr) {
    firstWindow = window;
    if (!menu) Report("intro", window);
    PressKey(window);
  } else if (menu && window != firstWindow) {
    Report("menu", window);
  }
  return result;
}
