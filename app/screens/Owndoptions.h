#pragma once
// OWndOptions: the options window over the game. The sound, saving and animation switches act
// at once; the speed bar and the three skill boxes (radio buttons) change the game window at
// once too. Cancel puts back everything changed here; OK keeps it, restarts a game without
// points at a new skill level, or, when the game already has points, lets the game window ask
// whether to start anew. The keys button leads to the key configuration window. A pad walks the
// window from top to bottom, the speed bar included (OwndoptionsPad.cpp).

#include <array>
#include <cstdint>
#include <vector>

#include "engine/DeferredAction.h"
#include "engine/Okillwindowbutton.h"

class ATetrisBall;
class OCheckbox;

class OWndOptions : public OKillWindowButton {
 public:
  static constexpr int Width = 336;
  static constexpr int Height = 530;
  static constexpr int Speeds = 5;
  static constexpr int Levels = 3;
  // The speed bar: the first ball's x, the row and the cell width.
  static constexpr int32_t SpeedX = 100;
  static constexpr int32_t SpeedY = 225;
  static constexpr int32_t SpeedCell = 25;

  // `speedSetting` and `keys` belong to the game window (null without one).
  OWndOptions(OKillWindowButton* owner, int* speedSetting, std::array<int, 4>* keys);

 protected:
  ~OWndOptions() override = default;

 public:
  bool Open() override;
  bool DestroyScene() override;
  // Closed from outside: as Cancel.
  void OnClose(bool& allow) override;
  void Tick(uint32_t now) override;
  void OnKeyDown(int key, int32_t x, int32_t y) override;
  void OnControlNotify(OControl* sender, uint16_t code) override;
  void OnCommand(OControl* sender, uint16_t code) override;

  // Shows n balls and the marker at n; sets the game window's speed for 0 <= n < 5.
  void SetSpeed(int n);

  OCheckbox* SoundSwitch = nullptr;
  OCheckbox* SavingSwitch = nullptr;
  OCheckbox* EffectsSwitch = nullptr;
  std::array<OCheckbox*, Levels> SkillBoxes{};
  std::array<ATetrisBall*, Speeds> SpeedBalls{};
  ATetrisBall* SpeedMarker = nullptr;
  DeferredAction Deferred;
  // The speed bar holds the pad's highlight: its marker pulses, and left and right move it.
  bool PadOnSpeed = false;
  static constexpr int32_t MarkerPulseStep = 8;

 private:
  OCheckbox* AddSwitch(int offPrototype, int onPrototype, double x, double y, bool on);
  void AddSwitches();
  void AddSpeedBar();
  // A still ball of `prototype` (BallPrototypes) showing `frame`, in the socket of speed i.
  ATetrisBall* AddSpeedBall(int i, int prototype, int frame);
  int SkillLevel() const;
  void Confirm();
  void Restore();
  void Answered();
  void OpenKeys();
  // The pad (OwndoptionsPad.cpp). True when the key was the pad's and was used here.
  bool PadOptionKey(int key);
  bool PadSpeedKey(int key);
  // The D-pad's way down the window; null stands for the speed bar, which is no control.
  std::vector<OControl*> PadStops() const;
  void MovePadMark(int step);
  void MarkSpeedBar(bool marked);

  int* speedSetting_;
  std::array<int, 4>* keys_;
  // What Cancel goes back to.
  bool soundAtOpen_ = true;
  bool savingAtOpen_ = true;
  bool effectsAtOpen_ = true;
  int skillAtOpen_ = 0;
  int speedAtOpen_ = 0;
  int speedShown_ = 0;
  bool levelChangeNoted_ = false;
  bool answered_ = false;
};
