// The sound synthesiser of the asset generator: every note and noise burst fades in and out, so
// it starts and stops without a click, also where it is cut short by the end of the sound.
#include "tools/assetgen/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

namespace {

using art::Synth;

struct Note {
  const char* what;
  double seconds;  // length of the whole sound
  double at, length;
  bool noise;
};

double Peak(const std::vector<double>& s, size_t from, size_t to) {
  double top = 0;
  for (size_t i = from; i < to && i < s.size(); ++i) top = std::max(top, std::abs(s[i]));
  return top;
}

TEST(Synth, EveryNoteAndNoiseBurstRampsInAndOut) {
  const Note notes[] = {
      {"a tone from the start", 0.20, 0.00, 0.10, false},
      {"a tone in the middle", 0.20, 0.05, 0.09, false},
      {"a tone cut by the end of the sound", 0.20, 0.15, 0.10, false},
      {"a noise burst", 0.10, 0.02, 0.03, true},
      {"a noise burst cut by the end", 0.12, 0.08, 0.08, true},
  };
  constexpr double kAmp = 0.8;
  const auto ms = [](double m) { return size_t(m / 1000.0 * Synth::kRate); };
  for (const Note& n : notes) {
    Synth s(n.seconds);
    if (n.noise) {
      s.Noise(n.at, n.length, kAmp, 0, 1.0);  // white noise: full level from sample to sample
    } else {
      s.Tone(n.at, n.length, 1046, 1046, kAmp, 0, 2);
    }
    const std::vector<double>& v = s.Levels();
    const size_t first = size_t(n.at * Synth::kRate);
    const size_t last = std::min(first + size_t(n.length * Synth::kRate), v.size()) - 1;
    SCOPED_TRACE(n.what);
    // Silence around the note: it starts and ends where it says.
    EXPECT_EQ(Peak(v, 0, first), 0.0);
    EXPECT_EQ(Peak(v, last + 1, v.size()), 0.0);
    // The first and last samples are near zero, and so is the first half millisecond and the
    // last one: a ramp, not a single quiet sample before a jump.
    EXPECT_LT(std::abs(v[first]), 1e-3);
    EXPECT_LT(std::abs(v[last]), 1e-3);
    EXPECT_LT(Peak(v, first, first + ms(0.5)), 0.05 * kAmp);
    EXPECT_LT(Peak(v, last - ms(0.5), last + 1), 0.05 * kAmp);
    // In between the note sounds at full strength.
    EXPECT_GT(Peak(v, first + ms(10), last - ms(10)), 0.5 * kAmp);
  }
}

TEST(Synth, ANoteWhollyPastTheEndLeavesTheSoundSilent) {
  Synth s(0.05);
  s.Tone(0.06, 0.02, 440, 440, 1.0, 0);
  s.Noise(0.05, 0.02, 1.0, 0, 0.5);
  EXPECT_EQ(Peak(s.Levels(), 0, s.Levels().size()), 0.0);
}

}  // namespace
