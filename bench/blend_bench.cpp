// BlendRect over a whole 800 x 600 frame buffer: the opaque copy that most drawing is, the
// half-transparent mix, and a plain memcpy of the same bytes as the ceiling to compare with.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "engine/platform/FrameBuffer.h"
#include "graphics/Pixels.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr uint32_t kUnusedKey = 0x00010203;  // appears nowhere in the picture

struct Buffers {
  plat::FrameBuffer src, dst;
  Buffers() {
    src.Create(kWidth, kHeight);
    dst.Create(kWidth, kHeight);
    for (size_t i = 0; i < src.bits.size(); ++i) src.bits[i] = static_cast<uint8_t>(40 + i % 200);
  }
};

void SetRate(benchmark::State& state) {
  const double pixels = static_cast<double>(kWidth) * kHeight * state.iterations();
  state.counters["MP/s"] = benchmark::Counter(pixels / 1e6, benchmark::Counter::kIsRate);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kWidth * 3 * kHeight);
}

void Blend(benchmark::State& state, int level, int tolerance) {
  Buffers b;
  const plat::Rect whole{0, 0, kWidth, kHeight};
  for (auto _ : state) {
    pixels::BlendRect(b.dst.bits, b.src.bits, whole, whole, b.dst.stride, b.src.stride, level,
                      kUnusedKey, 24, tolerance);
    benchmark::DoNotOptimize(b.dst.bits.data());
    benchmark::ClobberMemory();
  }
  SetRate(state);
}

void BM_BlendOpaque(benchmark::State& state) {
  Blend(state, 0, 0);
}
void BM_BlendLevel128(benchmark::State& state) {
  Blend(state, 128, 0);
}
void BM_BlendLevel128Tolerance25(benchmark::State& state) {
  Blend(state, 128, 25);
}

void BM_Memcpy(benchmark::State& state) {
  Buffers b;
  for (auto _ : state) {
    for (int y = 0; y < kHeight; ++y) {
      std::memcpy(b.dst.Row(y), b.src.Row(y), static_cast<size_t>(kWidth) * 3);
    }
    benchmark::DoNotOptimize(b.dst.bits.data());
    benchmark::ClobberMemory();
  }
  SetRate(state);
}

}  // namespace

BENCHMARK(BM_BlendOpaque);
BENCHMARK(BM_BlendLevel128);
BENCHMARK(BM_BlendLevel128Tolerance25);
BENCHMARK(BM_Memcpy);
