#pragma once
// A fixture for the graphics tests: a fresh headless platform and one open window per test,
// with helpers to scale it, redraw it and read its pixels.

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/EngineGlobals.h"
#include "engine/Owindow.h"
#include "engine/platform/headless/Headless.h"
#include "support/EngineReset.h"

class GraphicsWindowTest : public ::testing::Test {
 protected:
  static constexpr uint32_t kBackground = 0x00204060;  // 0x00BBGGRR

  void SetUp() override {
    testsupport::FreshEngine();
    testsupport::SetNextWindow(logicalWidth, logicalHeight, kBackground);
    window = new OWindow();
    ASSERT_FALSE(window->Failed);
    window->Open();
  }

  void TearDown() override { testsupport::CloseAllWindows(); }

  // Shows the window at another client size; drawing then goes to the scaled buffer.
  void ScaleWindow(int clientWidth, int clientHeight) {
    window->ResizeClient(clientWidth, clientHeight);
    headless::DrainMessages();
    ASSERT_EQ(window->ClientWidth, clientWidth);
    ASSERT_TRUE(window->ScaledMode() || clientWidth == NextWidth);
  }

  void RedrawAll() { window->Redraw(true); }

  // The pixel at (x, y) of the buffer in use, as 0x00RRGGBB.
  uint32_t PixelAt(int x, int y) {
    const uint8_t* p = window->DrawBuffer().Pixel(x, y);
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16);
  }

  // The background as 0x00RRGGBB, the way pixels are read back.
  static constexpr uint32_t BackgroundRgb() {
    return ((kBackground & 0xFF) << 16) | (kBackground & 0xFF00) | ((kBackground >> 16) & 0xFF);
  }

  int logicalWidth = 80;
  int logicalHeight = 60;
  OWindow* window = nullptr;
};
