#pragma once
// A headless window for the effect sprites, with hand-made frames: every test gets a fresh
// platform, a window ticked by the frame thread on the virtual clock, and the templates it
// needs built in memory.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/Random.h"
#include "app/Templates.h"
#include "engine/EngineGlobals.h"
#include "engine/Owindow.h"
#include "engine/platform/headless/Headless.h"
#include "game/Okillball.h"
#include "graphics/Oclip.h"
#include "support/ClipBuilder.h"
#include "support/EngineReset.h"

// The game window starts the live-shard count afresh before its objects are ticked; this
// window does the same.
class ShardWindow : public OWindow {
 public:
  void Tick(uint32_t now) override {
    if ((now - LastTick) * static_cast<uint32_t>(FrameRate) >= 1000) StartShardPass();
    OWindow::Tick(now);
  }
};

// A PCM WAV of `ms` milliseconds of silence, 8000 samples per second, 8 bits.
inline std::vector<uint8_t> SilentWav(uint32_t ms) {
  const uint32_t samples = 8 * ms;
  std::vector<uint8_t> wav;
  auto text = [&](const char* s) { wav.insert(wav.end(), s, s + 4); };
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) wav.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    wav.push_back(static_cast<uint8_t>(v));
    wav.push_back(static_cast<uint8_t>(v >> 8));
  };
  text("RIFF");
  u32(36 + samples);
  text("WAVE");
  text("fmt ");
  u32(16);
  u16(1);
  u16(1);
  u32(8000);
  u32(8000);
  u16(1);
  u16(8);
  text("data");
  u32(samples);
  wav.insert(wav.end(), samples, 128);
  return wav;
}

// A clip of `frames` frames; frame i is a square of 3 + 2 * i pixels in its own colour.
inline std::string GrowingBallClip(int frames) {
  testsupport::ClipBuilder clip;
  for (int i = 0; i < frames; ++i) {
    const int side = 3 + 2 * i;
    const int bitmap = clip.AddBitmap(side, side, 0x00100000u * (i + 1) + 0x40, 0x00FFFFFF);
    clip.AddFrame(static_cast<int16_t>(bitmap), 16 - side / 2.0, 16 - side / 2.0, 0);
  }
  return clip.Build();
}

template <typename Clip>
Clip* LoadFromBytes(const std::string& bytes) {
  auto* clip = new Clip;
  std::istringstream in(bytes);
  EXPECT_TRUE(clip->Load(in, static_cast<int>(bytes.size())));
  return clip;
}

class EffectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::FreshEngine();
    testsupport::SetNextWindow(400, 400, 0x00FFFFFF);
    SoundOn = true;
    EffectsOn = true;
    SeedRandom(42);
    window = new ShardWindow;
    ASSERT_FALSE(window->Failed);
    window->Open();
  }

  void TearDown() override {
    while (!AllWindows.empty()) AllWindows.back()->Close();
    FreeTemplates();
    testsupport::FreshEngine();
  }

  // Burst prototypes of the six colours, each a 10-frame growing ball.
  void MakeBurstPrototypes() {
    const std::string bytes = GrowingBallClip(10);
    for (int colour = 0; colour < 6; ++colour) {
      auto* shard = LoadFromBytes<OKillBall>(bytes);
      shard->colour = colour;
      shard->secondLevel = true;
      shard->FrameRate = 0;
      shard->SetPersistent(true);
      BurstBallPrototypes[colour] = shard;
    }
  }

  // Every shard now in the window, in the order they joined it.
  std::vector<OKillBall*> Shards() const {
    std::vector<OKillBall*> shards;
    for (OGraph* object : window->Objects) {
      if (auto* shard = dynamic_cast<OKillBall*>(object)) shards.push_back(shard);
    }
    return shards;
  }

  ShardWindow* window = nullptr;
};
