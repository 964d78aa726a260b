// The desktop backend as a whole program meets it: a display that cannot be reached is no
// display, and the game itself, started and closed as the system closes it, ends with 0.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Platform.h"
#include "support/WaitFor.h"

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

// Top-level windows on the screen: all of them, or only those mapped and so shown.
unsigned TopLevelWindows(Display* display, bool shownOnly = false) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
  unsigned shown = 0;
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, children[i], &attributes) != 0 &&
        attributes.map_state == IsViewable) {
      ++shown;
    }
  }
  if (children != nullptr) XFree(children);
  return shownOnly ? shown : count;
}

// Waits until the game has shown a window of its own.
bool GameWindowShown(Display* display, unsigned shownBefore) {
  return testsupport::WaitFor([&] { return TopLevelWindows(display, true) > shownBefore; },
                              std::chrono::seconds(60));
}

// The game in a folder of its own (it writes its settings beside itself), with the built
// clips and sounds.
class GamePlace {
 public:
  GamePlace() {
    const fs::path bin = MORVANE_BIN_DIR;
    place = bin.parent_path() / ("program-run-" + std::to_string(getpid()));
    fs::remove_all(place);
    fs::create_directories(place);
    fs::create_hard_link(bin / "morvane", place / "morvane");
    for (const char* folder : {"clp", "wav"})
      fs::create_directory_symlink(bin / folder, place / folder);
  }
  ~GamePlace() { fs::remove_all(place); }
  GamePlace(const GamePlace&) = delete;
  GamePlace& operator=(const GamePlace&) = delete;

  pid_t Start() const {
    const pid_t child = fork();
    if (child == 0) {
      execl((place / "morvane").c_str(), "morvane", static_cast<char*>(nullptr));
      std::_Exit(127);
    }
    return child;
  }

  fs::path place;
};

// Waits for the child's end; -1 when it did not end in time (it is then killed), else its
// status.
int EndOf(pid_t child, std::chrono::seconds limit) {
  int status = 0;
  if (testsupport::WaitFor([&] { return waitpid(child, &status, WNOHANG) == child; }, limit))
    return status;
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return -1;
}

// The system asks the game to end (a shutdown's SIGTERM, a logout's SIGHUP): it writes its
// settings as a quit does and ends with 0. A clean run of a sanitizer build must end with 0 like
// any other, so nothing is left open (the sound device included).
class SdlProgramEnd : public ::testing::TestWithParam<int> {};

TEST_P(SdlProgramEnd, TheGameAskedToEndByTheSystemWritesItsSettingsAndEndsWithZero) {
  ASSERT_TRUE(fs::exists(fs::path(MORVANE_BIN_DIR) / "morvane"));
  GamePlace game;
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  const unsigned before = TopLevelWindows(display, true);
  const pid_t child = game.Start();
  ASSERT_GE(child, 0);
  EXPECT_TRUE(GameWindowShown(display, before)) << "the game showed no window";
  kill(child, GetParam());
  const int status = EndOf(child, std::chrono::seconds(60));
  XCloseDisplay(display);
  ASSERT_NE(status, -1) << "the game did not end when asked to";
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(fs::exists(game.place / "state0.dat")) << "the settings were written";
}

INSTANTIATE_TEST_SUITE_P(Signals, SdlProgramEnd, ::testing::Values(SIGTERM, SIGHUP),
                         [](const auto& info) {
                           return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGHUP");
                         });

// Every name in a folder.
std::vector<std::string> Listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A second start on the same data folder raises the running copy's window and ends at once
// with 0, writing nothing.
TEST(SdlProgramTest, ASecondStartShowsTheRunningCopyAndEndsWritingNothing) {
  ASSERT_TRUE(fs::exists(fs::path(MORVANE_BIN_DIR) / "morvane"));
  GamePlace game;
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  const unsigned before = TopLevelWindows(display, true);
  const pid_t first = game.Start();
  ASSERT_GE(first, 0);
  EXPECT_TRUE(GameWindowShown(display, before)) << "the game showed no window";
  const unsigned running = TopLevelWindows(display);
  const std::vector<std::string> files = Listing(game.place);
  const pid_t second = game.Start();
  ASSERT_GE(second, 0);
  const int status = EndOf(second, std::chrono::seconds(30));
  EXPECT_NE(status, -1) << "the second copy did not end by itself";
  EXPECT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(Listing(game.place), files) << "the second copy wrote nothing";
  EXPECT_EQ(TopLevelWindows(display), running) << "and opened no window";
  kill(first, SIGTERM);
  const int firstStatus = EndOf(first, std::chrono::seconds(60));
  XCloseDisplay(display);
  EXPECT_TRUE(firstStatus != -1 && WIFEXITED(firstStatus) && WEXITSTATUS(firstStatus) == 0);
}

}  // namespace
