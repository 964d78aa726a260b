#pragma once
// The state of the SDL backend. SDL's video, event, clipboard and message-box calls are made
// on the main (UI) thread only; other threads hand work over through the message queue and
// SDL_PushEvent. Everything here is guarded by `mutex`, which is never held while a window
// procedure runs.

#include <SDL.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/common/RoundRegion.h"

namespace plat {

struct NativeWindow {
  SDL_Window* sdl = nullptr;
  uint32_t id = 0;
  WndProc proc = nullptr;
  void* userData = nullptr;
  HWND owner = nullptr;
  uint32_t background = 0;
  std::string title;
  int32_t style = 0;
  int width = 0, height = 0;  // client size, as last set or reported
  bool enabled = true;
  bool minimized = false;
  bool destroying = false;
  bool hasRegion = false;
  common::RoundRegion region;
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

struct State {
  std::mutex mutex;
  std::condition_variable queued;
  std::thread::id mainThread;
  bool videoTried = false;
  bool videoReady = false;
  uint32_t wakeEvent = 0;  // SDL user event types; wparam of the event says which
  std::atomic<bool> wakePending{false};
  std::atomic<bool> presentPending{false};

  std::vector<std::unique_ptr<NativeWindow>> windows;
  std::vector<std::unique_ptr<NativeWindow>> destroyed;  // kept so handles are never reused
  HWND active = nullptr;
  HWND capture = nullptr;
  Drag drag;
  std::deque<Msg> queue;
  std::vector<PendingRect> presents;
  std::array<std::atomic<bool>, kVirtualKeyCount> keys{};
  Point cursor;  // screen coordinates of the pointer as last reported
};

// Event codes carried in the user event's `code`.
constexpr int kWake = 1;
constexpr int kPresent = 2;
constexpr int kTitle = 3;

State& S();
// Starts SDL's video on the first call (which makes the calling thread the main thread).
// False when there is no display.
bool EnsureVideo();
bool OnMainThread();
NativeWindow* Live(HWND window);  // under the lock
HWND FindById(uint32_t id);       // under the lock
void PushUserEvent(int code);
void QueueLocked(const Msg& msg);
// Main thread: shows what other threads presented.
void FlushPresents();
// Main thread: the window surface rectangle, converted from bottom-up BGR rows.
void Blit(NativeWindow& w, const Rect& r, const uint8_t* bottomRow, int pitch);
void ApplyRegion(NativeWindow& w);
// Main thread: turns one SDL event into messages (some sent at once, most queued).
void Translate(const SDL_Event& event);

}  // namespace plat::sdl
