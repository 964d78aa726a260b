// A game controller under SDL: a virtual controller, attached while the program runs, reaches
// the active window as the gamepad keys, and its going away lets go of what it held.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/sdl/SdlState.h"
#include "support/VirtualPad.h"

namespace {

using namespace plat;

std::vector<Msg> padMessages;

LRESULT PadProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_KEYDOWN || m == WM_KEYUP) padMessages.push_back({w, m, wp, lp});
  return DefWindowProc(w, m, wp, lp);
}

// Runs the message loop until `done` holds or about two seconds have gone.
template <typename Done>
bool PumpFor(Done done) {
  for (int round = 0; round < 200 && !done(); ++round) {
    PostThreadMessage(WM_USER + 98, 0, 0);
    Msg msg;
    while (GetMessage(msg) && msg.message != WM_USER + 98) DispatchMessage(msg);
    SDL_Delay(10);
  }
  return done();
}

bool Got(UINT message, int vk) {
  for (const Msg& m : padMessages) {
    if (m.message == message && m.wparam == static_cast<WPARAM>(vk)) return true;
  }
  return false;
}

TEST(SdlPadsTest, AVirtualControllerPlugsInPressesAndPullsOut) {
  padMessages.clear();
  WindowParams params;
  params.clientWidth = 300;
  params.clientHeight = 200;
  params.proc = &PadProc;
  HWND window = CreateWindow(params);
  ASSERT_NE(window, nullptr) << "no X display";
  ShowWindow(window, Show::Normal);
  SetActiveWindow(window);
  PumpFor([] { return false; });

  const int index = testsupport::AttachVirtualPad();
  ASSERT_GE(index, 0) << SDL_GetError();
  ASSERT_TRUE(SDL_IsGameController(index)) << "the virtual pad is no game controller";
  SDL_Joystick* pad = SDL_JoystickOpen(index);
  ASSERT_NE(pad, nullptr);
  PumpFor([] { return false; });  // the backend opens the new controller

  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
  EXPECT_TRUE(PumpFor([] { return Got(WM_KEYDOWN, VK_GAMEPAD_A); }));
  EXPECT_NE(GetAsyncKeyState(VK_GAMEPAD_A) & 0x8000, 0);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0);
  EXPECT_TRUE(PumpFor([] { return Got(WM_KEYUP, VK_GAMEPAD_A); }));

  // Within the dead zone nothing; beyond it the stick's direction, held down.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -8000);
  PumpFor([] { return false; });
  EXPECT_FALSE(Got(WM_KEYDOWN, VK_GAMEPAD_LEFT_THUMBSTICK_LEFT));
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -30000);
  EXPECT_TRUE(PumpFor([] { return Got(WM_KEYDOWN, VK_GAMEPAD_LEFT_THUMBSTICK_LEFT); }));
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
  EXPECT_TRUE(PumpFor([] { return Got(WM_KEYDOWN, VK_GAMEPAD_DPAD_RIGHT); }));

  // Pulled out while held: both go up.
  SDL_JoystickClose(pad);
  ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
  EXPECT_TRUE(PumpFor([] {
    return Got(WM_KEYUP, VK_GAMEPAD_LEFT_THUMBSTICK_LEFT) && Got(WM_KEYUP, VK_GAMEPAD_DPAD_RIGHT);
  }));
  EXPECT_EQ(GetAsyncKeyState(VK_GAMEPAD_DPAD_RIGHT), 0);
  DestroyWindow(window);
}

}  // namespace
