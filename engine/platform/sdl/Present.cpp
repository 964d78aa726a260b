// Presentation through the window surface, without a renderer: each rectangle is converted from
// the bottom-up BGR frame buffer straight into the surface (a negative pitch walks the rows
// upward) and shown with SDL_UpdateWindowSurfaceRects. Only the main thread touches SDL; a
// present from the frame thread copies its rectangle out and asks the main thread to show it.
#include <algorithm>
#include <cstring>

#include "engine/platform/common/Rects.h"
#include "engine/platform/sdl/SdlState.h"

namespace plat {
namespace sdl {

void Blit(NativeWindow& w, const Rect& r, const uint8_t* bottomRow, int pitch) {
  SDL_Surface* surface = SDL_GetWindowSurface(w.sdl);
  if (surface == nullptr) return;
  Rect visible = common::Intersect(r, {0, 0, surface->w, surface->h});
  if (common::IsEmpty(visible)) return;
  // The top row of the visible part lies (visible.top - r.top) rows above the top of r, which
  // in a bottom-up block is the last row.
  const uint8_t* top = bottomRow + static_cast<ptrdiff_t>(r.Height() - 1) * pitch -
                       static_cast<ptrdiff_t>(visible.top - r.top) * pitch +
                       (visible.left - r.left) * 3;
  auto* dst = static_cast<uint8_t*>(surface->pixels) +
              static_cast<ptrdiff_t>(visible.top) * surface->pitch +
              visible.left * surface->format->BytesPerPixel;
  SDL_ConvertPixels(visible.Width(), visible.Height(), SDL_PIXELFORMAT_BGR24, top, -pitch,
                    surface->format->format, dst, surface->pitch);
}

void FlushPresents() {
  S().presentPending = false;
  {
    std::lock_guard lock(S().mutex);
    std::vector<PendingRect> presents;
    presents.swap(S().presents);
    for (const PendingRect& p : presents) {
      NativeWindow* w = Live(p.window);
      if (w == nullptr) continue;
      Blit(*w, p.rect, p.bytes.data(), p.pitch);
      w->unsent.push_back({p.rect.left, p.rect.top, p.rect.Width(), p.rect.Height()});
    }
  }
  SendSurfaces();
}

void SendSurfaces() {
  std::lock_guard lock(S().mutex);
  for (auto& w : S().windows) {
    if (w->unsent.empty()) continue;
    SDL_UpdateWindowSurfaceRects(w->sdl, w->unsent.data(), static_cast<int>(w->unsent.size()));
    w->unsent.clear();
  }
}

bool SurfacesUnsent() {
  std::lock_guard lock(S().mutex);
  return std::ranges::any_of(S().windows, [](const auto& w) { return !w->unsent.empty(); });
}

}  // namespace sdl

namespace {

// Under the lock. Shown at once on the main thread, else copied out for it; true when copied.
bool PresentLocked(HWND window, NativeWindow& w, bool main, const FrameBuffer& buffer, Rect r) {
  r = common::Intersect(r, {0, 0, buffer.width, buffer.height});
  r = common::Intersect(r, {0, 0, w.clientWidth, w.clientHeight});
  if (common::IsEmpty(r)) return false;
  const uint8_t* bottomRow = buffer.Row(r.bottom - 1) + r.left * 3;
  if (main) {
    // Sent with the other rectangles of this redraw before the main thread waits again.
    sdl::Blit(w, r, bottomRow, buffer.stride);
    w.unsent.push_back({r.left, r.top, r.Width(), r.Height()});
    return false;
  }
  sdl::PendingRect pending{window, r, r.Width() * 3, {}};
  pending.bytes.resize(static_cast<size_t>(pending.pitch) * r.Height());
  for (int row = 0; row < r.Height(); ++row) {
    std::memcpy(pending.bytes.data() + static_cast<size_t>(row) * pending.pitch,
                bottomRow + static_cast<ptrdiff_t>(row) * buffer.stride,
                static_cast<size_t>(pending.pitch));
  }
  sdl::S().presents.push_back(std::move(pending));
  return true;
}

}  // namespace

void Present(HWND window, const FrameBuffer& buffer, Rect r) {
  PresentRects(window, buffer, {r});
}

void PresentRects(HWND window, const FrameBuffer& buffer, const std::vector<Rect>& rects) {
  const bool main = sdl::OnMainThread();
  std::lock_guard lock(sdl::S().mutex);
  NativeWindow* w = sdl::Live(window);
  if (w == nullptr) return;
  bool copied = false;
  for (const Rect& r : rects) copied = PresentLocked(window, *w, main, buffer, r) || copied;
  if (copied && !sdl::S().presentPending.exchange(true)) sdl::PushUserEvent(sdl::kPresent);
}

void ShowPresents() {
  if (sdl::OnMainThread()) sdl::SendSurfaces();
}

void PresentStretched(HWND window, const FrameBuffer& buffer) {
  Rect client = GetClientRect(window);
  FrameBuffer stretched;
  stretched.Create(client.Width(), client.Height());
  common::StretchNearest(buffer, stretched);
  Present(window, stretched, client);
}

}  // namespace plat
