#pragma once
// Gamepads through SDL's game controller API. Main thread only.

#include <SDL.h>

namespace plat::sdl {

// Starts SDL's game controller subsystem; without it the program simply sees no pads.
void StartPads();
// True for the events this unit turns into keys (pads added, removed, buttons, axes).
bool IsPadEvent(const SDL_Event& event);
void PadEvent(const SDL_Event& event);
// Delivers the repeats of a held direction that fell due.
void PadRepeats();
// How long the main thread may sleep, at most `timeoutMs`: SDL reads pads only while it pumps
// its events, so an open pad shortens the sleep, and so does a repeat coming due.
int PadWaitMs(int timeoutMs);

}  // namespace plat::sdl
