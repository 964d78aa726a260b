#pragma once
// A window of the Win32 backend whose procedure records what reaches it, for the backend's tests
// under Windows (or wine).
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/win32/Win32State.h"

namespace win32test {

struct Seen {
  plat::HWND window;
  plat::UINT message;
  plat::WPARAM wparam;
  plat::LPARAM lparam;
};

inline std::vector<Seen>& Record() {
  static std::vector<Seen> seen;
  return seen;
}

inline plat::LRESULT Recording(plat::HWND w, plat::UINT m, plat::WPARAM wp, plat::LPARAM lp) {
  Record().push_back({w, m, wp, lp});
  return plat::DefWindowProc(w, m, wp, lp);
}

inline bool Saw(plat::HWND w, plat::UINT m) {
  for (const Seen& s : Record()) {
    if (s.window == w && s.message == m) return true;
  }
  return false;
}

// Dispatches what is queued now, without waiting for more.
inline void Pump() {
  MSG m;
  while (::PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&m);
    ::DispatchMessageA(&m);
  }
}

class Win32Window : public ::testing::Test {
 protected:
  plat::HWND Make(int w, int h, int32_t style = plat::kStyleNoCaption | plat::kStyleNoSizing,
                  plat::HWND owner = nullptr) {
    plat::WindowParams p;
    p.clientWidth = w;
    p.clientHeight = h;
    p.style = style;
    p.owner = owner;
    p.background = 0x00402010;
    p.title = "test";
    p.proc = Recording;
    plat::HWND made = plat::CreateWindow(p);
    if (made != nullptr) made_.push_back(made);
    return made;
  }
  void SetUp() override { Record().clear(); }
  void TearDown() override {
    for (auto it = made_.rbegin(); it != made_.rend(); ++it) plat::DestroyWindow(*it);
    Pump();
  }
  std::vector<plat::HWND> made_;
};

}  // namespace win32test
