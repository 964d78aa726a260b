/*
 * Makes and runs the shards of a ball burst. BallBurst draws motion for up to eight shards, clones
 * the colour's prototype for each shard that still has size, and adds each clone to the window.
 * Each shard's Tick adds one to a pass-wide live count, which StartShardPass resets and BallBurst
 * checks against MaxLiveShards. The shard then shrinks one frame every ShrinkStepMs; a first-level
 * shard that reaches its endFrame bursts again into second-level shards and destroys itself.
 */
#include "game/Okillball.h"

#include <algorithm>
#include <array>

#include "app/Random.h"
#include "app/Templates.h"
#include "engine/EngineGlobals.h"
#include "engine/Owindow.h"

namespace {

// Shared by every window; only StartShardPass sets it back to 0.
int liveShards = 0;

// Where the shards of one burst start, around the burst's point.
constexpr std::array<int, 8> kShardOffsetX = {8, -8, 8, -8, 4, -4, 4, -4};
constexpr std::array<int, 8> kShardOffsetY = {-8, -8, 8, 8, -4, -4, 4, 4};

struct ShardMotion {
  int sx, sy, sz;  // -1, 0 or 1 each
  int shrink;      // 0 to 2
  double mx, my;   // speed factors, 0 to 3
};

// The draws are taken in this order for every shard, whether or not it is made.
ShardMotion DrawShardMotion() {
  ShardMotion m{};
  // rand15() % 3 - 1 gives -1, 0 or 1 for each axis.
  m.sx = rand15() % 3 - 1;
  m.sy = rand15() % 3 - 1;
  m.sz = rand15() % 3 - 1;
  m.shrink = rand15() % 3;
  m.mx = rand15() * 3.0 / 32767;
  m.my = rand15() * 3.0 / 32767;
  return m;
}

OKillBall* MakeShard(OWindow* window, double x, double y, int k, int size, int colour,
                     bool secondLevel, const ShardMotion& m) {
  OKillBall* prototype = BurstBallPrototypes[colour];
  if (!OGraph::IsLive(prototype)) return nullptr;
  OKillBall* shard = prototype->Clone();
  if (shard == nullptr) return nullptr;
  shard->window = window;
  shard->colour = colour;
  // A first-level shard bursts again at half its start size, so size 6 gives endFrame 3; a
  // second-level one runs down to frame 0.
  shard->endFrame = secondLevel ? 0 : size / 2;
  shard->secondLevel = secondLevel;
  // Adding 2 * sx and 2 * sy starts the shard a little toward the way it will move.
  shard->MoveTo(x + kShardOffsetX[k] + 2 * m.sx, y + kShardOffsetY[k] + 2 * m.sy, 0);
  shard->SetVelocity(m.sx * m.mx, m.sy * m.my, m.sz);
  shard->SetFrame(size, true);
  shard->FrameRate = OKillBall::ShardFrameRate;
  window->AddObject(shard);
  return shard;
}

}  // namespace

int LiveShardCount() {
  return liveShards;
}

void StartShardPass() {
  liveShards = 0;
}

OKillBall* OKillBall::Clone() {
  auto* copy = new OKillBall;
  if (!CopyClipInto(copy)) {
    copy->Destroy();
    return nullptr;
  }
  copy->window = window;
  copy->colour = colour;
  copy->endFrame = endFrame;
  copy->secondLevel = secondLevel;
  return copy;
}

void OKillBall::Tick(uint32_t time) {
  ++liveShards;
  // birth stays 0 until the first tick, which records that tick's time.
  if (birth == 0) birth = time;
  if (ChildCount == 0 || Stopped || Window == nullptr) return;
  // Shrinks only once ShrinkStepMs have passed since FrameTime. A shard that destroyed itself
  // returns here, before OClip::Tick.
  if (time - FrameTime >= ShrinkStepMs && !Shrink(time)) return;
  OClip::Tick(time);
}

bool OKillBall::Shrink(uint32_t time) {
  if (time - birth > MaxLifeMs) {
    Destroy();
    return false;
  }
  // Either frame ends the shard. A first-level shard first bursts at its place as second-level
  // shards of size endFrame, with a random count.
  if (CurrentFrame == 0 || CurrentFrame == endFrame) {
    if (!secondLevel) BallBurst(window, Position.X, Position.Y, endFrame, colour, true, 0);
    Destroy();
    return false;
  }
  SetFrame(CurrentFrame - 1, true);
  return true;
}

void BallBurst(OWindow* window, double x, double y, int size, int colour, bool secondLevel,
               int count) {
  if (liveShards >= MaxLiveShards || !IsLiveWindow(window)) return;
  int n = count != 0 ? count : rand15() % 3 + 3;
  // A burst has start places for eight shards; a larger count would read past them.
  n = std::min(n, static_cast<int>(kShardOffsetX.size()));
  // An unknown colour still draws motion for each shard, so the random sequence stays the same,
  // but no shard is made.
  const bool known = colour >= 0 && colour < static_cast<int>(BurstBallPrototypes.size());
  for (int k = 0; k < n; ++k) {
    const ShardMotion m = DrawShardMotion();
    // The size drops for each shard in turn: from 6 with shrinks 1, 2, 0, the shards get sizes 5,
    // 3 and 3. A shard whose size has reached 0 or less is not made.
    size -= m.shrink;
    if (size > 0 && known) MakeShard(window, x, y, k, size, colour, secondLevel, m);
  }
}
