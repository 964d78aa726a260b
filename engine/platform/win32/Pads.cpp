// XInput pads as the gamepad keys. Four slots; a slot that answers is a pad, whenever it was
// plugged in. Asking an empty slot is slow on some systems, so empty slots are asked again only
// once a second; a connected pad is read at every poll.
#include "engine/platform/win32/Pads.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <vector>

#include "engine/platform/common/PadKeys.h"
#include "engine/platform/win32/Win32State.h"
// After the state header, which brings <windows.h>.
#include <xinput.h>

namespace plat::win32 {

namespace {

// Polls the four XInput slots and turns buttons, sticks and triggers into gamepad key presses
// posted to the active engine window. PollPads reads connected slots on every call and all slots
// once per kSearchEveryMs. Changes and due repeats from the shared PadKeys tracker are gathered
// into one list, which Deliver records and posts. PadWaitMs bounds the message loop's sleep:
// kPollMs while a pad is connected, kSearchEveryMs otherwise.
constexpr uint32_t kPollMs = 4;
constexpr DWORD kSearchEveryMs = 1000;
constexpr int kSlots = 4;  // XUSER_MAX_COUNT

struct ButtonKey {
  WORD mask;
  int vk;
};

constexpr ButtonKey kButtons[] = {
    {XINPUT_GAMEPAD_A, VK_GAMEPAD_A},
    {XINPUT_GAMEPAD_B, VK_GAMEPAD_B},
    {XINPUT_GAMEPAD_X, VK_GAMEPAD_X},
    {XINPUT_GAMEPAD_Y, VK_GAMEPAD_Y},
    {XINPUT_GAMEPAD_BACK, VK_GAMEPAD_VIEW},
    {XINPUT_GAMEPAD_START, VK_GAMEPAD_MENU},
    {XINPUT_GAMEPAD_LEFT_THUMB, VK_GAMEPAD_LEFT_THUMBSTICK_BUTTON},
    {XINPUT_GAMEPAD_RIGHT_THUMB, VK_GAMEPAD_RIGHT_THUMBSTICK_BUTTON},
    {XINPUT_GAMEPAD_LEFT_SHOULDER, VK_GAMEPAD_LEFT_SHOULDER},
    {XINPUT_GAMEPAD_RIGHT_SHOULDER, VK_GAMEPAD_RIGHT_SHOULDER},
    {XINPUT_GAMEPAD_DPAD_UP, VK_GAMEPAD_DPAD_UP},
    {XINPUT_GAMEPAD_DPAD_DOWN, VK_GAMEPAD_DPAD_DOWN},
    {XINPUT_GAMEPAD_DPAD_LEFT, VK_GAMEPAD_DPAD_LEFT},
    {XINPUT_GAMEPAD_DPAD_RIGHT, VK_GAMEPAD_DPAD_RIGHT},
};

struct Pads {
  std::array<bool, kSlots> connected{};
  std::array<XINPUT_GAMEPAD, kSlots> last{};
  DWORD lastSearch = 0;
  bool searched = false;
  common::PadKeys keys;
  // Written on the UI thread and read by PadKeyDown from any thread; indexed by virtual-key code.
  std::array<std::atomic<bool>, kVirtualKeyCount> down{};
};

Pads& P() {
  static Pads pads;
  return pads;
}

// Scales to about -1..1; -32768 gives slightly below -1 (-1.00003).
double Stick(SHORT value) {
  return value / 32767.0;
}

// XInput's sticks count up as positive; the keys take down as positive, as the screen does.
void ReadPad(int slot, const XINPUT_GAMEPAD& pad, DWORD now, std::vector<common::PadKey>& out) {
  common::PadKeys& keys = P().keys;
  for (const ButtonKey& b : kButtons)
    keys.Button(slot, b.vk, (pad.wButtons & b.mask) != 0, now, out);
  keys.Axis(slot, common::PadAxis::LeftX, Stick(pad.sThumbLX), now, out);
  keys.Axis(slot, common::PadAxis::LeftY, -Stick(pad.sThumbLY), now, out);
  keys.Axis(slot, common::PadAxis::RightX, Stick(pad.sThumbRX), now, out);
  keys.Axis(slot, common::PadAxis::RightY, -Stick(pad.sThumbRY), now, out);
  keys.Axis(slot, common::PadAxis::LeftTrigger, pad.bLeftTrigger / 255.0, now, out);
  keys.Axis(slot, common::PadAxis::RightTrigger, pad.bRightTrigger / 255.0, now, out);
}

void PollSlot(int slot, DWORD now, std::vector<common::PadKey>& out) {
  XINPUT_STATE state{};
  // A slot that stops answering has its keys passed to Remove once, because connected is cleared
  // afterwards.
  if (::XInputGetState(static_cast<DWORD>(slot), &state) != ERROR_SUCCESS) {
    if (P().connected[slot]) P().keys.Remove(slot, out);
    P().connected[slot] = false;
    return;
  }
  P().connected[slot] = true;
  ReadPad(slot, state.Gamepad, now, out);
}

void Deliver(const std::vector<common::PadKey>& keys) {
  for (const common::PadKey& key : keys) {
    P().down[static_cast<size_t>(key.vk)] = key.down;
    const ::HWND active = ::GetActiveWindow();
    // The held state is recorded even when no enabled engine window is active; only the posting is
    // skipped.
    if (active == nullptr || FromSystem(active) == nullptr || !::IsWindowEnabled(active)) continue;
    // Win32 key lParam: repeat count 1, bit 30 set for a repeat (key already down), bits 30 and 31
    // set for a release.
    const LPARAM flags = !key.down ? static_cast<LPARAM>(0xC0000001u) : key.repeat ? 0x40000001 : 1;
    ::PostMessageA(active, key.down ? WM_KEYDOWN : WM_KEYUP, static_cast<WPARAM>(key.vk), flags);
  }
}

}  // namespace

void PollPads() {
  const DWORD now = ::timeGetTime();
  // Unsigned subtraction keeps the interval right across timeGetTime's wrap; the first poll always
  // searches.
  const bool search = !P().searched || now - P().lastSearch >= kSearchEveryMs;
  if (search) {
    P().searched = true;
    P().lastSearch = now;
  }
  std::vector<common::PadKey> keys;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (P().connected[slot] || search) PollSlot(slot, now, keys);
  }
  P().keys.Repeats(now, keys);
  Deliver(keys);
}

uint32_t PadWaitMs(uint32_t timeoutMs) {
  const bool any =
      std::any_of(P().connected.begin(), P().connected.end(), [](bool c) { return c; });
  // For example, PadWaitMs(INFINITE) gives 4 with a pad connected and 1000 without, less if a
  // repeat falls due sooner.
  uint32_t wait = std::min<uint32_t>(timeoutMs, any ? kPollMs : kSearchEveryMs);
  if (const auto repeat = P().keys.NextRepeatIn(::timeGetTime())) wait = std::min(wait, *repeat);
  return wait;
}

bool PadKeyDown(int vk) {
  // Out-of-range codes read as not held instead of indexing past the array.
  return vk >= 0 && vk < kVirtualKeyCount && P().down[static_cast<size_t>(vk)];
}

}  // namespace plat::win32
