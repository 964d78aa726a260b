#pragma once
// OWindow: a top-level window of the engine. It has a fixed logical (design) size, its own 24-bit
// frame buffer of that size, lists of top-level objects and controls, a frame rate, and the
// state that composes its picture from change records and routes input to its controls.
//
// Windows are created with new and deleted only by their own Close.

#include <array>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/Area.h"
#include "engine/Ograph.h"
#include "engine/platform/Platform.h"

class OControl;

// Display set order: one record per object, by the object's identity.
struct NotifyByObject {
  bool operator()(const OGraphNotify& a, const OGraphNotify& b) const { return a < b; }
};

// The engine's window procedure, shared by every window.
plat::LRESULT EngineWindowProc(plat::HWND hwnd, plat::UINT message, plat::WPARAM wparam,
                               plat::LPARAM lparam);

class OWindow {
 public:
  // Reads the creation parameters (NextBackground, NextStyle, NextWidth, NextHeight). A window
  // with an owner is modal: the owner is disabled until this window closes. Check Failed.
  explicit OWindow(OWindow* owner = nullptr);
  OWindow(const OWindow&) = delete;
  OWindow& operator=(const OWindow&) = delete;

  // ---- Virtual operations, in slot order -------------------------------------------------
 protected:
  virtual ~OWindow();

 public:
  // Starts ticking and drawing; screens build their scene first. False: a screen's clips failed.
  virtual bool Open();
  // Destroys every object of the scene and leaves an empty, paused window.
  virtual bool DestroyScene();
  virtual plat::LRESULT HandleMessage(plat::HWND hwnd, plat::UINT message, plat::WPARAM wparam,
                                      plat::LPARAM lparam);
  // Asked on a close request from outside; leave allow true to let the window close.
  virtual void OnClose(bool& allow);
  virtual void Tick(uint32_t now);
  virtual void OnCaptureLost();
  // Coordinates are logical. Keys are virtual-key codes; 1, 2, 4 are the mouse buttons.
  virtual void OnMouseMove(int32_t x, int32_t y);
  virtual void OnKeyDown(int key, int32_t x, int32_t y);
  virtual void OnKeyUp(int key, int32_t x, int32_t y);
  virtual void OnChar(char ch);
  // Records a change of `object` (under the top-level `root`) for the next Redraw.
  virtual void InvalidateArea(OGraph* root, OGraph* object, bool hiding, const Area& area);
  virtual void OnControlNotify(OControl* sender, uint16_t code);
  // The program is about to end at the system's request, with no question asked: a dialog
  // answers as when closed from outside (Cancel, No); a screen writes what it keeps. Nothing is
  // closed here.
  virtual void OnEndSession();

  // ---- Scene and window operations (Owindow.cpp) -------------------------------------------
  void AddObject(OGraph* object);
  void RemoveObject(OGraph* object);
  void SetTitle(const std::string& text);
  void SetDragArea(int32_t left, int32_t top, int32_t right, int32_t bottom);
  void MoveWindowTo(double x, double y);
  // Centres the window on the usable part of the screen, `shift` pixels further left.
  void CentreOnScreen(int32_t shift);
  void ResizeClient(double w, double h);
  // Shows only the rounded rectangle `logical` (logical pixels, corners of `corner`), at the
  // window's scale now and again whenever ApplyRoundRegion is called after a size change.
  void SetRoundRegion(const plat::Rect& logical, int corner);
  void ApplyRoundRegion();
  void ShowMinimized(bool restore);
  void PollKeys();
  // Refreshes only the entries of `keys`: a tick that reads a few keys need not ask for all.
  void PollKeys(std::span<const int> keys);
  // Posts the window a key-down with key code 0 (the wake-up): its OnKeyDown then runs, on the
  // UI thread, the work a tick or a notification left for it.
  void PostWakeUp();
  // Mouse position in logical coordinates, truncated.
  plat::Point CursorPosition() const;
  // Only the rounded rectangle `region` (client pixels, corners of cw x ch) is shown and takes
  // input. Set it before Open, so that the window is never shown without it.
  void SetRegionPixels(plat::Rect region, int cw, int ch);
  // What the player sees of the window, in logical pixels: its region, else all of it.
  plat::Rect VisibleArea() const;
  // Enables or disables `window` for input; enabling also makes it the active window.
  static void Activate(OWindow* window, bool disable);
  // The only way a window object is deleted; `this` is gone afterwards.
  void Close();

  // ---- Pacing (OwindowPacing.cpp) ---------------------------------------------------------
  // True when a tick at `now` passes the gate: at most FrameRate ticks a second.
  bool TickDue(uint32_t now) const;
  // The earliest time at which the gate lets the next tick through.
  uint32_t NextTickDue() const;

  // ---- Present pacing (OwindowPresent.cpp) --------------------------------------------------
  // Presents a second for a display's refresh rate: the rate itself, 60 when the display
  // reports none (0), and 0, every redraw presented at once, for a negative one.
  static int32_t PresentRateFor(int refreshRate);
  // The frame pass: presents what waits in Unshown once the present gate lets it through.
  void ShowDuePresents(uint32_t now);
  // True while drawn rectangles wait in Unshown to be presented.
  bool PresentWaiting() const;
  // The time by which a pass must show what waits: one present interval after the present
  // gate opens. A window that ticks faster than its display refreshes has ticked by then and
  // shown it itself, so the thread wakes no more often than for the ticks.
  uint32_t PresentDeadline() const;

  // ---- Composition (OwindowCompose.cpp) --------------------------------------------------
  // Processes the change records and dirty rectangles and presents them; full repaints all.
  void Redraw(bool full = false);
  // Adds an area to DirtyRects, split so that no two rectangles overlap.
  void AddDirtyRect(const Area& area);
  // Paints a logical rectangle of the buffer in use with the background.
  void ClearRect(const plat::Rect& rect);
  // Scaled mode: the client size differs from the logical size, and every drawing routine
  // writes into ScaledBuffer at client scale instead of into FrameBuffer.
  bool ScaledMode() const;
  // The buffer that Draw writes into: ScaledBuffer in scaled mode, else FrameBuffer.
  plat::FrameBuffer& DrawBuffer();
  // A logical rectangle in the pixels of the buffer in use (scaled and rounded in scaled mode).
  plat::Rect ToBufferRect(const plat::Rect& logical) const;
  // The window's background colour, 0x00BBGGRR.
  uint32_t BackgroundColour() const { return Background; }

  // ---- Input routing (OwindowInput.cpp) ----------------------------------------------------
  void SetHotControl(OControl* control);
  void SetFocusControl(OControl* control);
  void FocusNextControl();
  // Routes the pointer's present position as a move: a control that took the place of another
  // under a still pointer (a switch's next look) shows its hover at once.
  void RefreshHover();

  // ---- Fields, in declared order ---------------------------------------------------------
  uint32_t LastTick = 0;
  std::array<int16_t, plat::kVirtualKeyCount> KeyState{};
  std::string TitleText;
  plat::Rect DragArea;
  std::vector<plat::Rect> DirtyRects;              // never overlapping, logical pixels
  std::vector<OGraphNotify> Pending;               // changes in arrival order
  std::set<OGraphNotify, NotifyByObject> Display;  // what is on screen, one record per object
  bool HasFocus = false;
  double ScaleX = 1.0;
  double ScaleY = 1.0;
  int32_t OuterWidth = 0;
  int32_t OuterHeight = 0;
  int32_t ClientWidth = 0;
  int32_t ClientHeight = 0;
  double LogicalWidth = 0;
  double LogicalHeight = 0;
  OWindow* Owner = nullptr;
  int32_t StyleFlags = 0;
  bool Closing = false;
  std::vector<OGraph*> Objects;
  std::vector<OControl*> Controls;
  OControl* FocusControl = nullptr;
  OControl* HotControl = nullptr;
  bool Disabled = false;
  bool Failed = true;
  bool QuitOnClose = false;
  // While OnKeyDown runs: the key is held and this is the keyboard's auto-repeat, not a press.
  bool KeyRepeat = false;
  bool HasRegion = false;
  plat::Rect Region;  // client pixels
  bool Shown = false;
  // The region given to SetRoundRegion, in logical pixels; no corner: none given.
  plat::Rect RoundRegion;
  int RoundRegionCorner = 0;

  // Frame buffer resources.
  plat::FrameBuffer FrameBuffer;       // logical size
  plat::FrameBuffer ScaledBuffer;      // client size; empty until the first resize
  std::vector<uint8_t> BackgroundRow;  // stride + 3 bytes of the background pixel
  std::vector<uint8_t> ScaledBackgroundRow;
  std::array<uint8_t, 3> BackgroundPixel{};  // blue, green, red
  uint32_t Background = 0;                   // 0x00BBGGRR
  plat::HWND Handle = nullptr;
  bool DrawingOpen = false;  // presenting is possible until Close

  int32_t FrameRate = 50;
  bool Paused = true;

  // The part of the last accepted tick's lateness, in milliseconds times FrameRate, that is only
  // the truncation of the ideal schedule to whole milliseconds. Credited to the next tick, so
  // that ticks at 1000 / FrameRate intervals rounded up to whole milliseconds all pass the gate.
  uint32_t TickCarry = 0;
  // Objects and controls that have joined the lists so far: their Registration stamps.
  uint64_t Registrations = 0;
  // At most PresentRate presents a second (0: each redraw presents at once); the redraws in
  // between leave what they drew in Unshown. LastPresent and PresentCarry are the present
  // gate's, as LastTick and TickCarry are the frame gate's.
  int32_t PresentRate = 0;
  uint32_t LastPresent = 0;
  uint32_t PresentCarry = 0;
  std::vector<plat::Rect> Unshown;  // drawn, not yet presented; never overlapping, logical

 private:
  // The system's messages, one handler each (OwindowMessages.cpp).
  friend struct OWindowMessages;
  // Construction steps.
  bool CreateSystemWindow();
  bool CreateBuffers();
  // A new window takes the scale of the zoom step the program is at (ZoomWidth).
  void OpenAtZoom();
  // Centred on the visible part of the owner, or on the screen.
  void PlaceCentred();
  // The first full frame is composed and presented before the window is shown, so that it
  // never appears blank or half drawn.
  void ShowWithFirstFrame();
  // Close steps.
  void ReleaseResources();
  // Pacing steps: passes the gate and takes the tick (LastTick, TickCarry), or refuses it.
  bool AcceptTick(uint32_t now);
  // Ticking: every object and control listed when the tick starts, once.
  void TickScene(uint32_t now);
  std::vector<OGraph*> TickBatch;  // reused by TickScene, so a tick allocates nothing
  // OGraph::EndedCount() when the display records were last found all live.
  uint64_t DisplayLiveAt = UINT64_MAX;
  // Composition steps.
  std::vector<OGraphNotify> CondensePending();
  void ApplyToDisplay(const std::vector<OGraphNotify>& changes);
  // The records that reach a dirty rectangle, back to front.
  std::vector<OGraphNotify> DrawingOrder() const;
  // Adds a rectangle to a list of rectangles that do not overlap, split as AddDirtyRect says.
  static void AddWithoutOverlap(std::vector<plat::Rect>& rects, const plat::Rect& added);
  // Hands DirtyRects to the present pacing: presented now, or left in Unshown for a pass.
  void PresentDirty();
  void ShowUnshown(uint32_t now);
  // Whether a redraw at `now` may leave its rectangles for a pass to present.
  bool Paced(uint32_t now) const;
  void ResizeBuffers();
  void Paint();
  // Input steps.
  plat::Point ToLogical(int cx, int cy) const;
  plat::LRESULT HitTestDrag(plat::LPARAM lparam, plat::HWND hwnd, plat::UINT message,
                            plat::WPARAM wparam);
  void KeepAspect(plat::WPARAM edge, plat::Rect& proposed) const;
  bool ClipboardChord(int key);
  // Hover follows the pointer: the move goes to the capturing control, then to the one under it.
  void TrackPointer(int32_t x, int32_t y);
  plat::LRESULT OnDestroyMessage(plat::HWND hwnd, plat::UINT message, plat::WPARAM wparam,
                                 plat::LPARAM lparam);
  // Drops the change records of `object` and marks their areas dirty.
  void ForgetRecords(OGraph* object);
};
