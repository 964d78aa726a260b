// The game's entry point: everything else is the application library's. Without a display (no
// X server for the desktop build, or the headless build) the game hands over to its demo, the
// same program linked with the headless backend, which lies beside the executable.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <span>
#include <string>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "engine/platform/Platform.h"

namespace {

// Replaces this process with the demo; returns only when it cannot.
int StartDemo(char** argv) {
  const std::string demo = plat::ExecutableFolder() + "morvane-demo";
  std::printf(
      "morvane: no display to show the window on (DISPLAY is unset or cannot be opened); "
      "starting the demo.\n");
  std::fflush(stdout);
  argv[0] = const_cast<char*>(demo.c_str());
  ::execv(demo.c_str(), argv);
  std::fprintf(stderr, "morvane: cannot start %s: %s\n", demo.c_str(), std::strerror(errno));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::span<const char* const> args(argv + 1, static_cast<size_t>(argc > 0 ? argc - 1 : 0));
  if (const auto answered = AnswerCommandLine(args, std::cout, std::cerr)) return *answered;
  if (!plat::HasDisplay()) return StartDemo(argv);
  return RunProgram();
}
