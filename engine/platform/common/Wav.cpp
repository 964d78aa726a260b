/*
 * Walks the chunk list of a RIFF/WAVE image, taking the format from "fmt " and stopping at the
 * first "data" chunk to give the sample offset, length and playing time. SoundGate keeps a
 * busy-until time on a wrapping millisecond clock.
 */
#include "engine/platform/common/Wav.h"

#include <algorithm>
#include <string_view>

namespace plat::common {
namespace {

uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint16_t Le16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// Only the 16 basic format bytes are read. A zero byte rate is refused because the duration
// divides by it.
bool ReadFormat(const uint8_t* p, size_t length, WavInfo& info) {
  if (length < 16) return false;
  info.format = Le16(p);
  info.channels = Le16(p + 2);
  info.sampleRate = Le32(p + 4);
  info.byteRate = Le32(p + 8);
  info.blockAlign = Le16(p + 12);
  info.bitsPerSample = Le16(p + 14);
  return info.byteRate != 0;
}

}  // namespace

std::optional<WavInfo> ParseWav(const uint8_t* data, size_t size) {
  if (data == nullptr || size < 12) return std::nullopt;
  if (std::string_view(reinterpret_cast<const char*>(data), 4) != "RIFF" ||
      std::string_view(reinterpret_cast<const char*>(data + 8), 4) != "WAVE") {
    return std::nullopt;
  }
  WavInfo info;
  bool haveFormat = false;
  size_t pos = 12;
  // pos never passes size, because it only moves to body + next after next <= size - body was
  // checked, so the subtraction cannot wrap.
  while (size - pos >= 8) {
    std::string_view id(reinterpret_cast<const char*>(data + pos), 4);
    size_t length = Le32(data + pos + 4);
    size_t body = pos + 8;
    // A chunk claiming more bytes than remain is cut to what is present.
    size_t available = std::min(length, size - body);
    if (id == "fmt ") {
      // A later "fmt " chunk replaces the earlier result, so one that fails to parse makes a
      // following "data" chunk be refused.
      haveFormat = ReadFormat(data + body, available, info);
    } else if (id == "data") {
      if (!haveFormat) return std::nullopt;
      info.dataOffset = body;
      info.dataBytes = available;
      // Rounds up, so a single byte at 44100 bytes per second lasts 1 ms. The cap at UINT32_MAX/2
      // keeps the end time reading as future in Busy's signed test.
      uint64_t ms = (static_cast<uint64_t>(available) * 1000 + info.byteRate - 1) / info.byteRate;
      info.durationMs = static_cast<uint32_t>(std::min<uint64_t>(ms, UINT32_MAX / 2));
      return info;
    }
    // Chunks are padded to an even length.
    size_t next = length + (length & 1);
    // A chunk running past the end stops the walk with no result.
    if (next > size - body) break;
    pos = body + next;
  }
  return std::nullopt;
}

bool SoundGate::TryStart(uint32_t now, uint32_t durationMs) {
  if (Busy(now)) return false;
  busy_ = true;
  until_ = now + durationMs;
  return true;
}

bool SoundGate::Busy(uint32_t now) const {
  // The signed difference survives the clock wrapping: until_ 5 with now 0xFFFFFFFE gives 7, still
  // busy.
  return busy_ && static_cast<int32_t>(until_ - now) > 0;
}

}  // namespace plat::common
