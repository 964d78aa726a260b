// The program's icon, read as the desktop backend reads it and kept with the window so that a
// test can see which picture every window was given.
#include "engine/platform/headless/State.h"

namespace plat {

bool SetProgramIcon(HWND window) {
  std::vector<common::IconImage> icons = common::ReadProgramIcons(ExecutableFolder());
  std::lock_guard lock(headless::detail::S().mutex);
  NativeWindow* w = headless::detail::Live(window);
  if (w == nullptr || icons.empty()) return false;
  w->icons = std::move(icons);
  return true;
}

}  // namespace plat

namespace headless {

std::vector<plat::common::IconImage> IconOf(plat::HWND window) {
  std::lock_guard lock(detail::S().mutex);
  plat::NativeWindow* w = detail::Live(window);
  return w != nullptr ? w->icons : std::vector<plat::common::IconImage>{};
}

}  // namespace headless
