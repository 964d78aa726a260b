// Any bytes as a sealed data file: refused or opened, never read out of bounds; what opens seals
// and opens again to the same text. The seeds are sealed with the default MORVANE_SEAL_KEY.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "data/Tcrc32.h"
#include "data/Tscorestable.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Mismatching checksums are the common case here; their line would flood the output.
  return std::freopen("/dev/null", "w", stdout) ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TScoresTable store;
  std::string text;
  const bool opened = store.OpenSealedBytes({data, size}, text);
  if (!opened) {
    if (!text.empty()) __builtin_trap();
    return 0;
  }
  if (text.size() + 4 > size) __builtin_trap();
  std::vector<uint8_t> file = store.SealBuffer(text);
  const uint32_t crc = Crc32(text);
  for (int i = 0; i < 4; ++i) file.push_back(static_cast<uint8_t>(crc >> (8 * i)));
  std::string again;
  if (!store.OpenSealedBytes(file, again) || again != text) __builtin_trap();
  return 0;
}
