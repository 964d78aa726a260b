// Sounds through SDL's audio queue. Without a sound card the dummy driver takes the sound, so
// the program behaves the same. "Still playing" is the shared busy-until rule, computed from
// the sound's length, never from the device. The device is opened by the first sound and
// closed again after a second of silence: an open SDL device's thread wakes for every buffer,
// paused or not, and the game is silent most of the time.
#include <fstream>
#include <iterator>
#include <mutex>

#include "engine/platform/common/Wav.h"
#include "engine/platform/sdl/SdlState.h"

namespace plat {
namespace {

struct Audio {
  std::mutex mutex;
  bool tried = false;
  SDL_AudioDeviceID device = 0;
  SDL_AudioSpec spec{};
  common::SoundGate gate;
  uint32_t silentFrom = 0;  // when the last sound queued ends
};

constexpr uint32_t kCloseAfterSilenceMs = 1000;

Audio& A() {
  static Audio audio;
  return audio;
}

SDL_AudioDeviceID OpenDevice(SDL_AudioSpec& have) {
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  return SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
}

// Under the audio mutex. The driver is chosen once; a device closed for silence is opened again
// on the same driver.
bool EnsureDevice() {
  Audio& a = A();
  if (a.device != 0) return true;
  if (a.tried) {
    a.device = SDL_OpenAudioDevice(nullptr, 0, &a.spec, nullptr, 0);
  } else {
    a.tried = true;
    a.device = OpenDevice(a.spec);
    if (a.device == 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
      a.device = OpenDevice(a.spec);
    }
  }
  if (a.device != 0) SDL_PauseAudioDevice(a.device, 0);
  return a.device != 0;
}

// Converts the WAV to the device's format and queues it.
bool Queue(const std::vector<uint8_t>& wav) {
  Audio& a = A();
  SDL_AudioSpec spec;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  SDL_RWops* in = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
  if (SDL_LoadWAV_RW(in, 1, &spec, &samples, &length) == nullptr) return false;
  SDL_AudioCVT cvt;
  bool ok = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, a.spec.format,
                              a.spec.channels, a.spec.freq) >= 0;
  std::vector<Uint8> converted;
  if (ok) {
    converted.resize(static_cast<size_t>(length) * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::copy(samples, samples + length, converted.begin());
    cvt.buf = converted.data();
    cvt.len = static_cast<int>(length);
    ok = SDL_ConvertAudio(&cvt) == 0;
  }
  SDL_FreeWAV(samples);
  if (!ok) return false;
  SDL_ClearQueuedAudio(a.device);
  return SDL_QueueAudio(a.device, cvt.buf, static_cast<Uint32>(cvt.len_cvt)) == 0;
}

}  // namespace

bool PlaySoundData(const std::vector<uint8_t>& wav) {
  auto info = common::ParseWav(wav);
  if (!info || wav.size() > static_cast<size_t>(INT32_MAX)) return false;
  Audio& a = A();
  std::lock_guard lock(a.mutex);
  if (a.gate.Busy(TimeMs()) || !EnsureDevice() || !Queue(wav)) return false;
  // The sound plays from when it is queued: opening the device first may take a while.
  const uint32_t queued = TimeMs();
  a.silentFrom = queued + info->durationMs;
  return a.gate.TryStart(queued, info->durationMs);
}

void CloseSound() {
  Audio& a = A();
  std::lock_guard lock(a.mutex);
  if (a.device != 0) SDL_CloseAudioDevice(a.device);
  if (a.tried) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  a.device = 0;
  a.tried = false;
  a.gate.Reset();
}

namespace sdl {

void CloseSilentAudio() {
  Audio& a = A();
  std::lock_guard lock(a.mutex);
  if (a.device == 0 || a.gate.Busy(TimeMs())) return;
  if (static_cast<int32_t>(TimeMs() - a.silentFrom) < static_cast<int32_t>(kCloseAfterSilenceMs)) {
    return;
  }
  SDL_CloseAudioDevice(a.device);
  a.device = 0;
}

bool AudioDeviceOpen() {
  Audio& a = A();
  std::lock_guard lock(a.mutex);
  return a.device != 0;
}

}  // namespace sdl

bool PlaySoundFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::vector<uint8_t> wav((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return PlaySoundData(wav);
}

}  // namespace plat
