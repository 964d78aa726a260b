// The game's UI-thread side: the pending work that the frame thread hands over with a wake-up
// (result, leave and skill questions, the save on the way out) and the game keys.
#include <mutex>
#include <utility>

#include "app/Globals.h"
#include "engine/EngineGlobals.h"
#include "engine/platform/VirtualKeys.h"
#include "game/Agametetris.h"
#include "game/Atetrisfigure.h"

namespace {

constexpr int KeyP = 'P';

}  // namespace

void AGameTetris::OnKeyDown(int key, int32_t x, int32_t y) {
  if (Failed) {
    AGameWindow::OnKeyDown(key, x, y);
    return;
  }
  ShowResultOnce();
  AnswerLeaveRequest();
  AskSkillChangeOnce();
  if (savePending) FinishLeave();
  GameKey(key);
  AGameWindow::OnKeyDown(key, x, y);
}

void AGameTetris::ShowResultOnce() {
  // Every wake-up after the end finds endShown; the result belongs to the end, not the wake-up.
  if (!endShown || resultAsked) return;
  resultAsked = true;
  if (score == 0) {
    Restart();
  } else {
    OpenScreen(Screen::Result);
  }
}

void AGameTetris::AnswerLeaveRequest() {
  if (!leaveRequested) return;
  // Cleared as the question opens: a key pressed behind it, or the wake-up that follows a yes,
  // must not ask again.
  leaveRequested = false;
  if (std::exchange(quitRequested, false)) {
    PauseMode = true;
    OpenScreen(Screen::QuitQuestion);
    return;
  }
  {
    std::lock_guard lock(EngineLock);
    switchTarget = NextScreen;
  }
  if (score == 0 || SaveGameOn) {
    leaveConfirmed = true;
  } else {
    // The menu has lifted the pause before the game asks.
    PauseMode = true;
    OpenScreen(Screen::SwitchQuestion);
  }
}

void AGameTetris::AskSkillChangeOnce() {
  if (skillToRestore == 0 || gameOverStage != 0 || skillQuestionAsked) return;
  skillQuestionAsked = true;
  PauseMode = true;
  OpenScreen(Screen::NewGameQuestion);
}

void AGameTetris::FinishLeave() {
  savePending = false;
  if (SaveGameOn) SaveGame();
  SaveKeys();
  std::lock_guard lock(EngineLock);
  if (score == 0) GameCode = -1;
  ScreenToClose = this;
  // Only now may a close go through: the game has been saved.
  closeAllowed = true;
}

// While the game stands paused, a key that turned or launched the figure would do it unseen.
bool AGameTetris::ActsWhilePaused(int key) {
  return key == plat::VK_F1 || key == plat::VK_RETURN || key == KeyP || key == plat::VK_PAUSE;
}

void AGameTetris::GameKey(int key) {
  const bool playing = gameOverStage == 0 && figure != nullptr;
  if (key == 0) return;  // the wake-up
  const int pad = PadControlOf(key);
  const bool padActsWhilePaused = pad == PadPause || pad == PadHelp;
  if (PauseMode && !ActsWhilePaused(key) && !padActsWhilePaused) return;
  if (key == plat::VK_F1 || pad == PadHelp) {
    PauseMode = true;
    OpenScreen(Screen::Help);
  } else if (key == plat::VK_RETURN) {
    PauseMode = true;
    ShowMinimized(false);
  } else if (key == keys[KeyFast] || pad == KeyFast) {
    if (playing) figure->FastMove();
  } else if (key == keys[KeyRotate] || pad == KeyRotate) {
    if (!playing) return;
    figure->Rotate(1);
    if (skillLevel != Novice) figure->Launch();
  } else if (key == KeyP || key == plat::VK_PAUSE || pad == PadPause) {
    PauseMode = !PauseMode;
  }
}

void AGameTetris::OnClose(bool& allow) {
  // The close that follows the save goes through as it is.
  if (closeAllowed) {
    allow = true;
    return;
  }
  allow = false;
  RequestQuit();
}

void AGameTetris::OnEndSession() {
  // A game on its way out has saved already.
  if (Failed || closeAllowed) return;
  FinishLeave();
}

void AGameTetris::RequestQuit() {
  if (savePending) {
    // A leave already under way only has to save first; it asks nothing more.
    std::lock_guard lock(EngineLock);
    NextScreen = ScreenQuit;
    return;
  }
  PauseMode = true;
  leaveRequested = true;
  quitRequested = true;
  PostWakeUp();
}
