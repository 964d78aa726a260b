#pragma once
// ABallStr: a sprite that drops under gravity and bounces to rest on its floor: the score digits
// of the game window and every letter of the ball-letter lines. Its user sets bounceState and
// fallSpeed (and floorY, waitMs) before it is ticked.

#include <cstdint>

#include "graphics/Oclip.h"

class ABallStr : public OClip {
 public:
  // bounceState values.
  static constexpr uint8_t Resting = 0;
  static constexpr uint8_t Waiting = 1;
  static constexpr uint8_t Falling = 2;
  static constexpr uint8_t AboutToFall = 3;

  static constexpr double Gravity = 9.81;  // added to the speed per second of falling
  static constexpr double MaxFallSeconds = 2;

  ABallStr() = default;

 protected:
  ~ABallStr() override = default;

 public:
  ABallStr* Clone() override;
  void Tick(uint32_t time) override;
  // Ends a wait, fall or bounce at once: the sprite stands on its floor, at rest.
  void Land();

  // ---- Fields, in declared order ---------------------------------------------------------
  bool playSoundOnce = true;
  uint8_t bounceState = Resting;
  int floorY = 0;
  double fallSpeed = 0;  // pixels per tick at the start of the current fall
  int waitMs = 0;        // delay before falling, in the waiting state
  uint32_t fallStart = 0;

 private:
  void Fall(uint32_t time);
  // Moves the sprite so that its window y becomes `y`.
  void PlaceAtY(double y);
};
