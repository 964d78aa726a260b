// The cost of one frame: a tick and redraw of a busy scene, and a full repaint of a window.

#include <benchmark/benchmark.h>

#include "engine/EngineGlobals.h"
#include "engine/Owindow.h"
#include "engine/platform/headless/Headless.h"
#include "graphics/Obitmap.h"
#include "graphics/Oclip.h"

namespace {

OBitmap* Frame(uint32_t rgb) {
  auto* frame = new OBitmap();
  frame->CreateBlank(32, 32, 24, rgb);
  frame->KeyColour = 0xFFFFFF;
  return frame;
}

// An 800 x 600 window with `clips` two-frame clips of 32 x 32 pixels, each moving.
OWindow* BusyWindow(int clips) {
  StopFrameThread(1000);
  headless::Reset(1000);
  NextStyle = 3;
  NextWidth = 800;
  NextHeight = 600;
  NextBackground = 0x00FFCCCC;
  auto* window = new OWindow(nullptr);
  for (int i = 0; i < clips; ++i) {
    auto* clip = new OClip();
    clip->AddChild(Frame(0x102030u * static_cast<uint32_t>(i % 7 + 1)));
    clip->AddChild(Frame(0x301020u * static_cast<uint32_t>(i % 5 + 1)));
    clip->FrameRate = 10;
    clip->MoveTo((i % 20) * 38.0 + 10, (i / 20) * 55.0 + 10, i % 3);
    clip->SetVelocity(i % 2 == 0 ? 1.0 : -1.0, 0.5, 0);
    window->AddObject(clip);
  }
  window->Open();
  window->Redraw(true);
  return window;
}

void Finish(OWindow* window) {
  window->Close();
  StopFrameThread(1000);
  headless::Reset(1000);
}

// Ticks 200 moving clips, turning them around now and then so that they stay inside the window.
void TickMovingClips(benchmark::State& state, OWindow* window) {
  uint32_t now = 1000;
  int64_t ticks = 0;
  for (auto _ : state) {
    now += 20;
    window->Tick(now);
    if (++ticks % 40 == 0) {
      for (OGraph* o : window->Objects) o->SetVelocity(-o->Velocity.VX, -o->Velocity.VY, 0);
    }
    if (ticks % 256 == 0) headless::ClearPresentations();
  }
  state.SetItemsProcessed(state.iterations());
  Finish(window);
}

void BM_TickAndRedraw200MovingClips(benchmark::State& state) {
  TickMovingClips(state, BusyWindow(200));
}
BENCHMARK(BM_TickAndRedraw200MovingClips)->Unit(benchmark::kMicrosecond);

// The same scene in the game window's smallest zoom, where every picture is drawn scaled.
void BM_TickAndRedraw200MovingClipsAt512x384(benchmark::State& state) {
  OWindow* window = BusyWindow(200);
  window->ResizeClient(512, 384);
  TickMovingClips(state, window);
}
BENCHMARK(BM_TickAndRedraw200MovingClipsAt512x384)->Unit(benchmark::kMicrosecond);

void BM_FullRedraw800x600(benchmark::State& state) {
  OWindow* window = BusyWindow(static_cast<int>(state.range(0)));
  int64_t redraws = 0;
  for (auto _ : state) {
    window->Redraw(true);
    if (++redraws % 256 == 0) headless::ClearPresentations();
  }
  state.SetBytesProcessed(state.iterations() * int64_t{800} * 600 * 3);
  Finish(window);
}
BENCHMARK(BM_FullRedraw800x600)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
