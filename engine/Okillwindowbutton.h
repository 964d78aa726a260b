#pragma once
// OKillWindowButton: the window base of every dialog, screen and the game window. On top of
// OWindow it adds the eight-piece decorative frame, the pause mode (dimmed scene with "PAUSE"
// and "P - CONTINUE"), buttons that burst into balls when pressed and whose click reaches the
// screen 500 ms later through OnCommand, the maker's area, the two zoom areas, a filter that
// keeps dialogs from being moved by keyboard or maximised, and the ticking of the owner so that
// a window behind a modal dialog keeps animating.

#include <cstdint>
#include <memory>

#include "engine/Owindow.h"

class AStringBStop;
class OBitmap;
class OControl;

// One step of the zoom areas: the new client size, where the visible region starts and the
// shift used to centre the window.
struct ZoomStep {
  int width = 0;
  int height = 0;
  int regionLeft = 0;
  int centreShift = 0;
  bool operator==(const ZoomStep&) const = default;
};

class OKillWindowButton : public OWindow {
 public:
  // How long a burst plays before the click becomes a command.
  static constexpr uint32_t CommandDelayMs = 500;
  // Button tags: 10 to 19 burst big in colour tag - 10, 20 and more small in colour tag - 20.
  static constexpr int32_t FirstCommandTag = 10;
  static constexpr int32_t FirstSmallBurstTag = 20;
  static constexpr int ButtonBurstBalls = 8;

  explicit OKillWindowButton(OKillWindowButton* owner = nullptr);

 protected:
  ~OKillWindowButton() override;

 public:
  // ---- Overrides -------------------------------------------------------------------------
  bool Open() override;
  bool DestroyScene() override;
  plat::LRESULT HandleMessage(plat::HWND hwnd, plat::UINT message, plat::WPARAM wparam,
                              plat::LPARAM lparam) override;
  void Tick(uint32_t now) override;
  void OnKeyDown(int key, int32_t x, int32_t y) override;
  void OnControlNotify(OControl* sender, uint16_t code) override;

  // ---- Slots added after OWindow's -------------------------------------------------------
  // Nothing here; the game window starts a new game.
  virtual void Restart();
  // Every screen's reaction to a clicked control.
  virtual void OnCommand(OControl* sender, uint16_t code) = 0;
  // Where the pause lines stand, in logical pixels: what the player sees of the window. The
  // game window puts them over its board.
  virtual plat::Rect PauseArea();

  // The zoom step from an outer size of width x height for a game code.
  static ZoomStep ComputeZoom(int width, int height, bool enlarge, int gameCode);

  // ---- Fields, in declared order ---------------------------------------------------------
  std::unique_ptr<AStringBStop> PauseLine;
  std::unique_ptr<AStringBStop> ContinueLine;
  bool PauseShown = false;
  bool CommandArmed = false;
  uint32_t CommandTime = 0;
  // A flag rather than a zero time, so that a click at clock 0 or 500 is not lost.
  bool CommandWaiting = false;
  OControl* CommandControl = nullptr;
  int16_t CommandCode = 0;
  bool HasFrame = true;
  OBitmap* DimOverlay = nullptr;
  // The dark plate behind the pause lines, so that they read over a full board.
  OBitmap* PausePlate = nullptr;
  bool PauseLinesShown = false;
  bool PauseMode = false;
  bool IgnoreCommands = false;
  // The game window's state, declared here so that screens reach it through MainWindow.
  int skillLevel = 0;
  int score = 0;
  int bonus = 0;
  int skillToRestore = 0;
  bool leaveRequested = false;
  bool leaveConfirmed = false;
  OKillWindowButton* MainWindow = nullptr;

 private:
  void AddFramePieces();
  void AddDimOverlay();
  void FillDimOverlay();
  void ShowPauseChange();
  void ShowPauseLines(bool shown);
  void ShowPausePlate(const plat::Rect& where);
  // Letters and digits still dropping when the pause comes would hang in the air until it ends.
  void LandDroppingSprites();
  void RunDelayedCommand(uint32_t now);
  void BurstButton(OControl* button);
  // Steps through 512 x 384, 640 x 480 and 800 x 600.
  void Zoom(bool enlarge);
};
