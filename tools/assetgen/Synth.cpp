#include "tools/assetgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {
namespace {

// Envelope: 4 ms rise, then exponential decay; the last 10 ms fade out to avoid a click.
double Envelope(double t, double length, double decay) {
  double rise = std::min(1.0, t / 0.004);
  double tail = std::min(1.0, (length - t) / 0.010);
  return rise * std::max(0.0, tail) * std::exp(-t * decay);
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

void Synth::Tone(double at, double length, double f0, double f1, double amp, double decay,
                 int harmonics) {
  size_t start = size_t(at * kRate), n = size_t(length * kRate);
  double phase = 0;
  for (size_t i = 0; i < n && start + i < s_.size(); ++i) {
    double t = double(i) / kRate;
    double f = f0 * std::pow(f1 / f0, t / length);  // glide evenly in pitch
    phase += 2 * std::numbers::pi * f / kRate;
    double v = std::sin(phase);
    for (int h = 2; h <= harmonics + 1; ++h) v += std::sin(phase * h) / (h * h);
    s_[start + i] += amp * Envelope(t, length, decay) * v;
  }
}

void Synth::Noise(double at, double length, double amp, double decay, double lowpass) {
  size_t start = size_t(at * kRate), n = size_t(length * kRate);
  double y = 0;
  for (size_t i = 0; i < n && start + i < s_.size(); ++i) {
    seed_ = seed_ * 1664525u + 1013904223u;
    double white = double(seed_ >> 8) / double(1u << 23) - 1.0;
    y += lowpass * (white - y);
    s_[start + i] += amp * Envelope(double(i) / kRate, length, decay) * y;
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
