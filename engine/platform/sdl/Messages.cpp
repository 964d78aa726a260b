// The message queue of the UI thread. Posts from any thread land in one queue and wake the main
// thread's SDL event wait with a user event; waiting for a message translates SDL's events.
#include <chrono>

#include "engine/platform/sdl/Pads.h"
#include "engine/platform/sdl/SdlState.h"
#include "engine/platform/sdl/Termination.h"

namespace plat {
using sdl::Live;
using sdl::S;

namespace {

bool Pop(Msg& out) {
  std::lock_guard lock(S().mutex);
  if (S().queue.empty()) return false;
  out = S().queue.front();
  S().queue.pop_front();
  return true;
}

}  // namespace

bool GetMessage(Msg& out) {
  bool video = sdl::EnsureVideo();
  for (;;) {
    if (sdl::TakeTermination()) {
      out = {nullptr, WM_QUIT, 0, 0};
      return false;
    }
    if (video) sdl::SendSurfaces();
    SDL_Event event;
    while (video && SDL_PollEvent(&event)) sdl::Translate(event);
    if (video) sdl::PadRepeats();
    if (Pop(out)) return out.message != WM_QUIT;
    if (video) {
      // What a message drew goes out before the wait, and the send may take events in.
      if (sdl::SurfacesUnsent()) continue;
      sdl::CloseSilentAudio();
      // The timeout only guards against a lost wake-up; posts wake the wait at once. The
      // loop above read everything Xlib had taken in, as the wait outside SDL needs.
      const int wait = sdl::PadWaitMs(100);
      if (!sdl::WaitOutsideSdl(wait) && SDL_WaitEventTimeout(&event, wait)) sdl::Translate(event);
    } else {
      // Bounded, so that a termination request is seen without a display's wake-up.
      std::unique_lock lock(S().mutex);
      S().queued.wait_for(lock, std::chrono::milliseconds(100), [] { return !S().queue.empty(); });
    }
  }
}

}  // namespace plat
