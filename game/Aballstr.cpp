/*
 * Steps the sprite's drop as a state machine before the clip's own tick. Waiting begins counting
 * on its first tick and, once waitMs has passed, moves to AboutToFall, which stamps the fall's
 * start. Falling then lets Fall set the velocity on each tick until the floor ends it with a
 * bounce or a rest.
 */
#include "game/Aballstr.h"

#include <algorithm>
#include <cmath>

#include "app/Templates.h"

ABallStr* ABallStr::Clone() {
  auto* copy = new ABallStr;
  if (!CopyClipInto(copy)) {
    copy->Destroy();
    return nullptr;
  }
  copy->floorY = floorY;
  copy->waitMs = waitMs;
  copy->fallStart = fallStart;
  return copy;
}

void ABallStr::Tick(uint32_t time) {
  switch (bounceState) {
    case AboutToFall:
      fallStart = time;
      bounceState = Falling;
      break;
    case Waiting:
      if (fallStart == 0) {
        fallStart = time;
      } else if (time - fallStart > static_cast<uint32_t>(waitMs)) {
        bounceState = AboutToFall;
      }
      break;
    case Falling:
      Fall(time);
      break;
    default:
      break;
  }
  OClip::Tick(time);
}

void ABallStr::Fall(uint32_t time) {
  const double seconds = std::min((time - fallStart) / 1000.0, MaxFallSeconds);
  const double speed = Gravity * seconds + fallSpeed;
  SetVelocity(0, speed, 0);
  if (Position.Y < floorY) return;

  if (playSoundOnce) {
    playSoundOnce = false;
    PlaySoundEffect(SoundFirstBounce);
  }
  // A landing at speed 6 bounces up at 2, but one at 2.4 would rebound at only 0.8, under one
  // pixel per tick, so the sprite rests.
  fallSpeed = -speed / 3;
  if (std::fabs(fallSpeed) >= 1) {
    SetVelocity(0, fallSpeed, 0);
    PlaceAtY(floorY - 1);
    fallStart = time;
    return;
  }
  PlaceAtY(floorY);
  SetVelocity(0, 0, 0);
  bounceState = Resting;
  FrameRate = 0;
}

void ABallStr::Land() {
  if (bounceState == Resting) return;
  PlaceAtY(floorY);
  SetVelocity(0, 0, 0);
  bounceState = Resting;
  FrameRate = 0;
}

void ABallStr::PlaceAtY(double y) {
  MoveTo(Offset.X, Offset.Y + (y - Position.Y), Offset.Z);
}
