// The scene object paths run on every tick and draw: liveness lookups in the registry, clipping
// through a parent chain, and stepping clips. The allocs_per_op counter shows that ClipArea and
// a clip's tick allocate nothing once the scene is built.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/EngineGlobals.h"
#include "engine/Ograph.h"
#include "engine/Owindow.h"
#include "engine/platform/headless/Headless.h"
#include "graphics/Obitmap.h"
#include "graphics/Oclip.h"

namespace {

std::atomic<int64_t> allocations{0};

}  // namespace

// GCC takes the malloc and free below for a mismatch with the replaced operator new.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state) : state_(state), start_(allocations) {}
  ~AllocationCounter() {
    state_.counters["allocs_per_op"] = benchmark::Counter(static_cast<double>(allocations - start_),
                                                          benchmark::Counter::kAvgIterations);
  }

 private:
  benchmark::State& state_;
  int64_t start_;
};

OBitmap* Frame(uint32_t rgb) {
  auto* frame = new OBitmap();
  frame->CreateBlank(32, 32, 24, rgb);
  return frame;
}

void BM_IsLive(benchmark::State& state) {
  std::vector<OClip*> objects;
  for (int64_t i = 0; i < state.range(0); ++i) objects.push_back(new OClip);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(OGraph::IsLive(objects[i]));
    i = (i + 7919) % objects.size();
  }
  for (OClip* o : objects) o->Destroy();
}
BENCHMARK(BM_IsLive)->Arg(100)->Arg(10000);

void BM_ClipAreaThroughThreeParents(benchmark::State& state) {
  auto* outer = new OClip;
  auto* middle = new OClip;
  auto* inner = new OClip;
  OBitmap* frame = Frame(0x123456);
  inner->AddChild(frame);
  middle->AddChild(inner);
  outer->AddChild(middle);
  AllocationCounter counter(state);
  for (auto _ : state) {
    Area area{-5.5, 3.25, 700.5, 480.75};
    frame->ClipArea(area);
    benchmark::DoNotOptimize(area);
  }
  outer->Destroy();
}
BENCHMARK(BM_ClipAreaThroughThreeParents);

// 200 three-frame clips of 32 x 32 pixels stepping and moving on every tick (rate 50, ticks
// 20 ms apart) in an 800 x 600 window, without the window's redraw: the clips' own share of a
// frame. The change records are dropped after each tick, keeping their room.
void BM_Tick200SteppingClips(benchmark::State& state) {
  StopFrameThread(1000);
  headless::Reset(1000);
  NextStyle = 3;
  NextWidth = 800;
  NextHeight = 600;
  auto* window = new OWindow(nullptr);
  std::vector<OClip*> clips;
  for (int i = 0; i < 200; ++i) {
    auto* clip = new OClip;
    for (int f = 0; f < 3; ++f) clip->AddChild(Frame(0x102030u * static_cast<uint32_t>(f + 1)));
    clip->FrameRate = 50;
    clip->MoveTo((i % 20) * 38.0, (i / 20) * 55.0, 0);
    clip->SetVelocity(0.5, 0.25, 0);
    window->AddObject(clip);
    clips.push_back(clip);
  }
  window->Pending.reserve(4096);
  uint32_t now = 1000;
  int64_t ticks = 0;
  AllocationCounter counter(state);
  for (auto _ : state) {
    now += 20;
    for (OClip* clip : clips) clip->Tick(now);
    window->Pending.clear();
    if (++ticks % 64 == 0) {
      for (OClip* clip : clips) clip->SetVelocity(-clip->Velocity.VX, -clip->Velocity.VY, 0);
    }
  }
  window->Close();
  StopFrameThread(1000);
  headless::Reset(1000);
}
BENCHMARK(BM_Tick200SteppingClips);

}  // namespace
