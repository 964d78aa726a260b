// The SDL backend's key table, clipboard, sound and clock.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "engine/platform/Platform.h"
#include "engine/platform/sdl/KeyMap.h"
#include "engine/platform/sdl/SdlState.h"

namespace {

using namespace plat;

TEST(SdlKeyMapTest, KeysOfTheKeyNameTableAndTheGameHaveTheirCodes) {
  struct Case {
    SDL_Keycode key;
    int vk;
  } cases[] = {
      {SDLK_LEFT, 37},        {SDLK_RIGHT, 39},
      {SDLK_SPACE, 32},       {SDLK_UP, 38},
      {SDLK_DOWN, 40},        {SDLK_TAB, 9},
      {SDLK_ESCAPE, 27},      {SDLK_LSHIFT, 16},
      {SDLK_RCTRL, 17},       {SDLK_BACKSPACE, 8},
      {SDLK_CAPSLOCK, 20},    {SDLK_PRINTSCREEN, 42},
      {SDLK_SCROLLLOCK, 145}, {SDLK_NUMLOCKCLEAR, 144},
      {SDLK_INSERT, 45},      {SDLK_DELETE, 46},
      {SDLK_HOME, 36},        {SDLK_END, 35},
      {SDLK_PAGEUP, 33},      {SDLK_PAGEDOWN, 34},
      {SDLK_KP_0, 96},        {SDLK_KP_9, 105},
      {SDLK_KP_PLUS, 107},    {SDLK_KP_MULTIPLY, 106},
      {SDLK_KP_MINUS, 109},   {SDLK_KP_PERIOD, 110},
      {SDLK_KP_DIVIDE, 111},  {SDLK_F1, 112},
      {SDLK_F12, 123},        {SDLK_F24, 135},
      {SDLK_BACKQUOTE, 192},  {SDLK_SEMICOLON, 186},
      {SDLK_EQUALS, 187},     {SDLK_COMMA, 188},
      {SDLK_MINUS, 189},      {SDLK_PERIOD, 190},
      {SDLK_SLASH, 191},      {SDLK_LEFTBRACKET, 219},
      {SDLK_BACKSLASH, 220},  {SDLK_RIGHTBRACKET, 221},
      {SDLK_QUOTE, 222},      {SDLK_APPLICATION, 93},
      {SDLK_a, 'A'},          {SDLK_z, 'Z'},
      {SDLK_0, '0'},          {SDLK_9, '9'},
      {SDLK_RETURN, 13},      {SDLK_PAUSE, 19},
      {SDLK_KP_ENTER, 13},    {SDLK_WWW, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(sdl::VirtualKeyOf(c.key), c.vk) << SDL_GetKeyName(c.key);
  EXPECT_EQ(sdl::SidedVirtualKeyOf(SDLK_RSHIFT), VK_RSHIFT);
  EXPECT_EQ(sdl::ControlCharOf(SDLK_RETURN), '\r');
  EXPECT_EQ(sdl::ControlCharOf(SDLK_a), 0);
}

TEST(SdlServicesTest, ClipboardKeepsSingleByteText) {
  EXPECT_TRUE(SetClipboardText("caf\xE9 10"));
  EXPECT_EQ(GetClipboardText(), "caf\xE9 10");
}

std::vector<uint8_t> SilentWav(uint32_t ms) {
  uint32_t bytes = ms * 8;  // 8 kHz, 8-bit mono
  std::vector<uint8_t> v = {'R',  'I',  'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V',  'E',  'f', 'm',
                            't',  ' ',  16,  0,   0, 0, 1, 0, 1,   0,   0x40, 0x1F, 0,   0,
                            0x40, 0x1F, 0,   0,   1, 0, 8, 0, 'd', 'a', 't',  'a'};
  for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(bytes >> (8 * i)));
  v.resize(v.size() + bytes, 128);
  return v;
}

TEST(SdlServicesTest, ASoundPlaysOnTheDummyDeviceAndIsNotCutOff) {
  ASSERT_TRUE(PlaySoundData(SilentWav(300)));
  // Playing from when it was queued, which the first sound's opening of the device delays.
  uint32_t start = TimeMs();
  EXPECT_FALSE(PlaySoundData(SilentWav(10))) << "the first is still playing";
  EXPECT_FALSE(PlaySoundData({1, 2, 3}));
  SDL_Delay(350 - std::min<uint32_t>(300, TimeMs() - start));
  EXPECT_TRUE(PlaySoundData(SilentWav(10)));
}

// An open device's thread wakes for every buffer, sounding or not.
TEST(SdlServicesTest, TheDeviceClosesAfterASecondOfSilenceAndTheNextSoundOpensItAgain) {
  SDL_Delay(400);  // past the sounds of the test before
  ASSERT_TRUE(PlaySoundData(SilentWav(100)));
  const uint32_t played = TimeMs();
  EXPECT_TRUE(sdl::AudioDeviceOpen());
  while (sdl::AudioDeviceOpen() && TimeMs() - played < 3000) {
    sdl::CloseSilentAudio();
    if (sdl::AudioDeviceOpen()) SDL_Delay(20);
  }
  EXPECT_FALSE(sdl::AudioDeviceOpen());
  EXPECT_GE(TimeMs() - played, 1100u) << "closed before the sound and a second of silence ended";
  EXPECT_TRUE(PlaySoundData(SilentWav(10)));
  EXPECT_TRUE(sdl::AudioDeviceOpen());
}

TEST(SdlServicesTest, FrameThreadRunsAndStops) {
  std::atomic<int> passes = 0;
  ASSERT_TRUE(StartFrameThread({[&] { return ++passes, 2u; }, nullptr, nullptr}));
  while (passes < 3) SDL_Delay(1);
  EXPECT_TRUE(StopFrameThread(1000));
  EXPECT_FALSE(FrameThreadRunning());
}

TEST(SdlServicesTest, OnlyWebAddressesGoToTheBrowser) {
  EXPECT_FALSE(OpenUrl("file:///etc/passwd"));
  EXPECT_FALSE(OpenUrl("--help"));
}

}  // namespace
