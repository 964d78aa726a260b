// Sealing and opening a data file's text, on the cipher's precomputed tables. A full Top10 table
// is a few kilobytes; the figures say how far that is from mattering.
#include <benchmark/benchmark.h>

#include <string>

#include "data/Tcrc32.h"
#include "data/Tscorestable.h"

namespace {

std::string TableText(size_t bytes) {
  std::string text;
  for (int i = 0; text.size() < bytes; ++i) {
    text += "2002-7-5\tPlayer " + std::to_string(i % 40) + "\t52\t" + std::to_string(i * 37) + "\n";
  }
  text.resize(bytes);
  return text;
}

void BM_SealBuffer(benchmark::State& state) {
  const TScoresTable store;
  const std::string text = TableText(static_cast<size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(store.SealBuffer(text));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SealBuffer)->Arg(4096)->Arg(1 << 20);

void BM_UnsealBuffer(benchmark::State& state) {
  const TScoresTable store;
  const std::vector<uint8_t> sealed =
      store.SealBuffer(TableText(static_cast<size_t>(state.range(0))));
  std::string text;
  for (auto _ : state) benchmark::DoNotOptimize(store.UnsealBuffer(sealed, text));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UnsealBuffer)->Arg(4096)->Arg(1 << 20);

void BM_Crc32(benchmark::State& state) {
  const std::string text = TableText(static_cast<size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Crc32(text));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Crc32)->Arg(1 << 20);

}  // namespace
