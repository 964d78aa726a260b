// The desktop backend as a whole program meets it: a display that cannot be reached is no
// display, and the game itself, started and closed as the system closes it, ends with 0.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "engine/platform/Platform.h"

// Xlib defines macros (None, Status) that clash with GoogleTest: it comes after it.
#include <X11/Xlib.h>

namespace {

namespace fs = std::filesystem;

TEST(SdlDisplayDeathTest, ADisplayThatCannotBeReachedIsNoDisplay) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // A fresh process, so that SDL starts its video for the first time with this display.
  EXPECT_EXIT(
      {
        setenv("DISPLAY", ":4711", 1);  // no X server listens there
        plat::WindowParams params;
        params.clientWidth = 100;
        params.clientHeight = 100;
        params.proc = &plat::DefWindowProc;
        std::_Exit(plat::CreateWindow(params) == nullptr ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// Top-level windows on the screen.
unsigned TopLevelWindows(Display* display) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
  if (children != nullptr) XFree(children);
  return count;
}

bool WaitFor(const std::function<bool()>& done, std::chrono::seconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

// The game in a folder of its own (it writes its settings beside itself), with the built
// clips and sounds. A clean run of a sanitizer build must end with 0 like any other.
TEST(SdlProgramTest, TheGameStartedAndClosedByTheSystemEndsWithZero) {
  const fs::path bin = MORVANE_BIN_DIR;
  ASSERT_TRUE(fs::exists(bin / "morvane"));
  const fs::path place = bin.parent_path() / ("program-run-" + std::to_string(getpid()));
  fs::remove_all(place);
  fs::create_directories(place);
  fs::create_hard_link(bin / "morvane", place / "morvane");
  for (const char* folder : {"clp", "wav"})
    fs::create_directory_symlink(bin / folder, place / folder);

  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  const unsigned before = TopLevelWindows(display);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    execl((place / "morvane").c_str(), "morvane", static_cast<char*>(nullptr));
    std::_Exit(127);
  }
  const bool opened =
      WaitFor([&] { return TopLevelWindows(display) > before; }, std::chrono::seconds(60));
  EXPECT_TRUE(opened) << "the game opened no window";
  if (opened) std::this_thread::sleep_for(std::chrono::milliseconds(500));
  kill(child, SIGTERM);
  int status = 0;
  const bool ended =
      WaitFor([&] { return waitpid(child, &status, WNOHANG) == child; }, std::chrono::seconds(60));
  if (!ended) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
  }
  XCloseDisplay(display);
  fs::remove_all(place);
  ASSERT_TRUE(ended) << "the game did not end when asked to";
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
