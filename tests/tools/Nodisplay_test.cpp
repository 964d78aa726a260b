// The game without a display: it hands over to the demo beside it, arguments and all, and the
// demo refuses a command line it does not know.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct Outcome {
  int status;
  std::string out;
};

Outcome RunShell(const std::string& command) {
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  Outcome run{-1, {}};
  if (pipe == nullptr) return run;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int wait = ::pclose(pipe);
  run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
  return run;
}

// The game answers its own command line before it looks for a display: a wrong option gets the
// game's usage and exit code 2, and no demo starts (the demo takes its options directly).
TEST(NoDisplay, TheGameAnswersAWrongOptionItselfBeforeStartingTheDemo) {
  const Outcome run = RunShell(std::string("env -u DISPLAY -u WAYLAND_DISPLAY '") +
                               MORVANE_BIN_DIR + "/morvane' --no-such-option 2>&1");
  EXPECT_EQ(run.status, 2) << run.out;
  EXPECT_EQ(run.out.find("starting the demo"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("usage: morvane [--help | --version]"), std::string::npos) << run.out;
}

}  // namespace
