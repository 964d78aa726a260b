/*
 * Edits sound, saving, effects, skill level and game speed while the game window waits underneath.
 * Open snapshots all five before building anything. Restore copies the snapshot back on Cancel or
 * on a close from outside, while Yes keeps the edits. The switches write the global flags as they
 * are clicked, and a click on the speed bar writes the game window's speed at once. A confirmed
 * skill change restarts an unscored game right away, or, if the game has a score, makes the game
 * window ask about a new game once this window is gone. The keys button opens the key window over
 * this one, sharing the game window's codes.
 */
#include "app/screens/Owndoptions.h"

#include "app/Globals.h"
#include "app/Templates.h"
#include "app/screens/OpenDialog.h"
#include "app/screens/Owndkeys.h"
#include "app/screens/ScreenParts.h"
#include "controls/Obutton.h"
#include "controls/Ocheckbox.h"
#include "engine/EngineGlobals.h"
#include "game/Atetrisball.h"
#include "graphics/Oclip.h"

namespace {

// The switch column's x position and the sound switch's y position. The next two switches stack
// below it with a 5-pixel gap.
constexpr int32_t SwitchX = 70;
constexpr int32_t SoundSwitchY = 65;
constexpr int32_t SwitchGap = 5;
constexpr int32_t SkillBoxY = 315;
constexpr int32_t SkillBoxStep = 40;
// The slots sit two pixels up and left of their balls.
constexpr int32_t SlotInset = 2;
constexpr int32_t SpeedBarHeight = 25;
// The bar's balls are a 16-pixel frame of the first ball; the marker is a 20-pixel ball of
// another colour, so that the speed reads at a glance. Both fit the 22-pixel sockets.
constexpr int BarBall = 0;
constexpr int BarBallFrame = 4;
constexpr int MarkerBall = 1;
constexpr int MarkerFrame = 5;

// Both bounds are excluded.
bool InRange(int32_t v, int32_t low, int32_t high) {
  return low < v && v < high;
}

}  // namespace

// Both pointers may be null. Each use checks for that first.
OWndOptions::OWndOptions(OKillWindowButton* owner, int* speedSetting, std::array<int, 4>* keys)
    : OKillWindowButton(owner), speedSetting_(speedSetting), keys_(keys) {}

bool OWndOptions::Open() {
  soundAtOpen_ = SoundOn;
  savingAtOpen_ = SaveGameOn;
  effectsAtOpen_ = EffectsOn;
  skillAtOpen_ = SkillLevel();
  // Without a speed pointer the snapshot and the bar start at 0.
  speedAtOpen_ = speedSetting_ != nullptr ? *speedSetting_ : 0;
  if (OClip* heading = screens::AddCommonClip(*this, 1, 0, 15, 2)) {
    heading->MoveTo(static_cast<int>((LogicalWidth - heading->Size.W) / 2), 15, 2);
  }
  screens::AddCommonClip(*this, 6, 81, 68, 1);
  screens::AddPrototypeButton(*this, 8, 40, 435, screens::TagYes);
  screens::AddPrototypeButton(*this, 9, 230, 435, screens::TagNo);
  // The keys button exists only for game codes 4 to 6.
  if (GameCode >= 4 && GameCode <= 6) {
    screens::AddPrototypeButton(*this, 16, 127, 435, screens::TagSecondary);
  }
  AddSwitches();
  AddSpeedBar();
  // Shows the bar for the speed at open. It also rewrites the same value to the setting when that
  // value is a valid cell.
  SetSpeed(speedAtOpen_);
  screens::SetTopDragArea(*this);
  return OKillWindowButton::Open();
}

OCheckbox* OWndOptions::AddSwitch(int offPrototype, int onPrototype, double x, double y, bool on) {
  OButton* off = ControlPrototypes.at(offPrototype);
  OButton* onLook = ControlPrototypes.at(onPrototype);
  // A prototype that is not live gives the box no look for that state. Each box gets its own
  // clones.
  auto* box = new OCheckbox(OGraph::IsLive(off) ? off->Clone() : nullptr,
                            OGraph::IsLive(onLook) ? onLook->Clone() : nullptr, true, "");
  box->MoveTo(x, y, 0);
  // Tag 0 matches no case in OnCommand; the switches are handled in OnControlNotify.
  box->Tag = 0;
  AddObject(box);
  box->SetState(on ? 1 : 0);
  return box;
}

void OWndOptions::AddSwitches() {
  double y = SoundSwitchY;
  SoundSwitch = AddSwitch(0, 1, SwitchX, y, SoundOn);
  // Stacking uses each box's own height. For example, with 30-pixel boxes the saving switch lands
  // at 65 + 30 + 5 = 100.
  y += SoundSwitch->Size.H + SwitchGap;
  SavingSwitch = AddSwitch(0, 1, SwitchX, y, SaveGameOn);
  y += SavingSwitch->Size.H + SwitchGap;
  EffectsSwitch = AddSwitch(0, 1, SwitchX, y, EffectsOn);
  for (int level = 0; level < Levels; ++level) {
    // Skill boxes sit 40 pixels apart from y = 315. Only the box for the level at open starts on.
    SkillBoxes[level] =
        AddSwitch(2, 3, SwitchX, SkillBoxY + SkillBoxStep * level, level == skillAtOpen_);
  }
}

void OWndOptions::AddSpeedBar() {
  for (int i = 0; i < Speeds; ++i) {
    // Each socket clip sits 2 pixels up and left of its ball cell.
    screens::AddCommonClip(*this, 4, SpeedX - SlotInset + SpeedCell * i, SpeedY - SlotInset, 1);
    SpeedBalls[i] = AddSpeedBall(i, BarBall, BarBallFrame);
  }
  // The marker is a separate ball placed on the cell of the speed at open.
  SpeedMarker = AddSpeedBall(speedAtOpen_, MarkerBall, MarkerFrame);
}

ATetrisBall* OWndOptions::AddSpeedBall(int i, int prototype, int frame) {
  ATetrisBall* model = BallPrototypes[static_cast<size_t>(prototype)];
  // Returns null if the prototype is not live or the clone fails. SetSpeed tolerates null balls.
  if (!OGraph::IsLive(model)) return nullptr;
  ATetrisBall* ball = model->Clone();
  if (ball == nullptr) return nullptr;
  ball->FrameRate = 0;
  ball->SetVelocity(0, 0, 0);
  ball->SetFrame(frame, true);
  ball->MoveTo(SpeedX + SpeedCell * i, SpeedY, 0);
  AddObject(ball);
  return ball;
}

void OWndOptions::SetSpeed(int n) {
  for (int i = 0; i < Speeds; ++i) {
    // Balls are shown only in the cells below the speed. For example, n = 3 shows cells 0 to 2,
    // and the marker stands in cell 3.
    if (OGraph::IsLive(SpeedBalls[i])) SpeedBalls[i]->SetVisible(i < n);
  }
  if (OGraph::IsLive(SpeedMarker)) {
    SpeedMarker->MoveTo(SpeedX + SpeedCell * n, SpeedY, 0);
    SpeedMarker->SetVisible(true);
  }
  speedShown_ = n;
  // speedShown_ takes any n, but the setting is written only for 0 to Speeds - 1.
  if (n >= 0 && n < Speeds && speedSetting_ != nullptr) *speedSetting_ = n;
}

int OWndOptions::SkillLevel() const {
  // Without a live game window the level reads as 0.
  return IsLiveWindow(MainWindow) ? MainWindow->skillLevel : 0;
}

bool OWndOptions::DestroyScene() {
  if (levelChangeNoted_ && IsLiveWindow(MainWindow)) {
    // The game window asks "START NEW" / "GAME ?" when this wake-up reaches it.
    MainWindow->skillToRestore = skillAtOpen_ + 1;
    MainWindow->PostWakeUp();
  }
  levelChangeNoted_ = false;
  SoundSwitch = SavingSwitch = EffectsSwitch = nullptr;
  SkillBoxes.fill(nullptr);
  SpeedBalls.fill(nullptr);
  SpeedMarker = nullptr;
  return OKillWindowButton::DestroyScene();
}

void OWndOptions::OnClose(bool& /*allow*/) {
  if (answered_) return;
  Restore();
  Answered();
}

void OWndOptions::OnKeyDown(int key, int32_t x, int32_t y) {
  Deferred.RunPending();
  // Pad keys are consumed before the speed-bar hit test.
  if (PadOptionKey(key)) return;
  if (InRange(x, SpeedX, SpeedX + SpeedCell * Speeds) &&
      InRange(y, SpeedY, SpeedY + SpeedBarHeight)) {
    // The cell index comes from integer division. For example, a click 1.5 cells past SpeedX picks
    // cell 1.
    SetSpeed((x - SpeedX) / SpeedCell);
  }
  OKillWindowButton::OnKeyDown(key, x, y);
}

void OWndOptions::OnControlNotify(OControl* sender, uint16_t code) {
  OKillWindowButton::OnControlNotify(sender, code);
  // The base notification runs first. The toggles are then skipped while paused or once the window
  // has been answered.
  if (code != NotifyClick || PauseMode || IgnoreCommands) return;
  if (sender == SoundSwitch) SoundOn = !SoundOn;
  if (sender == SavingSwitch) SaveGameOn = !SaveGameOn;
  if (sender == EffectsSwitch) EffectsOn = !EffectsOn;
  for (int level = 0; level < Levels; ++level) {
    if (sender != SkillBoxes[level] || !IsLiveWindow(MainWindow)) continue;
    // The old level's box goes off before the clicked one advances to on by itself.
    const int current = MainWindow->skillLevel;
    if (current >= 0 && current < Levels && OGraph::IsLive(SkillBoxes[current])) {
      SkillBoxes[current]->SetState(0);
    }
    MainWindow->skillLevel = level;
  }
}

// Only clicks on the Yes, No and keys buttons act here. The switches are handled in
// OnControlNotify.
void OWndOptions::OnCommand(OControl* sender, uint16_t code) {
  if (code != NotifyClick || !OGraph::IsLive(sender) || answered_) return;
  switch (sender->Tag) {
    case screens::TagYes:
      // A restart of the game runs on the UI thread, when the wake-up arrives.
      answered_ = true;
      // answered_ is set at once, so a second Yes or a No is ignored before Confirm runs.
      Deferred.Defer(*this, [this] { Confirm(); });
      break;
    case screens::TagNo:
      Restore();
      Answered();
      break;
    case screens::TagSecondary:
      Deferred.Defer(*this, [this] { OpenKeys(); });
      break;
    default:
      break;
  }
}

void OWndOptions::Confirm() {
  if (IsLiveWindow(MainWindow) && MainWindow->skillLevel != skillAtOpen_) {
    // A scored game is not restarted here. DestroyScene passes the change on to the game window
    // instead.
    if (MainWindow->score != 0) {
      levelChangeNoted_ = true;
    } else {
      // With no score the restart happens right away, on the thread running the deferred action.
      MainWindow->Restart();
    }
  }
  Answered();
}

void OWndOptions::Restore() {
  SoundOn = soundAtOpen_;
  SaveGameOn = savingAtOpen_;
  EffectsOn = effectsAtOpen_;
  // The skill level and speed are written back to the game window; the switch visuals are left as
  // they are, since the window is closing.
  if (IsLiveWindow(MainWindow)) MainWindow->skillLevel = skillAtOpen_;
  if (speedSetting_ != nullptr) *speedSetting_ = speedAtOpen_;
}

void OWndOptions::Answered() {
  answered_ = true;
  IgnoreCommands = true;
  screens::LiftOwnerPause(*this);
  screens::PostClose(*this);
}

void OWndOptions::OpenKeys() {
  if (keys_ == nullptr) return;
  // The key window takes the mouse: this window, disabled behind it, must not keep the capture
  // its keys button took.
  SetHotControl(nullptr);
  // The factory runs inside OpenDialog. The key window is owned by this one and edits keys_ in
  // place.
  screens::OpenDialog(OWndKeys::Width, OWndKeys::Height,
                      [this] { return new OWndKeys(this, keys_); });
}
