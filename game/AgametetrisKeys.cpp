// The game's UI-thread side: the pending work that the frame thread hands over with a wake-up
// (result, leave and skill questions, the save on the way out) and the game keys.
#include <mutex>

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
  int32_t next = 0;
  {
    std::lock_guard lock(EngineLock);
    next = NextScreen;
  }
  if (next == ScreenQuit) {
    PauseMode = true;
    OpenScreen(Screen::QuitQuestion);
  } else if (score == 0 || SaveGameOn) {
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

void AGameTetris::GameKey(int key) {
  const bool playing = gameOverStage == 0 && figure != nullptr;
  if (key == 0) return;  // the wake-up
  if (key == plat::VK_F1) {
    PauseMode = true;
    OpenScreen(Screen::Help);
  } else if (key == plat::VK_RETURN) {
    PauseMode = true;
    ShowMinimized(false);
  } else if (key == keys[KeyFast]) {
    if (playing) figure->FastMove();
  } else if (key == keys[KeyRotate]) {
    if (!playing) return;
    figure->Rotate(1);
    if (skillLevel != Novice) figure->Launch();
  } else if (key == KeyP || key == plat::VK_PAUSE) {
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
  std::lock_guard lock(EngineLock);
  NextScreen = ScreenQuit;
  // A leave already under way only has to save first; it asks nothing more.
  if (savePending) return;
  PauseMode = true;
  leaveRequested = true;
  PostWakeUp();
}
