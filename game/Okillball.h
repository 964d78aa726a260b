#pragma once
// OKillBall: one shard of an exploding ball. It shrinks one frame per tick from the size it was
// given; a first-level shard bursts again into smaller second-level shards when it has shrunk
// to its endFrame, a second-level one simply vanishes. No shard lives longer than a second.
// BallBurst scatters a handful of shards around a point.

#include <cstdint>

#include "graphics/Oclip.h"

class OWindow;

// Number of shards ticked during the current pass over the windows; every shard's Tick adds one.
// A burst is skipped while it is at MaxLiveShards or more.
int LiveShardCount();
constexpr int MaxLiveShards = 15;
// A pass begins (the dialog base asks for it before an ownerless window ticks its chain): the
// count starts afresh.
void StartShardPass();

class OKillBall : public OClip {
 public:
  static constexpr uint32_t MaxLifeMs = 1000;
  static constexpr uint32_t ShrinkStepMs = 10;
  static constexpr int ShardFrameRate = 20;

  OKillBall() = default;

 protected:
  ~OKillBall() override = default;

 public:
  OKillBall* Clone() override;
  void Tick(uint32_t time) override;

  // ---- Fields, in declared order ---------------------------------------------------------
  OWindow* window = nullptr;  // the window it bursts in
  int colour = 0;             // 0 to 5
  uint32_t birth = 0;         // time of its first tick
  int endFrame = 0;           // the frame at which it bursts again or vanishes
  bool secondLevel = false;   // vanishes without a further burst

 private:
  // Steps the shrinking; false when the shard destroyed itself.
  bool Shrink(uint32_t time);
};

// Scatters shards of `colour` (0 to 5, from BurstBallPrototypes) around (x, y) into the window:
// `count` of them, or 3 to 5 at random when count is 0, each a little smaller than the one
// before, starting from `size`. Nothing happens while too many shards are live.
void BallBurst(OWindow* window, double x, double y, int size, int colour, bool secondLevel,
               int count);
