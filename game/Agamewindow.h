#pragma once
// AGameWindow: the frameless 800 x 600 window a game is played in. For now it holds only what
// the rules on top of it need: the speed setting, the score display hook and the wake-up that
// hands work from the frame thread to the UI thread. The side panel (buttons, score digits,
// skill level line) and the deferred actions belong here too and are built with the window.

#include <cstdint>

#include "engine/Okillwindowbutton.h"

class AGameWindow : public OKillWindowButton {
 public:
  static constexpr int Width = 800;
  static constexpr int Height = 600;

  AGameWindow();

 protected:
  ~AGameWindow() override;

 public:
  // Shows `score` in the side panel. The digit sprites are made when the side panel is built;
  // a window without them has nothing to show.
  void ShowScore();
  // Posts the window a key-down with key code 0, so that its OnKeyDown runs pending work on the
  // UI thread.
  void PostWakeUp();

  // ---- Fields, in declared order ---------------------------------------------------------
  int speedSetting = 1;
};
