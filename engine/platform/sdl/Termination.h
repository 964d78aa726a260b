#pragma once
// The request to end the program (Termination.cpp): noted by a signal handler or an SDL_QUIT
// event, taken on the UI thread in its wait for messages.

#include <functional>

namespace plat::sdl {

// The eventfd that wakes the UI thread's wait; the signal handler writes it.
void SetTerminationWakeFd(int fd);
// Notes a request from the UI thread itself (SDL_QUIT).
void RequestTermination();
// UI thread: when a request waits, runs the program's handler and returns true; the message
// loop then ends.
bool TakeTermination();

}  // namespace plat::sdl
