#include "tools/assetgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {
namespace {

// Raised-cosine ramps in and out: a note begins and ends at zero level and zero slope, so its
// edges add no broadband click, even where it starts over another note.
double Ramp(double x) {
  return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0));
}

// The ramps around an exponential decay; `length` is the time of the note's last sample.
double Envelope(double t, double length, double decay) {
  return Ramp(t / Synth::kRampIn) * Ramp((length - t) / Synth::kRampOut) * std::exp(-t * decay);
}

void Put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(uint8_t(v)), b.push_back(uint8_t(v >> 8));
}
void PutTag(std::vector<uint8_t>& b, const char* tag) {
  b.insert(b.end(), tag, tag + 4);
}

}  // namespace

size_t Synth::Samples(double at, double length) const {
  const size_t start = size_t(at * kRate);
  if (start >= s_.size()) return 0;
  return std::min(size_t(length * kRate), s_.size() - start);
}

void Synth::Tone(double at, double length, double f0, double f1, double amp, double decay,
                 int harmonics) {
  const size_t start = size_t(at * kRate), n = Samples(at, length);
  // A note cut short by the end of the sound ramps out before that end.
  const double end = n > 0 ? double(n - 1) / kRate : 0.0;
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = double(i) / kRate;
    double f = f0 * std::pow(f1 / f0, t / length);  // glide evenly in pitch
    phase += 2 * std::numbers::pi * f / kRate;
    double v = std::sin(phase);
    for (int h = 2; h <= harmonics + 1; ++h) v += std::sin(phase * h) / (h * h);
    s_[start + i] += amp * Envelope(t, end, decay) * v;
  }
}

void Synth::Noise(double at, double length, double amp, double decay, double lowpass) {
  const size_t start = size_t(at * kRate), n = Samples(at, length);
  const double end = n > 0 ? double(n - 1) / kRate : 0.0;
  double y = 0;
  for (size_t i = 0; i < n; ++i) {
    seed_ = seed_ * 1664525u + 1013904223u;
    double white = double(seed_ >> 8) / double(1u << 23) - 1.0;
    y += lowpass * (white - y);
    s_[start + i] += amp * Envelope(double(i) / kRate, end, decay) * y;
  }
}

void Synth::Normalise(double peak) {
  double top = 0;
  for (double v : s_) top = std::max(top, std::abs(v));
  if (top > 0)
    for (double& v : s_) v *= peak / top;
}

std::vector<uint8_t> Synth::Wav() const {
  std::vector<uint8_t> b;
  uint32_t data = uint32_t(s_.size() * 2);
  PutTag(b, "RIFF");
  Put32(b, 36 + data);
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  Put32(b, 16);
  Put16(b, 1);  // PCM
  Put16(b, 1);  // mono
  Put32(b, kRate);
  Put32(b, kRate * 2);
  Put16(b, 2);
  Put16(b, 16);
  PutTag(b, "data");
  Put32(b, data);
  for (double v : s_) {
    auto q = int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
    Put16(b, uint16_t(q));
  }
  return b;
}

}  // namespace art
