#include "engine/Okillwindowbutton.h"

#include <array>
#include <string>

#include "app/AppSettings.h"
#include "app/Globals.h"
#include "app/Templates.h"
#include "controls/Astringb.h"
#include "controls/Ocontrol.h"
#include "engine/EngineGlobals.h"
#include "game/Okillball.h"
#include "graphics/Obitmap.h"
#include "graphics/Oclip.h"

namespace {

constexpr int LeftButton = 1;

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

bool InRange(int32_t v, int32_t low, int32_t high) {
  return low < v && v < high;
}

}  // namespace

OKillWindowButton::OKillWindowButton(OKillWindowButton* owner)
    : OWindow(owner), MainWindow(owner) {}

OKillWindowButton::~OKillWindowButton() = default;

void OKillWindowButton::Restart() {}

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

void OKillWindowButton::AddFramePieces() {
  for (std::size_t i = 0; i < kFramePieces.size(); ++i) {
    OClip* tmpl = DialogFrameClips[i];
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

bool OKillWindowButton::DestroyScene() {
  PauseLine.reset();
  ContinueLine.reset();
  const bool result = OWindow::DestroyScene();
  DimOverlay = nullptr;
  PausePlate = nullptr;
  return result;
}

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
  if (!IsLiveWindow(MainWindow) && TickDue(now)) {
    LiveShardCount = 0;
  }
  // A dialog over the window covers it: the lines would peek out beside the dialog.
  const bool linesWanted = PauseMode && !Disabled;
  if (PauseMode != PauseShown || linesWanted != PauseLinesShown) ShowPauseChange();
  if (PauseMode) return;
  RunDelayedCommand(now);
  if (IsLiveWindow(MainWindow)) MainWindow->Tick(now);
  OWindow::Tick(now);
}

void OKillWindowButton::RunDelayedCommand(uint32_t now) {
  if (CommandArmed) {
    // Without effects the command counts as already overdue, so this very tick runs it.
    CommandTime = EffectsOn ? now : now - CommandDelayMs - 1;
    CommandWaiting = true;
    CommandArmed = false;
  }
  if (!CommandWaiting || now - CommandTime <= CommandDelayMs) return;
  CommandWaiting = false;
  // A control destroyed while its burst played has nothing left to act on.
  if (!OGraph::IsLive(CommandControl)) return;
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
  if (code == NotifyPress && sender->Tag >= FirstCommandTag && sender->Transparency != 255) {
    sender->SetTransparency(255);
    if (EffectsOn) BurstButton(sender);
  }
}

void OKillWindowButton::BurstButton(OControl* button) {
  PlaySoundEffect(SoundButtonBurst);
  const bool big = button->Tag < FirstSmallBurstTag;
  const int size = big ? 9 : 6;
  const int colour = button->Tag - (big ? FirstCommandTag : FirstSmallBurstTag);
  const int x = (static_cast<int>(button->Size.W) - 32) / 2 + static_cast<int>(button->Offset.X);
  const int y = (static_cast<int>(button->Size.H) - 32) / 2 + static_cast<int>(button->Offset.Y);
  BallBurst(this, x, y, size, colour, false, ButtonBurstBalls);
}

void OKillWindowButton::OnKeyDown(int key, int32_t x, int32_t y) {
  if (key == LeftButton) {
    if (InRange(x, 590, 690) && InRange(y, 100, 180)) {
      const std::string& page = settings::MakerPages().catalogue;
      if (!page.empty()) plat::OpenUrl(page);
    } else if (InRange(x, 750, 800) && InRange(y, 40, 80)) {
      Zoom(true);
    } else if (InRange(x, 750, 800) && InRange(y, 230, 270)) {
      Zoom(false);
    }
  }
  OWindow::OnKeyDown(key, x, y);
}

ZoomStep OKillWindowButton::ComputeZoom(int width, int height, bool enlarge, int gameCode) {
  struct Size3 {
    int from, to, toHeight, margin;
  };
  static constexpr std::array<Size3, 2> kEnlarge = {{{640, 800, 600, 16}, {512, 640, 480, 12}}};
  static constexpr std::array<Size3, 2> kShrink = {{{800, 640, 480, 12}, {640, 512, 384, 10}}};
  ZoomStep step{width, height, 0, 0};
  // The side margin belongs to the new width; a width that stays keeps the step's default.
  int margin = enlarge ? 10 : 16;
  for (const Size3& s : enlarge ? kEnlarge : kShrink) {
    if (s.from != width) continue;
    step.width = s.to;
    step.height = s.toHeight;
    margin = s.margin;
  }
  // The game window shows only its right part: the board and the panel.
  if (gameCode == 4 || gameCode == 5) {
    step.regionLeft = 3 * step.width / 10;
    step.centreShift = 240;
  } else if (gameCode == 6) {
    step.regionLeft = 3 * step.width / 10 - margin;
    step.centreShift = 240;
  }
  return step;
}

void OKillWindowButton::Zoom(bool enlarge) {
  const plat::Rect outer = plat::GetWindowRect(Handle);
  const ZoomStep step = ComputeZoom(outer.Width(), outer.Height(), enlarge, GameCode);
  ResizeClient(step.width, step.height);
  const int corner = step.width / 26;
  SetRoundRegion({step.regionLeft, 0, step.width, step.height}, corner);
  CentreOnScreen(step.centreShift);
  Redraw();
}
