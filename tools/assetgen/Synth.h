#pragma once
// Short sound effects built from tones and filtered noise, written as 16-bit PCM mono WAV.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace art {

class Synth {
 public:
  static constexpr int kRate = 22050;
  // Every note and noise burst fades in and out over these times (seconds).
  static constexpr double kRampIn = 0.005;
  static constexpr double kRampOut = 0.008;

  explicit Synth(double seconds) : s_(size_t(seconds * kRate), 0.0) {}

  // A tone gliding from f0 to f1 Hz, starting at `at` seconds, ramped in and out, with an
  // exponential decay; `harmonics` adds softer overtones (0 = pure sine). What would pass the
  // end of the sound is left out, and the ramp out ends there instead.
  void Tone(double at, double length, double f0, double f1, double amp, double decay,
            int harmonics = 0);
  // Noise through a one-pole low-pass (0..1, lower is darker), decaying from `amp`, ramped in
  // and out like a tone.
  void Noise(double at, double length, double amp, double decay, double lowpass);
  // Scales the whole sound so that its loudest sample reaches `peak` (0..1).
  void Normalise(double peak);
  std::vector<uint8_t> Wav() const;
  const std::vector<double>& Levels() const { return s_; }

 private:
  // How many samples of a note from `at` for `length` seconds fit into the sound.
  size_t Samples(double at, double length) const;

  std::vector<double> s_;
  uint32_t seed_ = 0x2545F491u;  // fixed, so every build makes the same noise
};

}  // namespace art
