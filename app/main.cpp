// Entry point. For now it opens the platform test window: the game window's shape (a region
// from x = 240 with 30 x 30 corners), a test pattern, a drag area over the top 80 pixels and a
// square animated by the frame thread. Escape or closing the window ends it. Without a display
// there is nothing to show, and it says so.
#include <cstdio>
#include <mutex>

#include "engine/platform/Platform.h"

namespace {

using namespace plat;

constexpr int kWidth = 800, kHeight = 600;
constexpr Rect kSquare{500, 250, 560, 310};

// The frame buffer is shared by the UI thread (painting) and the frame thread (animation), so
// both hold this lock while they touch it, as the engine's lock does for its windows.
std::mutex frameLock;
FrameBuffer frame;
HWND window = nullptr;
int tick = 0;

void FillRect(Rect r, uint8_t blue, uint8_t green, uint8_t red) {
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      uint8_t* p = frame.Pixel(x, y);
      p[0] = blue;
      p[1] = green;
      p[2] = red;
    }
  }
}

void DrawPattern() {
  frame.Create(kWidth, kHeight);
  for (int ty = 0; ty < kHeight / 100; ++ty) {
    for (int tx = 0; tx < kWidth / 100; ++tx) {
      FillRect({tx * 100, ty * 100, tx * 100 + 100, ty * 100 + 100},
               static_cast<uint8_t>(40 + ty * 30), 0x66, static_cast<uint8_t>(40 + tx * 25));
    }
  }
  FillRect({240, 0, kWidth, 80}, 0x40, 0x30, 0x30);  // the drag area
}

void PresentByTiles() {
  for (int y = 0; y < kHeight; y += 100) {
    for (int x = 0; x < kWidth; x += 100) Present(window, frame, {x, y, x + 100, y + 100});
  }
}

uint32_t AnimateSquare() {
  std::lock_guard lock(frameLock);
  ++tick;
  FillRect(kSquare, static_cast<uint8_t>(tick * 5), 0xFF, static_cast<uint8_t>(255 - tick * 5));
  Present(window, frame, kSquare);
  return 40;
}

LRESULT Proc(HWND w, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT: {
      std::lock_guard lock(frameLock);
      PresentByTiles();
      return 0;
    }
    case WM_NCHITTEST: {
      Point p = ScreenToClient(
          w, {SignedLo(static_cast<uintptr_t>(lparam)), SignedHi(static_cast<uintptr_t>(lparam))});
      return p.y < 80 ? HTCAPTION : HTCLIENT;
    }
    case WM_KEYDOWN:
      if (wparam == VK_ESCAPE) PostMessage(w, WM_CLOSE, 0, 0);
      return 0;
    case WM_DESTROY:
      StopFrameThread(1000);
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProc(w, message, wparam, lparam);
  }
}

}  // namespace

int main() {
  if (!HasDisplay()) {
    std::puts("morvane: no display to show the window on (DISPLAY is unset or cannot be opened).");
    return 0;
  }
  DrawPattern();
  WindowParams params;
  params.clientWidth = kWidth;
  params.clientHeight = kHeight;
  params.style = kStyleNoCaption | kStyleNoSizing;
  params.title = "Morvane";
  params.proc = &Proc;
  window = CreateWindow(params);
  if (window == nullptr) {
    MessageBox("Could not create the window.", "Morvane");
    return 2;
  }
  SetWindowRoundRegion(window, {240, 0, kWidth, kHeight}, 30, 30);
  Size screen = GetScreenSize();
  MoveWindow(window, (screen.cx - kWidth) / 2, (screen.cy - kHeight) / 2);
  ShowWindow(window, Show::Normal);
  StartFrameThread({&AnimateSquare, nullptr});
  Msg msg;
  while (GetMessage(msg)) DispatchMessage(msg);
  return static_cast<int>(msg.wparam);
}
