/*
 * A window base that adds a decorative frame, a pause mode, button bursts with delayed commands, a
 * maker's area and zoom controls on top of OWindow. A press on a button with a command tag hides
 * it and may burst it, and a later click arms a command that RunDelayedCommand fires through
 * OnCommand from Tick once CommandDelayMs has passed. While PauseMode is set, Tick stops after
 * updating the pause display, so neither commands nor the owner window advance. Zooming goes
 * through ShowZoomStep for windows of the design width and through ScaleToStep for any other
 * window.
 */
#include "engine/Okillwindowbutton.h"

#include <array>
#include <string>

#include "controls/Astringb.h"
#include "controls/Ocontrol.h"
#include "engine/DialogProgram.h"
#include "engine/EngineGlobals.h"
#include "engine/Rounding.h"
#include "graphics/Obitmap.h"
#include "graphics/Oclip.h"

namespace {

constexpr int LeftButton = 1;

// A negative x or y with its flag set is measured from the far edge, and depth becomes the z of
// MoveTo. For example, {-20, -20, true, true} in a logical 800 by 600 window lands at (780, 580).
struct FramePiece {
  int x, y;  // x, y from the far edge when negative: W + x, H + y
  bool fromRight, fromBottom;
  double depth;
};

// Pieces 1 to 8 of the frame: corners at depth 0, edges behind them at depth 1.
constexpr std::array<FramePiece, 8> kFramePieces = {{
    {0, 0, false, false, 0},
    {19, 0, false, false, 1},
    {-20, 0, true, false, 0},
    {-10, 19, true, false, 1},
    {-20, -20, true, true, 0},
    {19, -10, false, true, 1},
    {0, -20, false, true, 0},
    {0, 19, false, false, 1},
}};

// Both bounds are excluded, so InRange(590, 590, 690) is false and the maker's area starts at x =
// 591.
bool InRange(int32_t v, int32_t low, int32_t high) {
  return low < v && v < high;
}

// The maker's area, bounds excluded: a left press inside opens the catalogue page.
constexpr int32_t MakerLeft = 590;
constexpr int32_t MakerTop = 100;
constexpr int32_t MakerRight = 690;
constexpr int32_t MakerBottom = 180;

// This is false when the program supplies no effectsOn hook.
bool EffectsWanted() {
  const DialogProgram& program = TheDialogProgram();
  return program.effectsOn && program.effectsOn();
}

// This is -1 when the program supplies no gameCode hook.
int RunningGameCode() {
  const DialogProgram& program = TheDialogProgram();
  return program.gameCode ? program.gameCode() : -1;
}

}  // namespace

OKillWindowButton::OKillWindowButton(OKillWindowButton* owner)
    : OWindow(owner), MainWindow(owner) {}

OKillWindowButton::~OKillWindowButton() = default;

void OKillWindowButton::Restart() {}

// The frame pieces and the dim overlay are added before OWindow::Open runs, and the pause and
// command-ignore flags start cleared on every open.
bool OKillWindowButton::Open() {
  if (HasFrame) AddFramePieces();
  PauseLine = std::make_unique<AStringBStop>();
  ContinueLine = std::make_unique<AStringBStop>();
  PauseMode = false;
  IgnoreCommands = false;
  PauseShown = false;
  AddDimOverlay();
  return OWindow::Open();
}

// A piece is skipped when the program has no framePiece hook, its template is not live, or cloning
// it fails, so a window may show fewer than eight pieces.
void OKillWindowButton::AddFramePieces() {
  for (std::size_t i = 0; i < kFramePieces.size(); ++i) {
    const DialogProgram& program = TheDialogProgram();
    OClip* tmpl = program.framePiece ? program.framePiece(i) : nullptr;
    if (!OGraph::IsLive(tmpl)) continue;
    OClip* piece = tmpl->Clone();
    if (piece == nullptr) continue;
    const FramePiece& p = kFramePieces[i];
    piece->MoveTo(p.fromRight ? LogicalWidth + p.x : p.x, p.fromBottom ? LogicalHeight + p.y : p.y,
                  p.depth);
    piece->SetVisible(true);
    piece->FrameRate = 0;
    AddObject(piece);
  }
}

// DimOverlay and PausePlate are only nulled here, after the base has torn the scene down, so no
// stale pointer to them outlives the scene.
bool OKillWindowButton::DestroyScene() {
  PauseLine.reset();
  ContinueLine.reset();
  const bool result = OWindow::DestroyScene();
  DimOverlay = nullptr;
  PausePlate = nullptr;
  return result;
}

// Returning 1 skips the base handling, which swallows non-client double clicks and the
// keyboard-move, maximise and key-menu system commands.
plat::LRESULT OKillWindowButton::HandleMessage(plat::HWND hwnd, plat::UINT message,
                                               plat::WPARAM wparam, plat::LPARAM lparam) {
  if (message == plat::WM_NCLBUTTONDBLCLK || message == plat::WM_NCRBUTTONDBLCLK ||
      message == plat::WM_NCMBUTTONDBLCLK) {
    return 1;
  }
  // Dragging by the drag area arrives with another wparam and stays possible.
  if (message == plat::WM_SYSCOMMAND &&
      (wparam == plat::SC_MOVE || wparam == plat::SC_MAXIMIZE || wparam == plat::SC_KEYMENU)) {
    return 1;
  }
  return OWindow::HandleMessage(hwnd, message, wparam, lparam);
}

void OKillWindowButton::Tick(uint32_t now) {
  // The live-shard count covers one pass. A window without an owner is ticked first in its
  // chain (a dialog ticks its owner before its own scene), so it starts the count afresh
  // whenever its scene is about to be ticked.
  const DialogProgram& program = TheDialogProgram();
  // The pass is started only for a window with no live owner, and only when its own tick is due.
  if (!IsLiveWindow(MainWindow) && TickDue(now) && program.startShardPass) {
    program.startShardPass();
  }
  // A dialog over the window covers it: the lines would peek out beside the dialog.
  const bool linesWanted = PauseMode && !Disabled;
  // The pause display is updated even while paused, because a dialog opening or closing changes
  // whether the lines are wanted.
  if (PauseMode != PauseShown || linesWanted != PauseLinesShown) ShowPauseChange();
  if (PauseMode) return;
  RunDelayedCommand(now);
  if (IsLiveWindow(MainWindow)) MainWindow->Tick(now);
  OWindow::Tick(now);
}

// For example, a command armed at now = 1000 with effects on gets CommandTime 1000 and fires at
// the first tick where now - 1000 > 500, such as 1501. Without effects, CommandTime becomes 499,
// so 1000 - 499 = 501 fires it at once. The unsigned subtraction keeps this correct across clock
// wraparound.
void OKillWindowButton::RunDelayedCommand(uint32_t now) {
  if (CommandArmed) {
    // Without effects the command counts as already overdue, so this very tick runs it.
    CommandTime = EffectsWanted() ? now : now - CommandDelayMs - 1;
    CommandWaiting = true;
    CommandArmed = false;
  }
  if (!CommandWaiting || now - CommandTime <= CommandDelayMs) return;
  CommandWaiting = false;
  // A control destroyed while its burst played has nothing left to act on.
  if (!OGraph::IsLive(CommandControl)) return;
  // The transparency was set to 255 at the press, and it is restored to 0 before the screen
  // reacts.
  CommandControl->SetTransparency(0);
  OnCommand(CommandControl, static_cast<uint16_t>(CommandCode));
}

void OKillWindowButton::OnControlNotify(OControl* sender, uint16_t code) {
  if (PauseMode || IgnoreCommands || !OGraph::IsLive(sender)) return;
  if (code == NotifyClick && sender->Tag >= FirstCommandTag) {
    CommandArmed = true;
    CommandControl = sender;
    CommandCode = static_cast<int16_t>(code);
  }
  if (code == NotifyHoverOut) sender->SetTransparency(0);
  // The check for 255 makes a repeated press on a button that is already hidden burst nothing new.
  if (code == NotifyPress && sender->Tag >= FirstCommandTag && sender->Transparency != 255) {
    sender->SetTransparency(255);
    if (EffectsWanted()) BurstButton(sender);
  }
}

void OKillWindowButton::BurstButton(OControl* button) {
  const DialogProgram& program = TheDialogProgram();
  if (!program.burst) return;
  // For example, tag 12 gives a big burst of size 9 in colour 2, and tag 23 gives a small one of
  // size 6 in colour 3.
  const bool big = button->Tag < FirstSmallBurstTag;
  const int size = big ? 9 : 6;
  const int colour = button->Tag - (big ? FirstCommandTag : FirstSmallBurstTag);
  // This centres a 32-pixel burst on the button, so a width of 100 at offset 50 gives x = 84.
  const int x = (static_cast<int>(button->Size.W) - 32) / 2 + static_cast<int>(button->Offset.X);
  const int y = (static_cast<int>(button->Size.H) - 32) / 2 + static_cast<int>(button->Offset.Y);
  program.burst(*this, x, y, size, colour, ButtonBurstBalls);
}

bool OKillWindowButton::InMakerArea(int32_t x, int32_t y) {
  return InRange(x, MakerLeft, MakerRight) && InRange(y, MakerTop, MakerBottom);
}

void OKillWindowButton::OnKeyDown(int key, int32_t x, int32_t y) {
  // Left presses in the maker's or zoom areas act and still reach OWindow::OnKeyDown, while a zoom
  // or pad key that is used is consumed here.
  if (key == LeftButton) {
    if (InMakerArea(x, y)) {
      const DialogProgram& program = TheDialogProgram();
      const std::string page = program.cataloguePage ? program.cataloguePage() : std::string();
      if (!page.empty()) plat::OpenUrl(page);
    } else if (InRange(x, 750, 800) && InRange(y, 40, 80)) {
      Zoom(true);
    } else if (InRange(x, 750, 800) && InRange(y, 230, 270)) {
      Zoom(false);
    }
  } else if (ZoomKey(key) || PadKey(key)) {
    return;
  }
  OWindow::OnKeyDown(key, x, y);
}

bool OKillWindowButton::ZoomKey(int key) {
  // The high bit of the async state means Ctrl is held at this moment.
  if ((plat::GetAsyncKeyState(plat::VK_CONTROL) & 0x8000) == 0) return false;
  if (key == plat::VK_OEM_PLUS || key == plat::VK_ADD) {
    Zoom(true);
  } else if (key == plat::VK_OEM_MINUS || key == plat::VK_SUBTRACT) {
    Zoom(false);
  } else if (key == plat::VK_0 || key == plat::VK_NUMPAD0) {
    ZoomToDesignSize();
  } else {
    return false;
  }
  return true;
}

int OKillWindowButton::StepWidth() const {
  // The step whose scale gave this window its client width, as a new window is given it.
  for (const OZoom::Size& step : OZoom::Steps) {
    // The comparison is on the rounded value because ResizeClient was given EngineRound of the
    // same product.
    if (EngineRound(LogicalWidth * OZoom::Scale(step.width)) == ClientWidth) return step.width;
  }
  return 0;
}

void OKillWindowButton::Zoom(bool enlarge) {
  const plat::Rect usable = plat::GetWorkArea(Handle);
  // A design-width window steps from its outer size and the running game, and any other window
  // steps from the width of the step it is at now.
  if (LogicalWidth == OZoom::BaseWidth) {
    const plat::Rect outer = plat::GetWindowRect(Handle);
    ShowZoomStep(OZoom::Step(outer.Width(), outer.Height(), enlarge, RunningGameCode(), usable));
  } else {
    ScaleToStep(OZoom::NextWidth(StepWidth(), enlarge, usable));
  }
}

void OKillWindowButton::ZoomToDesignSize() {
  if (LogicalWidth == OZoom::BaseWidth) {
    ShowZoomStep(OZoom::At(OZoom::BaseWidth, OZoom::BaseHeight, RunningGameCode()));
  } else {
    ScaleToStep(OZoom::BaseWidth);
  }
}

void OKillWindowButton::ShowZoomStep(const ZoomStep& step) {
  ResizeClient(step.width, step.height);
  const int corner = OZoom::Corner(step.width);
  SetRegionPixels({step.regionLeft, 0, step.width, step.height}, corner, corner);
  CentreOnScreen(step.centreShift);
  // ZoomWidth changes only when the step's width is one of OZoom's steps.
  if (OZoom::IndexOf(step.width) >= 0) ZoomWidth = step.width;
  Redraw();
}

void OKillWindowButton::ScaleToStep(int stepWidth) {
  if (OZoom::IndexOf(stepWidth) < 0 || Handle == nullptr) return;
  const plat::Rect before = plat::GetWindowRect(Handle);
  const double scale = OZoom::Scale(stepWidth);
  ResizeClient(EngineRound(LogicalWidth * scale), EngineRound(LogicalHeight * scale));
  ApplyRoundRegion();
  const plat::Rect after = plat::GetWindowRect(Handle);
  // This keeps the window's centre in place. For example, left 100 and width 800 growing to 1000
  // moves left to 100 + (800 - 1000) / 2 = 0.
  MoveWindowTo(before.left + (before.Width() - after.Width()) / 2,
               before.top + (before.Height() - after.Height()) / 2);
  ZoomWidth = stepWidth;
  Redraw();
}
