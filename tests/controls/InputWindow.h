#pragma once
// A fixture for the control tests that drive a window as the system would: mouse and keys go
// through the headless platform's queue, so live key states are what a user would hold.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "NotifyWindow.h"
#include "engine/EngineGlobals.h"
#include "engine/platform/headless/Headless.h"
#include "support/EngineReset.h"

class InputWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::FreshEngine();
    testsupport::SetNextWindow(width, height, background);
    window = new NotifyWindow;
    ASSERT_FALSE(window->Failed);
    window->Open();
    plat::SetActiveWindow(window->Handle);
  }
  void TearDown() override { testsupport::CloseAllWindows(); }

  void Move(int x, int y) {
    headless::MouseMove(window->Handle, x, y);
    headless::DrainMessages();
  }
  void Down(int x, int y) {
    headless::MouseDown(window->Handle, 1, x, y);
    headless::DrainMessages();
  }
  void Up(int x, int y) {
    headless::MouseUp(window->Handle, 1, x, y);
    headless::DrainMessages();
  }
  void Hold(int vk) {
    headless::PressKey(vk);
    headless::DrainMessages();
  }
  void Let(int vk) {
    headless::ReleaseKey(vk);
    headless::DrainMessages();
  }
  void Key(int vk) {
    Hold(vk);
    Let(vk);
  }
  long Count(uint16_t code) const {
    return std::count(window->Codes.begin(), window->Codes.end(), code);
  }

  int width = 300;
  int height = 200;
  uint32_t background = 0x00FFFFFF;
  NotifyWindow* window = nullptr;
};
