// The SDL backend's key table, clipboard, sound, clock, browser and the message loop's wake.
#include <SDL.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/sdl/KeyMap.h"
#include "engine/platform/sdl/SdlState.h"
#include "engine/platform/sdl/Wake.h"
#include "support/WaitFor.h"

namespace {

using namespace plat;

TEST(SdlKeyMapTest, KeysOfTheKeyNameTableAndTheGameHaveTheirCodes) {
  struct Case {
    SDL_Keycode key;
    int vk;
  } cases[] = {
      {SDLK_LEFT, 37},        {SDLK_RIGHT, 39},
      {SDLK_SPACE, 32},       {SDLK_UP, 38},
      {SDLK_DOWN, 40},        {SDLK_TAB, 9},
      {SDLK_ESCAPE, 27},      {SDLK_LSHIFT, 16},
      {SDLK_RCTRL, 17},       {SDLK_BACKSPACE, 8},
      {SDLK_CAPSLOCK, 20},    {SDLK_PRINTSCREEN, 42},
      {SDLK_SCROLLLOCK, 145}, {SDLK_NUMLOCKCLEAR, 144},
      {SDLK_INSERT, 45},      {SDLK_DELETE, 46},
      {SDLK_HOME, 36},        {SDLK_END, 35},
      {SDLK_PAGEUP, 33},      {SDLK_PAGEDOWN, 34},
      {SDLK_KP_0, 96},        {SDLK_KP_9, 105},
      {SDLK_KP_PLUS, 107},    {SDLK_KP_MULTIPLY, 106},
      {SDLK_KP_MINUS, 109},   {SDLK_KP_PERIOD, 110},
      {SDLK_KP_DIVIDE, 111},  {SDLK_F1, 112},
      {SDLK_F12, 123},        {SDLK_F24, 135},
      {SDLK_BACKQUOTE, 192},  {SDLK_SEMICOLON, 186},
      {SDLK_EQUALS, 187},     {SDLK_COMMA, 188},
      {SDLK_MINUS, 189},      {SDLK_PERIOD, 190},
      {SDLK_SLASH, 191},      {SDLK_LEFTBRACKET, 219},
      {SDLK_BACKSLASH, 220},  {SDLK_RIGHTBRACKET, 221},
      {SDLK_QUOTE, 222},      {SDLK_APPLICATION, 93},
      {SDLK_a, 'A'},          {SDLK_z, 'Z'},
      {SDLK_0, '0'},          {SDLK_9, '9'},
      {SDLK_RETURN, 13},      {SDLK_PAUSE, 19},
      {SDLK_KP_ENTER, 13},    {SDLK_WWW, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(sdl::VirtualKeyOf(c.key), c.vk) << SDL_GetKeyName(c.key);
  EXPECT_EQ(sdl::SidedVirtualKeyOf(SDLK_RSHIFT), VK_RSHIFT);
  EXPECT_EQ(sdl::ControlCharOf(SDLK_RETURN), '\r');
  EXPECT_EQ(sdl::ControlCharOf(SDLK_a), 0);
}

TEST(SdlServicesTest, ClipboardKeepsSingleByteText) {
  EXPECT_TRUE(SetClipboardText("caf\xE9 10"));
  EXPECT_EQ(GetClipboardText(), "caf\xE9 10");
}

std::vector<uint8_t> SilentWav(uint32_t ms) {
  uint32_t bytes = ms * 8;  // 8 kHz, 8-bit mono
  std::vector<uint8_t> v = {'R',  'I',  'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V',  'E',  'f', 'm',
                            't',  ' ',  16,  0,   0, 0, 1, 0, 1,   0,   0x40, 0x1F, 0,   0,
                            0x40, 0x1F, 0,   0,   1, 0, 8, 0, 'd', 'a', 't',  'a'};
  for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(bytes >> (8 * i)));
  v.resize(v.size() + bytes, 128);
  return v;
}

// The first sound opens the device, which may take a while: it is opened before the times below
// are read, so that they are the sounds' own. A sound plays from when it is queued, no sooner
// than the time read before the call, and the next one can come no sooner than its length after
// that time, however slow the machine.
TEST(SdlServicesTest, ASoundPlaysOnTheDummyDeviceAndIsNotCutOff) {
  ASSERT_TRUE(testsupport::WaitFor([] { return PlaySoundData(SilentWav(10)); }));
  ASSERT_TRUE(sdl::AudioDeviceOpen());
  const uint32_t before = TimeMs();
  ASSERT_TRUE(testsupport::WaitFor([] { return PlaySoundData(SilentWav(300)); }));
  EXPECT_FALSE(PlaySoundData({1, 2, 3}));
  ASSERT_TRUE(testsupport::WaitFor([] { return PlaySoundData(SilentWav(10)); }));
  EXPECT_GE(TimeMs() - before, 300u) << "the first was cut off";
}

// An open device's thread wakes for every buffer, sounding or not.
TEST(SdlServicesTest, TheDeviceClosesAfterASecondOfSilenceAndTheNextSoundOpensItAgain) {
  const uint32_t before = TimeMs();
  // A sound of the test before may still be playing.
  ASSERT_TRUE(testsupport::WaitFor([] { return PlaySoundData(SilentWav(100)); }));
  EXPECT_TRUE(sdl::AudioDeviceOpen());
  EXPECT_TRUE(testsupport::WaitFor([] {
    sdl::CloseSilentAudio();
    return !sdl::AudioDeviceOpen();
  }));
  EXPECT_GE(TimeMs() - before, 1100u) << "closed before the sound and a second of silence ended";
  EXPECT_TRUE(PlaySoundData(SilentWav(10)));
  EXPECT_TRUE(sdl::AudioDeviceOpen());
}

TEST(SdlServicesTest, FrameThreadRunsAndStops) {
  std::atomic<int> passes = 0;
  ASSERT_TRUE(StartFrameThread({[&] { return ++passes, 2u; }, nullptr, nullptr}));
  EXPECT_TRUE(testsupport::WaitFor([&] { return passes >= 3; }));
  EXPECT_TRUE(StopFrameThread(1000));
  EXPECT_FALSE(FrameThreadRunning());
}

// A plain window, with everything queued for the UI thread so far taken and dispatched and the
// wake descriptor read empty, so that what the test posts next is all there is.
HWND OpenQuietWindow() {
  WindowParams params;
  params.clientWidth = 100;
  params.clientHeight = 100;
  params.proc = &DefWindowProc;
  HWND window = CreateWindow(params);
  if (window == nullptr) return nullptr;
  Msg msg;
  PostThreadMessage(WM_USER + 98, 0, 0);
  while (GetMessage(msg) && msg.message != WM_USER + 98) DispatchMessage(msg);
  uint64_t count = 0;
  while (sdl::S().wakeFd >= 0 && ::read(sdl::S().wakeFd, &count, sizeof count) > 0) {
  }
  return window;
}

// A post from the frame thread signals the UI thread's wake descriptor, and a signalled wake ends
// the UI thread's sleep at once: nothing else (the display stays silent here) would end it.
TEST(SdlServicesTest, APostFromTheFrameThreadWakesTheMessageLoop) {
  HWND window = OpenQuietWindow();
  ASSERT_NE(window, nullptr) << "no X display";
  const int wakeFd = sdl::S().wakeFd;
  ASSERT_GE(wakeFd, 0);
  Msg msg;

  std::atomic<bool> posted = false;
  ASSERT_TRUE(StartFrameThread({[&] {
                                  if (!posted.exchange(true))
                                    PostMessage(window, WM_USER + 7, 0, 0);
                                  return 5u;
                                },
                                nullptr, nullptr}));
  ASSERT_TRUE(testsupport::WaitFor([&] { return posted.load(); }));
  pollfd wake{wakeFd, POLLIN, 0};
  EXPECT_EQ(::poll(&wake, 1, 0), 1) << "the post did not signal the UI thread";

  // The sleep itself, on a display that never speaks: only the wake can end it. A guard ends it
  // the other way if the wake fails, so that the test reports rather than hangs.
  int silentDisplay[2];
  ASSERT_EQ(::pipe(silentDisplay), 0);
  std::atomic<bool> woken = false, guarded = false;
  std::thread guard([&] {
    if (!testsupport::WaitFor([&] { return woken.load(); })) {
      guarded = true;
      [[maybe_unused]] const ssize_t n = ::write(silentDisplay[1], "x", 1);
    }
  });
  sdl::WaitForInput(silentDisplay[0], wakeFd, -1);
  woken = true;
  guard.join();
  EXPECT_FALSE(guarded) << "the sleep was not woken";
  ::close(silentDisplay[0]);
  ::close(silentDisplay[1]);

  bool delivered = false;
  PostThreadMessage(WM_USER + 98, 0, 0);
  while (GetMessage(msg) && msg.message != WM_USER + 98) delivered |= msg.message == WM_USER + 7;
  EXPECT_TRUE(delivered);
  EXPECT_TRUE(StopFrameThread(1000));
  DestroyWindow(window);
}

// The UI thread looks at its queue before every sleep, so a post it makes itself (a window's
// wake-up key, a translated event) costs no wake: nothing is pushed and the descriptor stays
// quiet, and the message still comes out of the next GetMessage.
TEST(SdlServicesTest, APostFromTheUiThreadIsDeliveredWithoutWakingItself) {
  HWND window = OpenQuietWindow();
  ASSERT_NE(window, nullptr) << "no X display";
  const int wakeFd = sdl::S().wakeFd;
  ASSERT_GE(wakeFd, 0);
  Msg msg;
  SDL_FlushEvent(sdl::S().wakeEvent);
  sdl::S().wakePending = false;

  ASSERT_TRUE(PostMessage(window, WM_KEYDOWN, 0, 0));
  pollfd wake{wakeFd, POLLIN, 0};
  EXPECT_EQ(::poll(&wake, 1, 0), 0) << "the UI thread's own post signalled its wake";
  EXPECT_FALSE(SDL_HasEvent(sdl::S().wakeEvent)) << "the UI thread's own post pushed a wake";
  ASSERT_TRUE(GetMessage(msg));
  EXPECT_EQ(msg.message, WM_KEYDOWN);
  EXPECT_EQ(msg.window, window);
  DestroyWindow(window);
}

// Where no box can be shown (no display, no helper program) the player still gets the text: it
// goes to standard error under its caption, and the call returns instead of waiting. SDL starts
// its box helper with fork(), which can hang the child of a process that has other threads
// running (as this test binary has, after the sound and frame-thread tests), so the box is
// shown from a fresh process of its own.
TEST(SdlMessageBoxDeathTest, WithNoBoxToShowTheTextGoesToStandardErrorAndTheCallReturns) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        ::setenv("PATH", "/nonexistent", 1);
        MessageBox("A test of the message box", "Morvane message box");
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "Morvane message box: A test of the message box\n");
}

// The browser is started through xdg-open; a stand-in first on the path writes down the
// arguments it was given, one a line, so that the test sees what would have been opened.
class BrowserStandIn : public ::testing::Test {
 protected:
  void SetUp() override {
    folder =
        std::filesystem::temp_directory_path() / ("morvane-browser-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    log = folder / "opened.txt";
    std::ofstream(folder / "xdg-open")
        << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done >> \"" << log.string()
        << ".part\"\nmv \"" << log.string() << ".part\" \"" << log.string() << "\"\n";
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (folder.string() + ":" + oldPath).c_str(), 1);
  }
  void TearDown() override {
    ::setenv("PATH", oldPath.c_str(), 1);
    std::filesystem::remove_all(folder);
  }
  // The lines the stand-in wrote, once it has written them (it runs apart from the caller).
  std::vector<std::string> Opened() const {
    testsupport::WaitFor([&] { return std::filesystem::exists(log); });
    std::vector<std::string> lines;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  std::filesystem::path folder, log;
  std::string oldPath;
};

TEST_F(BrowserStandIn, OnlyWebAddressesGoToTheBrowser) {
  for (const char* bad :
       {"file:///etc/passwd", "--help", "javascript:alert(1)", "http://a b", ""}) {
    EXPECT_FALSE(OpenUrl(bad)) << bad;
  }
  const std::string page = "https://maker.example.org/cgi-bin/gameres.pl?g=morvane&e=226217";
  EXPECT_TRUE(OpenUrl(page));
  EXPECT_EQ(Opened(), (std::vector<std::string>{page})) << "one argument, the address alone";
}

}  // namespace
