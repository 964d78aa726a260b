// Starts a program with the launch time in its environment (MORVANE_PERF_T0, nanoseconds of
// CLOCK_MONOTONIC), taken just before the program is executed, for perf_startup_shim.
//
//   perf_launch PROGRAM [ARG ...]

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: perf_launch PROGRAM [ARG ...]\n", stderr);
    return 2;
  }
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const std::string t0 = std::to_string(now.tv_sec) +
                         std::string(9 - std::to_string(now.tv_nsec).size(), '0') +
                         std::to_string(now.tv_nsec);
  setenv("MORVANE_PERF_T0", t0.c_str(), 1);
  execv(argv[1], argv + 1);
  std::perror(argv[1]);
  return 127;
}
