#pragma once
// Gamepads as keys. A pad's buttons, and its sticks and triggers once they are pushed beyond a
// dead zone, become the virtual-key codes Windows reserves for gamepads, pressed and released as
// keys are, so that the game, its windows and its key file need no second input path. A held
// direction repeats as a held keyboard key does. Pads act together: a key is down while any pad
// holds it. Each backend feeds in the system's pad events and delivers the keys that come out.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace plat::common {

// A pad's analogue inputs. Positions are fractions of the travel: -1 (left, up) to 1 (right,
// down) for a stick's axis, 0 to 1 for a trigger.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
constexpr int kPadAxisCount = 6;

struct PadKey {
  int vk = 0;
  bool down = false;
  bool repeat = false;  // a held direction's repeated press
};

// Where an axis stands: -1 or 1 beyond the dead zone on that side, else 0. Once beyond, it stays
// until it comes back inside the smaller release zone, so that a stick resting on the edge of
// the dead zone never flickers.
int AxisSide(int previous, double position);
constexpr double kPadDeadZone = 0.30;
constexpr double kPadReleaseZone = 0.20;

// Keyboard-like repeat of a held direction.
constexpr uint32_t kPadRepeatDelayMs = 500;
constexpr uint32_t kPadRepeatEveryMs = 33;

class PadKeys {
 public:
  // `pad` is the backend's name for one pad (an instance id, a slot); `now` its clock in ms.
  void Button(int pad, int vk, bool down, uint32_t now, std::vector<PadKey>& out);
  void Axis(int pad, PadAxis axis, double position, uint32_t now, std::vector<PadKey>& out);
  // The pad is gone: whatever it held is released.
  void Remove(int pad, std::vector<PadKey>& out);
  // The repeats that fell due by `now`.
  void Repeats(uint32_t now, std::vector<PadKey>& out);
  // Milliseconds from `now` to the next repeat; none while no direction is held.
  std::optional<uint32_t> NextRepeatIn(uint32_t now) const;
  bool Down(int vk) const;
  bool Empty() const { return pads_.empty(); }

 private:
  struct Pad {
    std::vector<int> held;  // keys this pad holds down
    int sides[kPadAxisCount] = {};
  };
  void Hold(Pad& pad, int vk, bool down, uint32_t now, std::vector<PadKey>& out);
  int Holders(int vk) const;

  std::map<int, Pad> pads_;
  int repeating_ = 0;  // the direction key that repeats, 0 for none
  uint32_t nextRepeat_ = 0;
};

}  // namespace plat::common
