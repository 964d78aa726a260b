#pragma once
// What the backends need to know of a WAV file: whether it is one, and how long it plays.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace plat::common {

struct WavInfo {
  uint16_t format = 0;  // 1 PCM; other codes are compressed formats
  uint16_t channels = 0;
  uint32_t sampleRate = 0;
  uint32_t byteRate = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
  size_t dataOffset = 0;  // first byte of the samples
  size_t dataBytes = 0;   // sample bytes present in the data (a short data chunk is cut)
  uint32_t durationMs = 0;
};

// Reads the RIFF/WAVE header, the "fmt " chunk and the "data" chunk. Empty when the bytes are
// not a WAV file with both chunks and a non-zero byte rate.
std::optional<WavInfo> ParseWav(const uint8_t* data, size_t size);
inline std::optional<WavInfo> ParseWav(const std::vector<uint8_t>& bytes) {
  return ParseWav(bytes.data(), bytes.size());
}

// "Still playing" as a busy-until time on a clock that wraps at 2^32: a sound may start when
// the previous one has ended.
class SoundGate {
 public:
  // True (and the gate busy for durationMs) when nothing is playing at `now`.
  bool TryStart(uint32_t now, uint32_t durationMs);
  bool Busy(uint32_t now) const;
  void Reset() { busy_ = false; }

 private:
  bool busy_ = false;
  uint32_t until_ = 0;
};

}  // namespace plat::common
