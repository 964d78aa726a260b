#pragma once
// SDL's virtual joystick described as a game controller with every button and axis, for the
// tests that play with a pad on the real SDL backend.

#include <SDL.h>

namespace testsupport {

// The device index of a newly attached virtual pad; negative when SDL refused it.
inline int AttachVirtualPad() {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Morvane test pad";
  return SDL_JoystickAttachVirtualEx(&desc);
}

}  // namespace testsupport
