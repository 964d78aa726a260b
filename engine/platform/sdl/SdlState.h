#pragma once
// The state of the SDL backend. SDL's video, event, clipboard and message-box calls are made
// on the main (UI) thread only; other threads hand work over through the message queue and
// SDL_PushEvent. Everything here is guarded by `mutex`, which is never held while a window
// procedure runs.

#include <SDL.h>

#include <array>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/common/WindowBook.h"

namespace plat {

struct NativeWindow : common::WindowRecord {
  SDL_Window* sdl = nullptr;
  uint32_t id = 0;
  int refreshRate = 0;  // of its display when it was created; 0 when the display gives none
  // Main thread: rectangles written into the window surface and not yet sent to the screen.
  std::vector<SDL_Rect> unsent;
};

}  // namespace plat

namespace plat::sdl {

// A rectangle copied out of a frame buffer for the main thread to show: the rows as they lie in
// the buffer (bottom row first), `pitch` bytes each.
struct PendingRect {
  HWND window = nullptr;
  Rect rect;
  int pitch = 0;
  std::vector<uint8_t> bytes;
};

struct Drag {
  HWND window = nullptr;
  Point grab;  // client position where the window was taken
};

struct State : common::WindowState {
  std::thread::id mainThread;
  bool videoTried = false;
  bool videoReady = false;
  uint32_t wakeEvent = 0;  // SDL user event types; wparam of the event says which
  std::atomic<bool> wakePending{false};
  std::atomic<bool> presentPending{false};
  int wakeFd = -1;     // written by posts from other threads (Wake.h)
  int displayFd = -1;  // the X connection, once a window shows it is on X11

  std::vector<std::unique_ptr<NativeWindow>> windows;
  std::vector<std::unique_ptr<NativeWindow>> destroyed;  // kept so handles are never reused
  Drag drag;
  std::vector<PendingRect> presents;
  std::array<std::atomic<bool>, kVirtualKeyCount> keys{};
};

// Event codes carried in the user event's `code`.
constexpr int kWake = 1;
constexpr int kPresent = 2;
constexpr int kTitle = 3;

State& S();
// Starts SDL's video on the first call (which makes the calling thread the main thread).
// False when there is no display.
bool EnsureVideo();
// True for the drivers of a real display; SDL's offscreen and dummy drivers show nothing.
bool IsDisplayDriver(const char* driver);
bool OnMainThread();
NativeWindow* Live(HWND window);  // under the lock
HWND FindById(uint32_t id);       // under the lock
void PushUserEvent(int code);
// Main thread: sleeps until input, a post or the timeout. False when it cannot (not on X11, no
// window yet): the caller then waits in SDL.
bool WaitOutsideSdl(int timeoutMs);
// Main thread: shows what other threads presented.
void FlushPresents();
// Main thread: sends what was written into the window surfaces to the screen, one call for each
// window. Each call waits for the X server, so the rectangles of a redraw, or of all the
// messages handled since the last wait, go together.
void SendSurfaces();
bool SurfacesUnsent();
// Main thread: the window surface rectangle, converted from bottom-up BGR rows.
void Blit(NativeWindow& w, const Rect& r, const uint8_t* bottomRow, int pitch);
void ApplyRegion(NativeWindow& w);
// Main thread: turns one SDL event into messages (some sent at once, most queued).
void Translate(const SDL_Event& event);
// Main thread, between messages: closes the audio device once it has been silent for a second,
// so that its thread stops; the next sound opens it again.
void CloseSilentAudio();
bool AudioDeviceOpen();

}  // namespace plat::sdl
