// Presentation onto each window's "screen" picture, recorded for tests.
#include "engine/platform/common/Png.h"
#include "engine/platform/common/Rects.h"
#include "engine/platform/headless/State.h"

namespace plat {
using headless::detail::Live;
using headless::detail::S;

namespace {

// Notes the pixels of r as presented while the window has not been shown yet.
void MarkPresentedLocked(NativeWindow& w, const Rect& r) {
  // Nothing is noted once the window has been shown. The mask is cleared and resized whenever the
  // client size changes, so earlier marks are lost after a resize. Each row is clientWidth entries
  // long.
  if (w.everShown) return;
  const size_t size = static_cast<size_t>(w.clientWidth) * static_cast<size_t>(w.clientHeight);
  if (w.presentedBeforeShow.size() != size) w.presentedBeforeShow.assign(size, 0);
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      w.presentedBeforeShow[static_cast<size_t>(y) * w.clientWidth + x] = 1;
    }
  }
}

}  // namespace

void Present(HWND window, const FrameBuffer& buffer, Rect r) {
  std::lock_guard lock(S().mutex);
  NativeWindow* w = Live(window);
  if (w == nullptr) return;
  // The rect is clipped to both the buffer and the client area. If nothing is left, nothing is
  // copied or recorded.
  r = common::Intersect(r, {0, 0, buffer.width, buffer.height});
  r = common::Intersect(r, {0, 0, w->clientWidth, w->clientHeight});
  if (common::IsEmpty(r)) return;
  common::CopyRect(buffer, w->screen, r);
  MarkPresentedLocked(*w, r);
  // Each record holds the window, the clipped rect, false for not stretched, and the time.
  S().presentations.push_back({window, r, false, headless::detail::NowLocked(S())});
}

void PresentRects(HWND window, const FrameBuffer& buffer, const std::vector<Rect>& rects) {
  // Each rect is presented on its own, so each gets its own record, and empty ones drop out.
  for (const Rect& r : rects) Present(window, buffer, r);
}

// Every present is on the screen already.
void ShowPresents() {}

void PresentStretched(HWND window, const FrameBuffer& buffer) {
  std::lock_guard lock(S().mutex);
  NativeWindow* w = Live(window);
  // A stretched present always covers the whole client area and is recorded with true; a zero-size
  // screen takes none.
  if (w == nullptr || w->screen.Empty()) return;
  common::StretchNearest(buffer, w->screen);
  MarkPresentedLocked(*w, {0, 0, w->clientWidth, w->clientHeight});
  S().presentations.push_back(
      {window, {0, 0, w->clientWidth, w->clientHeight}, true, headless::detail::NowLocked(S())});
}

}  // namespace plat

namespace headless {
using detail::Live;
using detail::S;

std::vector<Presentation> Presentations() {
  std::lock_guard lock(S().mutex);
  return S().presentations;
}

void ClearPresentations() {
  std::lock_guard lock(S().mutex);
  S().presentations.clear();
}

const plat::FrameBuffer* ScreenOf(plat::HWND window) {
  std::lock_guard lock(S().mutex);
  plat::NativeWindow* w = Live(window);
  return w ? &w->screen : nullptr;
}

bool WritePng(const plat::FrameBuffer& buffer, const std::string& path) {
  return plat::common::WritePng(buffer, path);
}

bool ReadPng(const std::string& path, plat::FrameBuffer& out) {
  return plat::common::ReadPng(path, out);
}

}  // namespace headless
