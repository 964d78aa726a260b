// Gamepads as the system would report them: their keys join the key state and reach the active
// window as key messages, through the queue.
#include "engine/platform/headless/State.h"

namespace headless {
using detail::Live;
using detail::S;
using namespace plat;

namespace detail {

void DeliverPadKeysLocked(const std::vector<common::PadKey>& keys) {
  for (const common::PadKey& key : keys) {
    S().keys[static_cast<size_t>(key.vk)] = key.down;
    NativeWindow* w = Live(S().active);
    if (w == nullptr || !w->enabled) continue;
    const LPARAM flags = !key.down ? static_cast<LPARAM>(0xC0000001u) : key.repeat ? 0x40000001 : 1;
    QueueLocked(S(),
                {S().active, key.down ? WM_KEYDOWN : WM_KEYUP, static_cast<WPARAM>(key.vk), flags});
  }
}

}  // namespace detail

void PadButton(int pad, int vk, bool down) {
  // The ticks due before the key changes run first, as before any input.
  detail::RunInputStep();
  std::lock_guard lock(S().mutex);
  std::vector<common::PadKey> keys;
  S().pads.Button(pad, vk, down, detail::NowLocked(S()), keys);
  detail::DeliverPadKeysLocked(keys);
}

void PadStick(int pad, common::PadAxis axis, double position) {
  detail::RunInputStep();
  std::lock_guard lock(S().mutex);
  std::vector<common::PadKey> keys;
  S().pads.Axis(pad, axis, position, detail::NowLocked(S()), keys);
  detail::DeliverPadKeysLocked(keys);
}

void UnplugPad(int pad) {
  detail::RunInputStep();
  std::lock_guard lock(S().mutex);
  std::vector<common::PadKey> keys;
  S().pads.Remove(pad, keys);
  detail::DeliverPadKeysLocked(keys);
}

}  // namespace headless
