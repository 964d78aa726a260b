// The ten sounds, each fitted to its event and kept short so that a new one is rarely lost
// while another plays. 1, 4 and 7 have no event yet; they are soft, useful spares.

#include <string>

#include "tools/assetgen/Groups.h"
#include "tools/assetgen/Synth.h"

namespace art {
namespace {

// 0: new balls enter, or the next figure arrives: two quick rising plips.
Synth NewBalls() {
  Synth s(0.16);
  s.Tone(0.00, 0.07, 660, 880, 0.6, 30, 1);
  s.Tone(0.06, 0.09, 880, 1175, 0.5, 30, 1);
  return s;
}

// 1: spare, a soft bell.
Synth Bell() {
  Synth s(0.35);
  s.Tone(0, 0.35, 1046, 1046, 0.6, 9, 2);
  s.Tone(0, 0.35, 2093, 2093, 0.15, 14);
  return s;
}

// 2: a line pushes in: a low sliding thud with a breath of air.
Synth LinePush() {
  Synth s(0.22);
  s.Tone(0, 0.22, 220, 110, 0.8, 14, 2);
  s.Noise(0, 0.12, 0.25, 25, 0.08);
  return s;
}

// 3: the board is cleared: a bright rising arpeggio ending on a held chord.
Synth BoardCleared() {
  Synth s(0.9);
  const double notes[4] = {523.25, 659.25, 783.99, 1046.5};
  for (int i = 0; i < 4; ++i) s.Tone(0.09 * i, 0.9 - 0.09 * i, notes[i], notes[i], 0.4, 3.5, 2);
  return s;
}

// 4: spare, a light tick.
Synth Tick() {
  Synth s(0.06);
  s.Tone(0, 0.05, 1760, 1320, 0.5, 60);
  s.Noise(0, 0.02, 0.2, 120, 0.5);
  return s;
}

// 5: a dialog button bursts into balls: a bubbly upward pop.
Synth ButtonBurst() {
  Synth s(0.18);
  s.Noise(0, 0.05, 0.5, 60, 0.35);
  s.Tone(0.01, 0.16, 400, 1300, 0.55, 16, 1);
  return s;
}

// 6: an explosion: a round pop with a short crackle.
Synth Explosion() {
  Synth s(0.24);
  s.Tone(0, 0.20, 320, 90, 0.7, 16, 3);
  s.Noise(0, 0.22, 0.5, 18, 0.18);
  return s;
}

// 7: spare, a gentle falling two-note sigh.
Synth Sigh() {
  Synth s(0.3);
  s.Tone(0, 0.14, 784, 784, 0.45, 10, 1);
  s.Tone(0.13, 0.17, 587, 587, 0.45, 10, 1);
  return s;
}

// 8: a figure lands: a short wooden knock.
Synth Landing() {
  Synth s(0.12);
  s.Tone(0, 0.11, 330, 196, 0.8, 35, 2);
  s.Noise(0, 0.03, 0.3, 90, 0.3);
  return s;
}

// 9: a letter or digit touches down: a small springy boing.
Synth Bounce() {
  Synth s(0.15);
  s.Tone(0, 0.15, 300, 520, 0.6, 18, 1);
  return s;
}

}  // namespace

void MakeSounds(Output& out) {
  Synth sounds[10] = {NewBalls(),    Bell(),      LinePush(), BoardCleared(), Tick(),
                      ButtonBurst(), Explosion(), Sigh(),     Landing(),      Bounce()};
  for (int i = 0; i < 10; ++i) {
    sounds[i].Normalise(0.55);
    out.File("wav/" + std::to_string(i) + ".wav", sounds[i].Wav());
  }
}

}  // namespace art
