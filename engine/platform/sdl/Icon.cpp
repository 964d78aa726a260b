// The program's icon on an SDL window. SDL gives an X11 window one icon picture, so the large
// one goes; the desktop scales it for title bars.
#include "engine/platform/common/ProgramIcon.h"
#include "engine/platform/sdl/SdlState.h"

namespace plat {

bool SetProgramIcon(HWND window) {
  const std::vector<common::IconImage> icons = common::ReadProgramIcons(ExecutableFolder());
  if (icons.empty()) return false;
  common::IconImage large = icons.front();
  std::lock_guard lock(sdl::S().mutex);
  NativeWindow* w = sdl::Live(window);
  if (w == nullptr) return false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      large.rgba.data(), large.size, large.size, 32, large.size * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return false;
  SDL_SetWindowIcon(w->sdl, surface);  // SDL copies the pixels
  SDL_FreeSurface(surface);
  return true;
}

}  // namespace plat
