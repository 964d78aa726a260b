#pragma once
// A fresh headless backend per test and a window procedure that logs what it receives.

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/headless/Headless.h"

namespace platformtest {

struct Logged {
  plat::HWND window;
  plat::UINT message;
  plat::WPARAM wparam;
  plat::LPARAM lparam;
};

class HeadlessTest : public ::testing::Test {
 public:
  void SetUp() override {
    headless::Reset();
    log.clear();
    hitTestAnswer = plat::HTCLIENT;
  }
  void TearDown() override { headless::Reset(); }

  static plat::LRESULT Proc(plat::HWND w, plat::UINT m, plat::WPARAM wp, plat::LPARAM lp) {
    log.push_back({w, m, wp, lp});
    if (m == plat::WM_NCHITTEST) return hitTestAnswer;
    return plat::DefWindowProc(w, m, wp, lp);
  }

  static plat::HWND Make(int w = 800, int h = 600, int32_t style = 3, plat::HWND owner = nullptr) {
    plat::WindowParams params;
    params.clientWidth = w;
    params.clientHeight = h;
    params.style = style;
    params.owner = owner;
    params.proc = &Proc;
    params.background = 0x00302010;  // red 0x10, green 0x20, blue 0x30
    return plat::CreateWindow(params);
  }

  // The messages of one kind the log holds, in order.
  static std::vector<Logged> Of(plat::UINT message) {
    std::vector<Logged> found;
    for (const Logged& l : log) {
      if (l.message == message) found.push_back(l);
    }
    return found;
  }

  static inline std::vector<Logged> log;
  static inline plat::LRESULT hitTestAnswer = plat::HTCLIENT;
};

}  // namespace platformtest
