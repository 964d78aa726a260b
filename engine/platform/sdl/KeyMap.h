#pragma once
// SDL keys as the Windows virtual-key codes the engine and the key bindings use.

#include <SDL.h>

namespace plat::sdl {

// The virtual-key code of a key, or 0 for a key the game has no code for.
int VirtualKeyOf(SDL_Keycode key);
// The side-specific code of a modifier (VK_LSHIFT for the left Shift ...), or 0.
int SidedVirtualKeyOf(SDL_Keycode key);
// The character a key sends besides its text (Enter, Backspace, Tab, Escape), or 0.
char ControlCharOf(SDL_Keycode key);

}  // namespace plat::sdl
