#pragma once
// XInput pads as the gamepad keys. XInput reports states, not events, so the UI thread polls
// them between messages. UI thread, except PadKeyDown.

#include <cstdint>

namespace plat::win32 {

// Reads every pad and delivers the keys that changed (and the repeats due) to the active window.
void PollPads();
// How long the UI thread may wait for a message, at most `timeoutMs`, before it polls again.
uint32_t PadWaitMs(uint32_t timeoutMs);
// The gamepad key is held by a pad; any thread.
bool PadKeyDown(int vk);

}  // namespace plat::win32
