#pragma once
// The main thread's sleep on X11 (Wake.cpp): poll() on the display connection and an eventfd
// that posts from other threads write. Elsewhere (Wayland, before the first window) the main
// thread waits in SDL.

struct SDL_Window;

namespace plat::sdl {

// -1 when the system has no eventfd.
int OpenWakeFd();
void SignalWake(int wakeFd);
// The X connection's descriptor behind `window`; -1 when the window is not on X11.
int DisplayFd(SDL_Window* window);
// Returns once the display has data, the eventfd was signalled (and is drained again) or the
// time is up. The caller must have read every event Xlib had already taken in: poll() sees
// only what is still in the socket.
void WaitForInput(int displayFd, int wakeFd, int timeoutMs);

}  // namespace plat::sdl
