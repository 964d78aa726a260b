// The WAV reader takes sound files from the game's folder: any bytes must give an answer
// without reading outside them.
#include <cstddef>
#include <cstdint>

#include "engine/platform/common/Wav.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto info = plat::common::ParseWav(data, size);
  if (info && info->dataOffset + info->dataBytes > size) __builtin_trap();
  return 0;
}
