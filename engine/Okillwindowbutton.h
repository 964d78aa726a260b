#pragma once
// OKillWindowButton: the window base of every dialog, screen and the game window. On top of
// OWindow it adds the eight-piece decorative frame, the pause mode (dimmed scene with "PAUSE"
// and "P - CONTINUE"), buttons that burst into balls when pressed and whose click reaches the
// screen 500 ms later through OnCommand, the maker's area, the two zoom areas and the zoom keys
// (Ctrl and + or =, Ctrl and -, Ctrl and 0), a filter that
// keeps dialogs from being moved by keyboard or maximised, and the ticking of the owner so that
// a window behind a modal dialog keeps animating.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Owindow.h"
#include "engine/Ozoom.h"

class AStringBStop;
class OBitmap;
class OControl;

class OKillWindowButton : public OWindow {
 public:
  // How long a burst plays before the click becomes a command.
  static constexpr uint32_t CommandDelayMs = 500;
  // Button tags: 10 to 19 burst big in colour tag - 10, 20 and more small in colour tag - 20.
  static constexpr int32_t FirstCommandTag = 10;
  static constexpr int32_t FirstSmallBurstTag = 20;
  // A left press at (x, y) falls into the maker's area, which opens the catalogue page.
  static bool InMakerArea(int32_t x, int32_t y);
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
  // A pointer that has not moved leaves the pad's highlight where it is.
  void OnMouseMove(int32_t x, int32_t y) override;
  void OnControlNotify(OControl* sender, uint16_t code) override;

  // ---- Slots added after OWindow's -------------------------------------------------------
  // Nothing here; the game window starts a new game.
  virtual void Restart();
  // Every screen's reaction to a clicked control.
  virtual void OnCommand(OControl* sender, uint16_t code) = 0;
  // Where the pause lines stand, in logical pixels: what the player sees of the window. The
  // game window puts them over its board.
  virtual plat::Rect PauseArea();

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
  // A dialog answers the pad: the D-pad moves a highlight over its controls, drawn as the
  // pointer's hover; A clicks the highlighted control, else the default button (OK or yes, else
  // close); B clicks cancel or no, else close. The game window plays with the pad instead.
  bool PadNavigates = true;

 protected:
  // Pad navigation (OkillwindowbuttonPad.cpp). True when the key was the pad's and was used.
  bool PadKey(int key);
  // The control the D-pad has highlighted, while it is still one that takes input.
  OControl* PadHighlight();
  // Clicks the control as the pointer would: over it, pressed and released.
  void PadClick(OControl* control);
  // The first control that takes input with one of the tags, in the order given.
  OControl* TaggedControl(std::initializer_list<int32_t> tags);
  // Puts the highlight on the control, as the pointer coming onto it would; null takes it off.
  void HighlightControl(OControl* control);
  // The controls that take input, in their Tab order: the D-pad's way through them.
  std::vector<OControl*> PadOrder() const;

 private:
  void MovePadHighlight(int step);
  bool TakesInput(const OControl* control) const;
  OControl* padHighlight_ = nullptr;
  // Where the pointer stood when the pad last moved the highlight. A desktop reports a pointer
  // that stays put now and then (a grab's crossing events, a window mapped under it); only a move
  // away from here is the player taking the mouse.
  std::optional<plat::Point> padPointer_;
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
  // The zoom keys; false for any other key.
  bool ZoomKey(int key);
  // One step up or down (OZoom), or back to the design size; the step becomes the program's.
  void Zoom(bool enlarge);
  void ZoomToDesignSize();
  // A window of the game's design width steps as the zoom areas say: its size, the game's
  // region and the centre of the screen.
  void ShowZoomStep(const ZoomStep& step);
  // Any other window takes the step's scale around its own centre, its region scaled along.
  void ScaleToStep(int stepWidth);
  // The game window's width at the step this window is at; 0 when it is at none.
  int StepWidth() const;
};
