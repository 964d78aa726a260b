// The options window under a pad. The D-pad walks down the window as it reads: the three
// switches, the speed bar, the skill boxes, then the buttons from left to right. The speed bar is
// no control and has no hover: while it holds the highlight its marker pulses, left and right
// move the speed, and A steps it on, round from the fastest to the slowest.
#include <algorithm>
#include <vector>

#include "app/screens/Owndoptions.h"
#include "controls/Ocheckbox.h"
#include "engine/PadNavigation.h"
#include "game/Atetrisball.h"

namespace {

constexpr int32_t Opaque = 256;

}  // namespace

bool OWndOptions::PadOptionKey(int key) {
  if (!plat::IsPadKey(key) || PauseMode || IgnoreCommands) return false;
  if (PadOnSpeed && PadSpeedKey(key)) return true;
  if (const int step = PadStep(key)) {
    MovePadMark(step);
    return true;
  }
  return false;  // A on a control, and B, are the dialog's
}

bool OWndOptions::PadSpeedKey(int key) {
  if (const int side = PadSideStep(key)) {
    SetSpeed(std::clamp(speedShown_ + side, 0, Speeds - 1));
    return true;
  }
  if (key != PadChooseKey) return false;
  if (!KeyRepeat) SetSpeed((speedShown_ + 1) % Speeds);
  return true;
}

std::vector<OControl*> OWndOptions::PadStops() const {
  const std::vector<OControl*> live = PadOrder();
  const auto takes = [&live](OControl* c) {
    return std::find(live.begin(), live.end(), c) != live.end();
  };
  std::vector<OControl*> stops;
  for (OControl* control :
       {static_cast<OControl*>(SoundSwitch), static_cast<OControl*>(SavingSwitch),
        static_cast<OControl*>(EffectsSwitch)}) {
    if (takes(control)) stops.push_back(control);
  }
  stops.push_back(nullptr);  // the speed bar
  for (OCheckbox* box : SkillBoxes) {
    if (takes(box)) stops.push_back(box);
  }
  std::vector<OControl*> buttons;
  std::copy_if(live.begin(), live.end(), std::back_inserter(buttons), [&stops](OControl* c) {
    return std::find(stops.begin(), stops.end(), c) == stops.end();
  });
  std::stable_sort(buttons.begin(), buttons.end(), [](const OControl* a, const OControl* b) {
    return a->Position.X < b->Position.X;
  });
  stops.insert(stops.end(), buttons.begin(), buttons.end());
  return stops;
}

void OWndOptions::MovePadMark(int step) {
  const std::vector<OControl*> stops = PadStops();
  const auto count = static_cast<std::ptrdiff_t>(stops.size());
  std::ptrdiff_t at = -1;
  if (PadOnSpeed) {
    at = std::find(stops.begin(), stops.end(), nullptr) - stops.begin();
  } else if (OControl* current = PadHighlight()) {
    const auto found = std::find(stops.begin(), stops.end(), current);
    if (found != stops.end()) at = found - stops.begin();
  }
  // The first step lands on the first stop going down, on the last going up.
  const std::ptrdiff_t next = at < 0 ? (step > 0 ? 0 : count - 1) : (at + step + count) % count;
  OControl* stop = stops[static_cast<size_t>(next)];
  MarkSpeedBar(stop == nullptr);
  HighlightControl(stop);
}

void OWndOptions::MarkSpeedBar(bool marked) {
  PadOnSpeed = marked;
  if (!marked && OGraph::IsLive(SpeedMarker)) SpeedMarker->SetTransparency(0);
}

void OWndOptions::Tick(uint32_t now) {
  if (PadOnSpeed && OGraph::IsLive(SpeedMarker)) {
    const int32_t next = SpeedMarker->Transparency + MarkerPulseStep;
    SpeedMarker->SetTransparency(next >= Opaque ? 0 : next);
  }
  OKillWindowButton::Tick(now);
}
