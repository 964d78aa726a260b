#pragma once
// Helpers for the window tests: a drawable box that paints one colour and logs its draws, and a
// fixture that gives every test a fresh headless platform and closes what a test left open.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/EngineGlobals.h"
#include "engine/Ograph.h"
#include "engine/Owindow.h"
#include "engine/platform/headless/Headless.h"
#include "support/EngineReset.h"

// A solid box: reports its area when shown, hidden or moved by a whole pixel, like a bitmap.
class TestBox : public OGraph {
 public:
  struct DrawCall {
    TestBox* box;
    Area area;
  };
  static std::vector<DrawCall>& Log() {
    static std::vector<DrawCall> log;
    return log;
  }

  TestBox(double x, double y, double w, double h, uint32_t bgr, double z = 0) : Colour(bgr) {
    Size = {w, h, 0};
    OGraph::MoveTo(x, y, z);
  }

  bool MoveTo(double x, double y, double z) override {
    const bool jumps = EngineRound(x) != EngineRound(Offset.X) ||
                       EngineRound(y) != EngineRound(Offset.Y) ||
                       EngineRound(z) != EngineRound(Offset.Z);
    const bool redraw = Visible && jumps;
    if (redraw) SetVisible(false);
    OGraph::MoveTo(x, y, z);
    if (redraw) SetVisible(true);
    return true;
  }

  void SetVisible(bool visible) override {
    if (visible == Visible) return;
    if (visible) Visible = true;
    InvalidateArea(this, !visible, OwnArea());
    if (!visible) Visible = false;
  }

  void Draw(const Area& area) override {
    if (!Visible || Window == nullptr) return;
    Area clipped = area;
    ClipArea(clipped);
    if (clipped.IsEmpty()) return;
    Log().push_back({this, clipped});
    const plat::Rect r =
        Window->ToBufferRect({static_cast<int>(clipped.left), static_cast<int>(clipped.top),
                              static_cast<int>(clipped.right), static_cast<int>(clipped.bottom)});
    plat::FrameBuffer& buffer = Window->DrawBuffer();
    for (int y = std::max(r.top, 0); y < std::min(r.bottom, buffer.height); ++y) {
      for (int x = std::max(r.left, 0); x < std::min(r.right, buffer.width); ++x) {
        uint8_t* p = buffer.Pixel(x, y);
        p[0] = static_cast<uint8_t>(Colour >> 16);
        p[1] = static_cast<uint8_t>(Colour >> 8);
        p[2] = static_cast<uint8_t>(Colour);
      }
    }
  }

  uint32_t Colour;
};

// The colour of a buffer pixel as 0x00BBGGRR.
inline uint32_t PixelAt(const plat::FrameBuffer& buffer, int x, int y) {
  const uint8_t* p = buffer.Pixel(x, y);
  return (static_cast<uint32_t>(p[0]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[2];
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::FreshEngine();
    testsupport::SetNextWindow(200, 100, 0x00FFCCCC);
    TestBox::Log().clear();
  }

  void TearDown() override { testsupport::CloseAllWindows(); }

  // A window opened on the headless screen, with no records left from opening it.
  OWindow* OpenWindow(OWindow* owner = nullptr) {
    auto* window = new OWindow(owner);
    EXPECT_FALSE(window->Failed);
    window->Open();
    headless::ClearPresentations();
    TestBox::Log().clear();
    return window;
  }
};
