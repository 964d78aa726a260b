#pragma once
// OWndIntro: the splash shown at start-up. Its note fades in over the picture; the window
// closes itself three and a half seconds after its first tick, or at the first key or click,
// and its end tells the start-up loop that the start menu comes next.

#include <cstdint>

#include "engine/Owindow.h"

class OClip;

class OWndIntro : public OWindow {
 public:
  static constexpr int Width = 350;
  static constexpr int Height = 380;
  static constexpr int32_t IntroFrameRate = 25;
  static constexpr uint32_t ShowMs = 3500;
  // Background: red 30, green 16, blue 82 (0x00BBGGRR).
  static constexpr uint32_t IntroBackground = 0x0052101E;

  OWndIntro();

 protected:
  ~OWndIntro() override = default;

 public:
  // Builds the picture and the note. False when either clip file cannot be read.
  bool Open() override;
  bool DestroyScene() override;
  // A close from outside (the window manager, a signal) quits the program instead of going on
  // to the start menu.
  void OnClose(bool& allow) override;
  void Tick(uint32_t now) override;
  void OnKeyDown(int key, int32_t x, int32_t y) override;

  OClip* Picture = nullptr;
  OClip* Note = nullptr;

 private:
  OClip* AddClip(const char* file, double x, double y, double depth);
  void FadeNote();
  void CloseOnce();

  bool ticked_ = false;
  uint32_t firstTick_ = 0;
  bool closing_ = false;
};
