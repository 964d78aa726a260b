/*
 * Holds the backend's one shared state, a function-local static reached through S(), which every
 * file locks through its mutex before using. Live turns a handle into a window by searching the
 * owned windows, so a destroyed or unknown handle gives null. Insets derives frame sizes from a
 * style, and ClientOrigin and SetClientSizeLocked place the client area and outer rect from them.
 * Time is either the virtual counter or real steady-clock time offset from the start value. Reset
 * stops any loop and the frame thread before it clears the state.
 */
#include "engine/platform/headless/State.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/platform/common/Rects.h"

namespace headless {
namespace detail {

State& S() {
  static State state;
  return state;
}

plat::common::FrameThread& RealThread() {
  static plat::common::FrameThread thread;
  return thread;
}

// A linear search that compares by pointer value, so a handle is valid only while its window is
// owned here.
plat::NativeWindow* Live(plat::HWND window) {
  if (window == nullptr) return nullptr;
  for (auto& w : S().windows) {
    if (w.get() == window) return w.get();
  }
  return nullptr;
}

std::chrono::steady_clock::time_point MillisecondStart() {
  return std::chrono::floor<std::chrono::milliseconds>(std::chrono::steady_clock::now());
}

uint32_t NowLocked(State& s) {
  if (!s.realTime) return s.now;
  auto elapsed = std::chrono::steady_clock::now() - s.realStart;
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
  // Real time is the start value plus the milliseconds elapsed, wrapping as a uint32_t. Virtual
  // time moves only when it is advanced.
  return s.realStartMs + static_cast<uint32_t>(ms);
}

plat::Rect Insets(int32_t style) {
  // Example: sizing with a caption gives 4 on each side and 23 on top. A thin frame without a
  // caption gives 3 all round. No caption, no sizing and no thin frame give 0.
  bool caption = (style & plat::kStyleNoCaption) == 0;
  bool sizing = (style & plat::kStyleNoSizing) == 0;
  int frame = 0;
  if (sizing) {
    frame = 4;
  } else if (style & plat::kStyleThinFrame) {
    frame = caption ? 1 : 3;
  } else if (caption) {
    frame = 1;  // a caption always comes with a border
  }
  int top = frame + (caption ? 19 : 0);
  return {frame, top, frame, frame};
}

plat::Point ClientOrigin(const plat::NativeWindow& w) {
  plat::Rect insets = Insets(w.style);
  return {w.outer.left + insets.left, w.outer.top + insets.top};
}

void QueueLocked(State& s, const plat::Msg& msg) {
  s.queue.push_back(msg);
  s.queued.notify_all();
}

void SetClientSizeLocked(plat::NativeWindow& w, int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  plat::Rect insets = Insets(w.style);
  w.outer.right = w.outer.left + insets.left + width + insets.right;
  w.outer.bottom = w.outer.top + insets.top + height + insets.bottom;
  w.clientWidth = width;
  w.clientHeight = height;
  // The new screen starts filled with the background, and the old screen is then copied onto it
  // over the new client rect.
  plat::FrameBuffer screen;
  screen.Create(width, height);
  plat::common::Fill(screen, {0, 0, width, height}, w.background);
  plat::common::CopyRect(w.screen, screen, {0, 0, width, height});
  w.screen = std::move(screen);
}

// A virtual loop is ended the way StopFrameThread ends it; a real thread must already have
// ended, because the state it uses is about to go.
void StopAnyLoop() {
  std::optional<VirtualLoop> loop;
  {
    std::lock_guard lock(S().mutex);
    loop.swap(S().loop);
  }
  if (loop && loop->loop.exit) loop->loop.exit();
  // Aborts if the real frame thread does not stop within the limit, since the state it uses is
  // cleared next.
  if (!RealThread().Stop(1000)) {
    std::fprintf(stderr, "headless::Reset: the frame thread did not end\n");
    std::abort();
  }
}

}  // namespace detail

void Reset(uint32_t startMs) {
  using namespace detail;
  // Runs before the lock is taken here, because StopAnyLoop locks the mutex itself.
  StopAnyLoop();
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.now = startMs;
  // Flooring to a whole millisecond makes real time start at startMs.
  s.realStart = MillisecondStart();
  s.realStartMs = startMs;
  s.windows.clear();
  s.destroyed.clear();
  s.zOrder.clear();
  s.active = s.capture = nullptr;
  s.queue.clear();
  s.quitCode = -1;
  s.idleQuit = false;
  s.refuseStop = false;
  s.frameThreadStops.clear();
  s.terminationHandler = nullptr;
  s.terminationAsked = false;
  s.soundClosings = 0;
  s.keys.fill(false);
  s.cursor = {};
  s.drag = {};
  s.pads = {};
  s.presentations.clear();
  s.sounds.clear();
  s.soundGate.Reset();
  s.urls.clear();
  s.messageBoxes.clear();
  s.clipboard.clear();
  s.clipboardRefused = false;
  s.screenSize = {1280, 1024};
  s.workArea.reset();
  s.refreshRate = -1;
  s.executablePath.clear();
  s.windowsBeforeFailure = -1;
  s.date.reset();
}

}  // namespace headless

namespace plat::common {

WindowState& Shared() {
  return headless::detail::S();
}

WindowRecord* LiveRecord(HWND window) {
  return headless::detail::Live(window);
}

void QueueLocked(const Msg& msg) {
  headless::detail::QueueLocked(headless::detail::S(), msg);
}

}  // namespace plat::common
