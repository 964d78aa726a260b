// Pads as keys: the stick's dead zone and its hysteresis, buttons of two pads held together, a
// pad that goes away, and the keyboard-like repeat of a held direction.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/VirtualKeys.h"
#include "engine/platform/common/PadKeys.h"

namespace platformtest {
namespace {

using namespace plat;
using common::PadAxis;
using common::PadKey;
using common::PadKeys;

constexpr int kLeft = VK_GAMEPAD_LEFT_THUMBSTICK_LEFT;
constexpr int kRight = VK_GAMEPAD_LEFT_THUMBSTICK_RIGHT;

TEST(PadKeysTest, StickCountsBeyondTheDeadZoneAndHoldsUntilTheReleaseZone) {
  // One stick moved through these positions in turn; after each, what is held.
  struct Step {
    double position;
    bool left, right;
  } steps[] = {
      {0.0, false, false},   {0.29, false, false}, {0.30, false, false},   {0.31, false, true},
      {0.25, false, true},   {0.21, false, true},  {0.20, false, true},    {0.19, false, false},
      {0.29, false, false},  {0.5, false, true},   {-0.5, true, false},    {-0.25, true, false},
      {-0.19, false, false}, {-0.3, false, false}, {-1.0, true, false},    {0.0, false, false},
      {1.5, false, true},    {0.22, false, true},  {-0.31, true, false},   {-0.2, true, false},
      {0.05, false, false},  {-2.0, true, false},  {-0.199, false, false},
  };
  PadKeys pads;
  std::vector<PadKey> out;
  for (const Step& s : steps) {
    pads.Axis(0, PadAxis::LeftX, s.position, 0, out);
    EXPECT_EQ(pads.Down(kLeft), s.left) << "at " << s.position;
    EXPECT_EQ(pads.Down(kRight), s.right) << "at " << s.position;
  }
}

TEST(PadKeysTest, EachChangeIsOnePressOrRelease) {
  PadKeys pads;
  std::vector<PadKey> out;
  pads.Axis(0, PadAxis::LeftY, -0.8, 0, out);
  pads.Axis(0, PadAxis::LeftY, -0.9, 0, out);         // still up: nothing new
  pads.Axis(0, PadAxis::LeftY, 0.8, 0, out);          // straight across: up goes, down comes
  pads.Axis(0, PadAxis::RightTrigger, -1.0, 0, out);  // a trigger has no negative side
  pads.Axis(0, PadAxis::RightTrigger, 0.6, 0, out);
  const std::vector<std::pair<int, bool>> expected = {{VK_GAMEPAD_LEFT_THUMBSTICK_UP, true},
                                                      {VK_GAMEPAD_LEFT_THUMBSTICK_UP, false},
                                                      {VK_GAMEPAD_LEFT_THUMBSTICK_DOWN, true},
                                                      {VK_GAMEPAD_RIGHT_TRIGGER, true}};
  ASSERT_EQ(out.size(), expected.size());
  for (size_t i = 0; i < out.size(); ++i) {
    EXPECT_EQ(out[i].vk, expected[i].first) << i;
    EXPECT_EQ(out[i].down, expected[i].second) << i;
    EXPECT_FALSE(out[i].repeat);
  }
}

TEST(PadKeysTest, TwoPadsHoldAKeyUntilBothLetGo) {
  PadKeys pads;
  std::vector<PadKey> out;
  pads.Button(1, VK_GAMEPAD_A, true, 0, out);
  pads.Button(2, VK_GAMEPAD_A, true, 0, out);
  pads.Button(1, VK_GAMEPAD_A, false, 0, out);
  EXPECT_TRUE(pads.Down(VK_GAMEPAD_A));
  ASSERT_EQ(out.size(), 1u);  // one press for both pads
  pads.Axis(2, PadAxis::LeftX, -1.0, 0, out);
  pads.Remove(2, out);  // unplugged while held: everything it held goes up
  EXPECT_FALSE(pads.Down(VK_GAMEPAD_A));
  EXPECT_FALSE(pads.Down(kLeft));
  ASSERT_EQ(out.size(), 4u);
  EXPECT_FALSE(out[2].down);
  EXPECT_FALSE(out[3].down);
  pads.Button(1, VK_SPACE, true, 0, out);  // not a pad's key
  EXPECT_EQ(out.size(), 4u);
}

TEST(PadKeysTest, AHeldDirectionRepeatsAsAKeyboardKeyDoes) {
  PadKeys pads;
  std::vector<PadKey> out;
  pads.Button(0, VK_GAMEPAD_A, true, 1000, out);
  EXPECT_FALSE(pads.NextRepeatIn(1000).has_value());  // buttons do not repeat
  pads.Button(0, VK_GAMEPAD_DPAD_DOWN, true, 1000, out);
  out.clear();
  EXPECT_EQ(pads.NextRepeatIn(1000), common::kPadRepeatDelayMs);
  pads.Repeats(1000 + common::kPadRepeatDelayMs - 1, out);
  EXPECT_TRUE(out.empty());
  pads.Repeats(1000 + common::kPadRepeatDelayMs, out);
  pads.Repeats(1000 + common::kPadRepeatDelayMs + common::kPadRepeatEveryMs, out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].vk, VK_GAMEPAD_DPAD_DOWN);
  EXPECT_TRUE(out[0].down && out[0].repeat);
  // A late look gives one repeat, not the missed ones.
  out.clear();
  pads.Repeats(1000 + common::kPadRepeatDelayMs + 20 * common::kPadRepeatEveryMs, out);
  EXPECT_EQ(out.size(), 1u);
  pads.Button(0, VK_GAMEPAD_DPAD_DOWN, false, 5000, out);
  EXPECT_FALSE(pads.NextRepeatIn(5000).has_value());
}

}  // namespace
}  // namespace platformtest
