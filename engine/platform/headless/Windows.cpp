// Windows of the headless backend: records with a position, a client size, a region and a
// "screen" picture, and the focus, capture and z-order the system would keep.
#include <algorithm>

#include "engine/platform/common/Rects.h"
#include "engine/platform/common/WindowList.h"
#include "engine/platform/headless/State.h"

namespace plat {
using headless::detail::Live;
using headless::detail::S;

// Grows the client rectangle outward by the style's frame insets, turning it into the outer
// rectangle; for example, insets of 3, 25, 3, 3 turn {0, 0, 100, 50} into {-3, -25, 103, 53}. It
// cannot fail, so it always returns true.
bool AdjustWindowRect(Rect& client, int32_t style) {
  Rect insets = headless::detail::Insets(style);
  client.left -= insets.left;
  client.top -= insets.top;
  client.right += insets.right;
  client.bottom += insets.bottom;
  return true;
}

// The record is filled before the lock is taken. A positive windowsBeforeFailure counts down, so a
// value of 2 lets two more creations succeed and then every later one returns null. The owner
// passes through Live, so an unknown or destroyed owner becomes null. The new window joins the
// back of the front-first z-order.
HWND CreateWindow(const WindowParams& params) {
  auto window = std::make_unique<NativeWindow>();
  window->style = params.style;
  window->background = params.background;
  window->title = params.title;
  window->proc = params.proc;
  std::lock_guard lock(S().mutex);
  if (S().windowsBeforeFailure == 0) return nullptr;
  if (S().windowsBeforeFailure > 0) --S().windowsBeforeFailure;
  window->owner = Live(params.owner);
  headless::detail::SetClientSizeLocked(*window, params.clientWidth, params.clientHeight);
  HWND handle = window.get();
  S().windows.push_back(std::move(window));
  S().zOrder.push_back(handle);
  return handle;
}

// When DestroyOwnedAndNotify returns false, nothing else is done. Otherwise the z-order entry and
// the record are dropped afterwards, under a lock of their own.
void DestroyWindow(HWND window) {
  if (!common::DestroyOwnedAndNotify(S(), window)) return;
  std::lock_guard lock(S().mutex);
  std::erase(S().zOrder, window);
  common::ForgetLocked(S(), window);
}

Rect GetWindowRect(HWND window) {
  std::lock_guard lock(S().mutex);
  NativeWindow* w = Live(window);
  return w ? w->outer : Rect{};
}

// hasRegion is what RecordFirstShowLocked and RegionOf test before they read the region.
void SetWindowRoundRegion(HWND window, Rect r, int cw, int ch) {
  std::lock_guard lock(S().mutex);
  if (NativeWindow* w = Live(window)) {
    w->region = common::RoundRegion(r, cw, ch);
    w->hasRegion = true;
  }
}

// Only the outer corner moves; the width, height and client size are kept. For example, {10, 10,
// 110, 60} moved to 0, 0 becomes {0, 0, 100, 50}.
void MoveWindow(HWND window, int x, int y) {
  std::lock_guard lock(S().mutex);
  if (NativeWindow* w = Live(window)) {
    w->outer = {x, y, x + w->outer.Width(), y + w->outer.Height()};
  }
}

void ResizeClient(HWND window, int width, int height) {
  {
    std::lock_guard lock(S().mutex);
    NativeWindow* w = Live(window);
    if (w == nullptr) return;
    // The size is read back after it is set, so WM_SIZE reports what the record kept. The message
    // is sent only after the lock is released.
    headless::detail::SetClientSizeLocked(*w, width, height);
    width = w->clientWidth;
    height = w->clientHeight;
  }
  SendMessage(window, WM_SIZE, SIZE_RESTORED, MakeLParam(width, height));
}

void ShowWindow(HWND window, Show how) {
  common::ShownBefore before;
  {
    std::lock_guard lock(S().mutex);
    NativeWindow* w = Live(window);
    if (w == nullptr) return;
    // The state before the show is captured under the lock, and AfterShow runs without the lock.
    // Only a non-hide show can record the first show, so hiding a window that was never shown
    // records nothing. Any `how` other than Minimized clears minimized.
    before = common::BeforeShowLocked(*w, w->visible);
    if (how != Show::Hide && !w->everShown) headless::detail::RecordFirstShowLocked(*w);
    w->visible = how != Show::Hide;
    w->minimized = how == Show::Minimized;
  }
  common::AfterShow(window, how, before);
}

namespace {

// Moves the handle to the front of the front-first z-order, adding it if it was absent.
void RaiseLocked(HWND window) {
  auto& z = S().zOrder;
  std::erase(z, window);
  z.insert(z.begin(), window);
}

}  // namespace

void SetActiveWindow(HWND window) {
  common::Activate(window, RaiseLocked);
}

void PlaceBehind(HWND window, HWND front) {
  std::lock_guard lock(S().mutex);
  // A dead handle on either side, or a window placed behind itself, leaves the order unchanged.
  if (Live(window) == nullptr || Live(front) == nullptr || window == front) return;
  auto& z = S().zOrder;
  std::erase(z, window);
  // The window is inserted right after `front`, which puts it just behind that window.
  z.insert(std::find(z.begin(), z.end(), front) + 1, window);
}

// The third argument is ignored. The result is false only for a handle that is not live.
bool SetWindowTitle(HWND window, const std::string& title, uint32_t) {
  std::lock_guard lock(S().mutex);
  NativeWindow* w = Live(window);
  if (w) w->title = title;
  return w != nullptr;
}

bool HasDisplay() {
  return false;
}

Size GetScreenSize() {
  std::lock_guard lock(S().mutex);
  return S().screenSize;
}

Rect GetWorkArea(HWND) {
  std::lock_guard lock(S().mutex);
  return S().workArea.value_or(Rect{0, 0, S().screenSize.cx, S().screenSize.cy});
}

// Read as the desktop backend reads it, and kept so that a test can see what a window got.
bool SetProgramIcon(HWND window) {
  // The icons are read before the lock is taken. When no icons are found, the window keeps the
  // ones it had.
  std::vector<common::IconImage> icons = common::ReadProgramIcons(ExecutableFolder());
  std::lock_guard lock(S().mutex);
  NativeWindow* w = Live(window);
  if (w == nullptr || icons.empty()) return false;
  w->icons = std::move(icons);
  return true;
}

int RefreshRate(HWND /*window*/) {
  std::lock_guard lock(S().mutex);
  return S().refreshRate;
}

}  // namespace plat

namespace headless {
using detail::Live;
using detail::S;

namespace detail {

void RecordFirstShowLocked(plat::NativeWindow& w) {
  w.everShown = true;
  w.firstShow.regionSet = w.hasRegion;
  // If the mask's size does not match the client size, it is reset to zeros, and then every pixel
  // inside the region counts as unpresented. For example, with a 4×3 client, no region and
  // presents that reached the top two rows, 8 pixels are marked and unpresentedPixels is 4. The
  // mask is freed afterwards because it is only read at the first show.
  const size_t size = static_cast<size_t>(w.clientWidth) * static_cast<size_t>(w.clientHeight);
  if (w.presentedBeforeShow.size() != size) w.presentedBeforeShow.assign(size, 0);
  int unpresented = 0;
  for (int y = 0; y < w.clientHeight; ++y) {
    for (int x = 0; x < w.clientWidth; ++x) {
      const bool seen = !w.hasRegion || w.region.Contains(x, y);
      unpresented += seen && w.presentedBeforeShow[static_cast<size_t>(y) * w.clientWidth + x] == 0;
    }
  }
  w.firstShow.unpresentedPixels = unpresented;
  w.presentedBeforeShow = {};
}

}  // namespace detail

bool FirstShowOf(plat::HWND window, FirstShowRecord& out) {
  std::lock_guard lock(S().mutex);
  plat::NativeWindow* w = Live(window);
  // Returns false for a dead handle and for a window that has not yet been shown.
  if (w == nullptr || !w->everShown) return false;
  out = w->firstShow;
  return true;
}

bool RegionOf(plat::HWND window, RegionRecord& out) {
  std::lock_guard lock(S().mutex);
  plat::NativeWindow* w = Live(window);
  if (w == nullptr || !w->hasRegion) return false;
  out = {w->region.Bounds(), w->region.CornerWidth(), w->region.CornerHeight()};
  return true;
}

std::vector<plat::HWND> Windows() {
  std::lock_guard lock(S().mutex);
  std::vector<plat::HWND> all;
  // The handles come in creation order, from `windows` only.
  for (auto& w : S().windows) all.push_back(w.get());
  return all;
}

std::vector<plat::HWND> ZOrder() {
  std::lock_guard lock(S().mutex);
  return S().zOrder;
}

void SetScreenSize(int w, int h) {
  std::lock_guard lock(S().mutex);
  S().screenSize = {w, h};
  // Setting the screen size drops any work area that was set, so GetWorkArea falls back to the
  // whole new screen.
  S().workArea.reset();
}

void SetWorkArea(plat::Rect area) {
  std::lock_guard lock(S().mutex);
  S().workArea = area;
}

std::vector<plat::common::IconImage> IconOf(plat::HWND window) {
  std::lock_guard lock(S().mutex);
  plat::NativeWindow* w = Live(window);
  return w != nullptr ? w->icons : std::vector<plat::common::IconImage>{};
}

void SetRefreshRate(int rate) {
  std::lock_guard lock(S().mutex);
  S().refreshRate = rate;
}

}  // namespace headless
