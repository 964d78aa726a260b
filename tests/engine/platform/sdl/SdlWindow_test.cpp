// The SDL backend in a real X server: a shaped 800 x 600 window like the game window's, a test
// pattern presented rectangle by rectangle (from this thread and from a second one), a drag by
// the top 80 pixels, input translation, disabled windows and closing, a resize with the picture
// stretched to it, minimising, the pointer capture and message boxes. Screenshots of the root
// window (ImageMagick's import) show what X really displays; the pointer is moved and pressed
// through the XTest extension, so that SDL sees real X input, queued as X queues it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/common/Png.h"
#include "engine/platform/common/Rects.h"
#include "engine/platform/sdl/SdlState.h"
#include "support/WaitFor.h"

// Xlib defines macros (None, Status) that clash with GoogleTest: it comes after it.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

using namespace plat;

std::vector<Msg> received;

LRESULT Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  received.push_back({w, m, wp, lp});
  if (m == WM_NCHITTEST) {
    Point p = ScreenToClient(
        w, {SignedLo(static_cast<uintptr_t>(lp)), SignedHi(static_cast<uintptr_t>(lp))});
    return p.y < 80 ? HTCAPTION : HTCLIENT;
  }
  return DefWindowProc(w, m, wp, lp);
}

// Tile colours: red and blue from the tile's place, green fixed, so no tile is black or white.
uint32_t TileColour(int tx, int ty) {
  return 0x00006600u | static_cast<uint32_t>(40 + tx * 25) |
         static_cast<uint32_t>(40 + ty * 30) << 16;
}

FrameBuffer Pattern() {
  FrameBuffer b;
  b.Create(800, 600);
  for (int ty = 0; ty < 6; ++ty) {
    for (int tx = 0; tx < 8; ++tx)
      common::Fill(b, {tx * 100, ty * 100, tx * 100 + 100, ty * 100 + 100}, TileColour(tx, ty));
  }
  return b;
}

bool SameColour(const uint8_t* bgr, uint32_t colour) {
  return bgr[2] == (colour & 0xFF) && bgr[1] == ((colour >> 8) & 0xFF) && bgr[0] == (colour >> 16);
}

// Dispatches messages until the queue is empty; true when one of `message` came by. Events
// pushed to SDL are translated behind the first marker, so a second round dispatches them.
bool PumpUntil(UINT message) {
  bool seen = false;
  for (int round = 0; round < 2; ++round) {
    PostThreadMessage(WM_USER + 99, 0, 0);
    Msg msg;
    while (GetMessage(msg) && msg.message != WM_USER + 99) {
      seen |= msg.message == message;
      DispatchMessage(msg);
    }
  }
  return seen;
}

void PumpAll() {
  PumpUntil(WM_NULL);
}

bool Screenshot(const std::string& name, FrameBuffer& out) {
  std::string path = std::string(MORVANE_BIN_DIR) + "/" + name;
  std::string command = "import -window root " + path;
  return std::system(command.c_str()) == 0 && common::ReadPng(path, out);
}

// A screenshot taken again until `shown` holds for it, since the server draws in its own time;
// the last one taken when it never does, for the test's own checks to report.
template <class Condition>
bool ScreenshotWhen(const std::string& name, FrameBuffer& out, Condition shown) {
  bool taken = false;
  testsupport::WaitFor([&] {
    PumpAll();
    taken = Screenshot(name, out);
    return taken && out.width >= 900 && out.height >= 760 && shown(out);
  });
  return taken;
}

void PushButton(HWND w, bool down, int x, int y) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = w->id;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

void PushMotion(HWND w, int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = w->id;
  e.motion.x = x;
  e.motion.y = y;
  SDL_PushEvent(&e);
}

// A connection of the test's own to the X server, for pointer input through XTest.
Display* TestDisplay() {
  static Display* display = XOpenDisplay(nullptr);
  return display;
}

// Moves the real pointer to a screen position; the server has done it when this returns.
void PointerTo(int x, int y, bool sync = true) {
  XTestFakeMotionEvent(TestDisplay(), -1, x, y, CurrentTime);
  if (sync) XSync(TestDisplay(), False);
}

void PointerButton(bool down) {
  XTestFakeButtonEvent(TestDisplay(), 1, down ? True : False, CurrentTime);
  XSync(TestDisplay(), False);
}

// Dispatches what SDL has read from the server until `done` holds; false when it never does.
// The server's answers come in their own time, so this waits on what they bring about.
template <class Condition>
bool PumpUntilTrue(Condition done) {
  return testsupport::WaitFor([&] {
    PumpAll();
    return done();
  });
}

// The size the X server gives the window, which is what the player sees.
Size ServerSizeOf(HWND w) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  XWindowAttributes attributes{};
  if (!SDL_GetWindowWMInfo(w->sdl, &info) || info.subsystem != SDL_SYSWM_X11 ||
      XGetWindowAttributes(TestDisplay(), info.info.x11.window, &attributes) == 0) {
    return {};
  }
  return {attributes.width, attributes.height};
}

int Count(UINT message) {
  int n = 0;
  for (const Msg& m : received) n += m.message == message;
  return n;
}

class SdlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    received.clear();
    WindowParams params;
    params.clientWidth = 800;
    params.clientHeight = 600;
    params.style = 3;
    params.background = 0x00FFFFFF;
    params.title = "Morvane test window";
    params.proc = &Proc;
    window = CreateWindow(params);
    ASSERT_NE(window, nullptr) << "no X display";
    SetWindowRoundRegion(window, {240, 0, 800, 600}, 30, 30);
    MoveWindow(window, 100, 100);
    ShowWindow(window, Show::Normal);
    PumpAll();
  }
  void TearDown() override {
    if (IsWindow(window)) DestroyWindow(window);
    PumpAll();
  }
  HWND window = nullptr;
};

TEST_F(SdlWindowTest, ShapedPatternPresentedByRectanglesShowsOnTheScreen) {
  EXPECT_EQ(GetClientRect(window), (Rect{0, 0, 800, 600}));
  EXPECT_EQ(GetWindowRect(window), (Rect{100, 100, 900, 700}));
  FrameBuffer pattern = Pattern();
  // The top half from this thread, the bottom half from a second one, as the frame thread does.
  for (int ty = 0; ty < 3; ++ty) {
    for (int tx = 0; tx < 8; ++tx)
      Present(window, pattern, {tx * 100, ty * 100, tx * 100 + 100, ty * 100 + 100});
  }
  std::thread frameThread([&] {
    for (int ty = 3; ty < 6; ++ty) {
      for (int tx = 0; tx < 8; ++tx)
        Present(window, pattern, {tx * 100, ty * 100, tx * 100 + 100, ty * 100 + 100});
    }
  });
  frameThread.join();
  FrameBuffer shot;
  ASSERT_TRUE(ScreenshotWhen("sdl_window.png", shot, [](const FrameBuffer& s) {
    return SameColour(s.Pixel(100 + 750, 100 + 550), TileColour(7, 5));
  }));
  ASSERT_GE(shot.width, 900);
  auto at = [&](int cx, int cy) { return shot.Pixel(100 + cx, 100 + cy); };
  // Inside the region every tile shows its own colour, from both threads.
  for (int ty = 0; ty < 6; ++ty) {
    for (int tx = 3; tx < 8; ++tx)
      EXPECT_TRUE(SameColour(at(tx * 100 + 50, ty * 100 + 50), TileColour(tx, ty)))
          << tx << "," << ty;
  }
  EXPECT_TRUE(SameColour(at(241, 300), TileColour(2, 3))) << "the region's left edge";
  EXPECT_TRUE(SameColour(at(255, 15), TileColour(2, 0))) << "inside the rounded corner";
  // Left of x = 240 and in the cut-off corners the window shows nothing.
  struct Probe {
    int x, y;
  } outside[] = {{100, 300}, {239, 300}, {0, 0},     {240, 0},
                 {799, 0},   {240, 599}, {799, 599}, {243, 2}};
  for (const Probe& p : outside) {
    int tx = p.x / 100, ty = p.y / 100;
    EXPECT_FALSE(SameColour(at(p.x, p.y), TileColour(tx, ty))) << p.x << "," << p.y;
  }
}

// The start-up shows its first window this way before it loads the templates, long before the
// UI thread first waits for a message.
TEST_F(SdlWindowTest, ShowPresentsPutsAPresentFromThisThreadOnTheScreenAtOnce) {
  constexpr uint32_t kColour = 0x00336699;
  FrameBuffer plain;
  plain.Create(800, 600);
  common::Fill(plain, {0, 0, 800, 600}, kColour);
  Present(window, plain, {240, 0, 800, 600});
  ShowPresents();
  FrameBuffer shot;
  ASSERT_TRUE(Screenshot("sdl_show_presents.png", shot));
  ASSERT_GE(shot.width, 900);
  for (const Point p : {Point{300, 300}, Point{700, 100}, Point{500, 550}}) {
    EXPECT_TRUE(SameColour(shot.Pixel(100 + p.x, 100 + p.y), kColour)) << p.x << "," << p.y;
  }
}

TEST_F(SdlWindowTest, DraggingTheTopAreaMovesTheWindowAndOtherPressesAreClicks) {
  ASSERT_NE(TestDisplay(), nullptr);
  Present(window, Pattern(), {0, 0, 800, 600});
  PointerTo(500, 140);
  ASSERT_TRUE(PumpUntilTrue([] {
    return std::any_of(received.begin(), received.end(), [](const Msg& m) {
      return m.message == WM_MOUSEMOVE && m.lparam == MakeLParam(400, 40);
    });
  }));
  PointerButton(true);
  ASSERT_TRUE(PumpUntilTrue([] { return Count(WM_NCHITTEST) > 0; }));
  ASSERT_EQ(Count(WM_NCHITTEST), 1);
  // A quick drag of +120, +60 in 60 steps sent as fast as possible: the motion events queue up,
  // each measured against where the window stood before the earlier ones moved it.
  for (int step = 1; step <= 60; ++step) PointerTo(500 + 2 * step, 140 + step, false);
  XSync(TestDisplay(), False);
  const Rect dragged{220, 160, 1020, 760};
  EXPECT_TRUE(PumpUntilTrue([&] { return GetWindowRect(window) == dragged; }));
  PointerButton(false);
  EXPECT_TRUE(
      PumpUntilTrue([] { return (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) == 0; }));
  EXPECT_EQ(GetWindowRect(window), dragged);
  EXPECT_EQ(Count(WM_LBUTTONDOWN), 0) << "the drag takes the press";
  EXPECT_EQ(Count(WM_NCHITTEST), 1);

  PushButton(window, true, 400, 200);
  PushButton(window, false, 400, 200);
  PumpAll();
  EXPECT_EQ(GetWindowRect(window).left, 220);
  ASSERT_EQ(Count(WM_LBUTTONDOWN), 1);
  for (const Msg& m : received) {
    if (m.message == WM_LBUTTONDOWN) {
      EXPECT_EQ(m.lparam, MakeLParam(400, 200));
    }
  }
  FrameBuffer shot;
  ASSERT_TRUE(ScreenshotWhen("sdl_window_dragged.png", shot, [](const FrameBuffer& s) {
    return SameColour(s.Pixel(670, 755), TileColour(4, 5));
  }));
  // Both probes lie where the window was not before: X really moved it.
  EXPECT_TRUE(SameColour(shot.Pixel(670, 755), TileColour(4, 5))) << "bottom edge moved down";
  EXPECT_TRUE(SameColour(shot.Pixel(465, 420), TileColour(2, 2)));
  EXPECT_FALSE(SameColour(shot.Pixel(455, 420), TileColour(2, 2))) << "left edge moved right";
}

TEST_F(SdlWindowTest, ADisabledWindowGetsNoInputAndCloseDestroysIt) {
  EnableWindow(window, false);
  PushButton(window, true, 400, 200);
  PushButton(window, false, 400, 200);
  PushButton(window, true, 400, 40);
  PushMotion(window, 450, 60);
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.windowID = window->id;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  SDL_PushEvent(&close);
  PumpAll();
  EXPECT_EQ(Count(WM_LBUTTONDOWN) + Count(WM_NCHITTEST) + Count(WM_CLOSE), 0);
  EXPECT_EQ(GetWindowRect(window).left, 100);

  EnableWindow(window, true);
  SDL_PushEvent(&close);
  EXPECT_TRUE(PumpUntil(WM_CLOSE));
  EXPECT_EQ(Count(WM_DESTROY), 1);
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(SdlWindowTest, KeysAndTextBecomeVirtualKeysAndCharacters) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.windowID = window->id;
  key.key.state = SDL_PRESSED;
  key.key.keysym.sym = SDLK_a;
  SDL_PushEvent(&key);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  text.text.windowID = window->id;
  std::snprintf(text.text.text, sizeof text.text.text, "a\xC3\xA9");
  SDL_PushEvent(&text);
  key.key.keysym.sym = SDLK_RETURN;
  SDL_PushEvent(&key);
  PumpAll();
  std::vector<std::pair<UINT, WPARAM>> keys;
  for (const Msg& m : received) {
    if (m.message == WM_KEYDOWN || m.message == WM_CHAR) keys.push_back({m.message, m.wparam});
  }
  std::vector<std::pair<UINT, WPARAM>> expected = {
      {WM_KEYDOWN, 'A'}, {WM_CHAR, 'a'}, {WM_CHAR, 0xE9}, {WM_KEYDOWN, VK_RETURN}, {WM_CHAR, '\r'}};
  EXPECT_EQ(keys, expected);
  EXPECT_NE(GetAsyncKeyState(VK_RETURN), 0);
}

}  // namespace

namespace {

// Xvfb has no window manager and so no task bar: the usable bounds of the display the window is
// on are the whole screen that xvfb-run made.
TEST_F(SdlWindowTest, TheWorkAreaIsTheUsableBoundsOfTheWindowsDisplay) {
  const plat::Size screen = plat::GetScreenSize();
  ASSERT_GT(screen.cx, 0);
  const plat::Rect whole{0, 0, screen.cx, screen.cy};
  EXPECT_EQ(plat::GetWorkArea(nullptr), whole);
  EXPECT_EQ(plat::GetWorkArea(window), whole);
}

}  // namespace

namespace {

// A window made smaller shows the whole picture zoomed down to its new size: each tile of the
// 800 x 600 pattern at half its size, where X really displays it.
TEST_F(SdlWindowTest, AResizedWindowShowsTheStretchedPictureAtItsNewSize) {
  ResizeClient(window, 400, 300);
  EXPECT_EQ(GetClientRect(window), (Rect{0, 0, 400, 300}));
  EXPECT_TRUE(PumpUntilTrue([&] {
    return ServerSizeOf(window) == Size{400, 300};
  })) << "the X window keeps its old size";
  EXPECT_EQ(GetWindowRect(window), (Rect{100, 100, 500, 400})) << "the position stays";
  ASSERT_GE(Count(WM_SIZE), 1);
  const Msg& size = *std::find_if(received.rbegin(), received.rend(),
                                  [](const Msg& m) { return m.message == WM_SIZE; });
  EXPECT_EQ(size.wparam, SIZE_RESTORED);
  EXPECT_EQ(size.lparam, MakeLParam(400, 300));

  SetWindowRoundRegion(window, {0, 0, 400, 300}, 30, 30);
  PresentStretched(window, Pattern());
  auto at = [](const FrameBuffer& shot, int tx, int ty) {
    return shot.Pixel(100 + tx * 50 + 25, 100 + ty * 50 + 25);
  };
  FrameBuffer shot;
  ASSERT_TRUE(ScreenshotWhen("sdl_window_zoomed.png", shot, [&](const FrameBuffer& s) {
    return SameColour(at(s, 7, 5), TileColour(7, 5));
  }));
  for (int ty = 0; ty < 6; ++ty) {
    for (int tx = 0; tx < 8; ++tx) {
      EXPECT_TRUE(SameColour(at(shot, tx, ty), TileColour(tx, ty))) << tx << "," << ty;
    }
  }
  EXPECT_FALSE(SameColour(shot.Pixel(100 + 450, 100 + 150), TileColour(7, 1)))
      << "nothing right of the smaller window";
}

// Minimising from the program and from the system (the window manager's event) both reach the
// window as the size message of a minimised window; a restore gives the client size back and a
// repaint.
TEST_F(SdlWindowTest, MinimiseAndRestoreFromTheProgramAndFromTheSystem) {
  auto sizes = [] {
    std::vector<std::pair<WPARAM, LPARAM>> list;
    for (const Msg& m : received) {
      if (m.message == WM_SIZE) list.push_back({m.wparam, m.lparam});
    }
    return list;
  };
  received.clear();
  ShowWindow(window, Show::Minimized);
  EXPECT_TRUE(IsMinimized(window));
  ShowWindow(window, Show::Restore);
  EXPECT_FALSE(IsMinimized(window));
  EXPECT_TRUE(PumpUntil(WM_PAINT)) << "a restored window repaints";

  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = window->id;
  event.window.event = SDL_WINDOWEVENT_MINIMIZED;
  SDL_PushEvent(&event);
  PumpAll();
  EXPECT_TRUE(IsMinimized(window));
  event.window.event = SDL_WINDOWEVENT_RESTORED;
  SDL_PushEvent(&event);
  PumpAll();
  EXPECT_FALSE(IsMinimized(window));
  const std::vector<std::pair<WPARAM, LPARAM>> expected = {{SIZE_MINIMIZED, 0},
                                                           {SIZE_RESTORED, MakeLParam(800, 600)},
                                                           {SIZE_MINIMIZED, 0},
                                                           {SIZE_RESTORED, MakeLParam(800, 600)}};
  EXPECT_EQ(sizes(), expected);
}

// While the window holds the capture, the real pointer's moves outside it still reach it, in
// client coordinates; once released, they no longer do.
TEST_F(SdlWindowTest, TheCaptureBringsMovesOutsideTheWindowUntilReleased) {
  ASSERT_NE(TestDisplay(), nullptr);
  Present(window, Pattern(), {0, 0, 800, 600});
  auto movedTo = [](int x, int y) {
    return [x, y] {
      return std::any_of(received.begin(), received.end(), [&](const Msg& m) {
        return m.message == WM_MOUSEMOVE && m.lparam == MakeLParam(x, y);
      });
    };
  };
  PointerTo(600, 400);
  ASSERT_TRUE(PumpUntilTrue(movedTo(500, 300)));
  SetCapture(window);
  EXPECT_EQ(GetCapture(), window);
  PointerTo(50, 60);
  EXPECT_TRUE(PumpUntilTrue(movedTo(-50, -40))) << "a move outside, captured";

  ReleaseCapture();
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(Count(WM_CAPTURECHANGED), 1);
  PointerTo(40, 30);
  PointerTo(610, 410);
  ASSERT_TRUE(PumpUntilTrue(movedTo(510, 310)));
  EXPECT_FALSE(movedTo(-60, -70)()) << "a move outside after the release";
}

}  // namespace
