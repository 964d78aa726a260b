#include <algorithm>
#include <array>

#include "app/Random.h"
#include "app/Templates.h"
#include "game/Agameevents.h"
#include "game/Agametetris.h"
#include "game/Atetrisball.h"
#include "game/Atetrisfigure.h"

namespace {

// Ticks per second by speed setting.
constexpr std::array<int32_t, 5> kSpeedTable = {30, 60, 90, 120, 150};
constexpr uint32_t WinkEveryMs = 4000;
constexpr int NewBallFrameRate = 20;
constexpr int PushOutBurstSize = 7;
constexpr int BoardClearedBonus = 6000;
constexpr int16_t KeyHeld = int16_t(0x8000);

}  // namespace

int32_t AGameTetris::SpeedRate(int setting) {
  return kSpeedTable[std::clamp(setting, 0, static_cast<int>(kSpeedTable.size()) - 1)];
}

void AGameTetris::Tick(uint32_t now) {
  if (Failed) return;
  // The skill-change question may be asked again once its answer has cleared the request.
  if (skillToRestore == 0) skillQuestionAsked = false;
  if (!PauseMode && !GameStep(now)) return;
  AGameWindow::Tick(now);
}

bool AGameTetris::GameStep(uint32_t now) {
  FrameRate = SpeedRate(speedSetting);
  StepFigure();
  WinkStep(now);
  if (figureLanded) {
    figureLanded = false;
    StartResolution(3);
    scoreAtLanding = score;
  }
  PollMoveKeys();
  // The last balls of added lines start a resolution pass that belongs to this same tick, so
  // the board steps once more. Never a third time: that second step has no balls left to place.
  if (BoardStep()) BoardStep();
  return NextFigureOrLeave();
}

void AGameTetris::StepFigure() {
  if (!figure) return;
  if (events == nullptr) {
    figure->Step();
    return;
  }
  const std::vector<ATetrisBall*> flying = figure->balls;
  figure->Step();
  if (!figureLanded) return;
  std::vector<int> landedIn;
  for (ATetrisBall* ball : flying) {
    const auto cell = std::find(cells.begin(), cells.end(), ball);
    if (ball != nullptr && cell != cells.end()) landedIn.push_back(int(cell - cells.begin()));
  }
  events->FigureLanded(*this, landedIn);
}

void AGameTetris::WinkStep(uint32_t now) {
  if (now - lastWinkTime <= WinkEveryMs) return;
  lastWinkTime = now;
  const std::vector<ATetrisBall*> balls = BoardBalls();
  if (balls.empty()) return;
  ATetrisBall* ball = balls[rand15() % balls.size()];
  if (ball->motion != ATetrisBall::Idle || ball->winkPhase == 1) return;
  ball->winkPhase = 1;
  ball->FrameRate = 0;
}

// True when the last balls of added lines went in and their resolution pass has started.
bool AGameTetris::BoardStep() {
  if (resolvePasses > 0 && gameOverStage == 0) ResolveWatched();
  SteerFigure();
  ExplodeWatched();
  if (!pushList.empty()) {
    PushOneBall();
  } else if (addingLines && !LinesStep()) {
    return false;
  }
  return PlaceNewBalls();
}

bool AGameTetris::KeyHeldDown(int key) const {
  return key >= 0 && key < static_cast<int>(KeyState.size()) && (KeyState[key] & KeyHeld) != 0;
}

void AGameTetris::SteerFigure() {
  if (gameOverStage != 0 || !figure) return;
  if (ActionHeld(KeyLeft)) {
    figure->MoveLeft();
  } else if (ActionHeld(KeyRight)) {
    figure->MoveRight();
  } else {
    return;
  }
  if (skillLevel != Master) figure->Launch();
}

void AGameTetris::PushOneBall() {
  const int i = pushList.back();
  pushList.pop_back();
  ATetrisBall* ball = BallAt(i);
  if (ball == nullptr) return;
  ball->PushToCell(i + Columns);
  const int y = static_cast<int>(ball->Position.Y);
  if (y != lastPushY) {
    PlaySoundEffect(SoundLinePush);
    lastPushY = y;
  }
  if (i + Columns < CellCount) {
    MoveBall(i, i + Columns);
    return;
  }
  // Pushed out over the bottom edge: the game is lost.
  BurstBallIn(i, PushOutBurstSize);
  if (!endShown && gameOverStage == 0) {
    gameOverStage = 1;
    endReason = AGameEvents::PushedOut;
  }
}

bool AGameTetris::LinesStep() {
  const int d = linesLeft--;
  if (d != 0) {
    PlanLinePush();
    return false;
  }
  addingLines = false;
  if (gameOverStage > 0) {
    EndGame();
    return true;
  }
  newBallCells.clear();
  for (int j = 0; j < linesTotal * Columns; ++j) newBallCells.push_back(j);
  ShuffleQueue(newBallCells);
  return true;
}

void AGameTetris::PlanLinePush() {
  pushList.clear();
  for (int i = 0; i < CellCount; ++i) {
    const ATetrisBall* ball = cells[i];
    if (ball != nullptr && ball->motion == ATetrisBall::Pushed) {
      // The last push is still under way: try this line again on the next tick.
      pushList.clear();
      ++linesLeft;
      return;
    }
    pushList.push_back(ball != nullptr ? i : NoCell);
  }
  ShuffleRows(pushList);
  std::erase(pushList, NoCell);
}

bool AGameTetris::PlaceNewBalls() {
  if (newBallCells.empty()) return false;
  const int d = newBallDelay--;
  if (d != 0 || endShown) return false;
  for (int k = 0; k < 2 && !newBallCells.empty(); ++k) {
    const int cell = newBallCells.front();
    newBallCells.pop_front();
    int slot = 0;
    if (!newBallColours.empty()) {
      slot = newBallColours.front();
      newBallColours.pop_front();
    } else {
      slot = RandomColourSlot();
    }
    PlaceNewBall(cell, slot);
  }
  PlaySoundEffect(SoundNewBalls);
  newBallDelay = 1;
  if (initialFill || !newBallCells.empty()) {
    if (newBallCells.empty()) initialFill = false;
    return false;
  }
  // The last balls of the added lines are in: one resolution pass, at once.
  StartResolution(1);
  return true;
}

void AGameTetris::PlaceNewBall(int cell, int slot) {
  // A cell that is taken keeps its ball; a second one would be lost to the board.
  if (cell < 0 || cell >= CellCount || cells[cell] != nullptr) return;
  ATetrisBall* ball = NewBall(slot);
  if (ball == nullptr) return;
  const Point origin = CellOrigin(cell);
  ball->MoveTo(origin.x, origin.y, 0);
  ball->SetFrame(0, true);
  ball->FrameRate = NewBallFrameRate;
  ball->SetVelocity(0, 0, 0);
  ball->motion = ATetrisBall::Appearing;
  PlaceBall(ball, cell);
}

bool AGameTetris::EndSequenceOver() const {
  return gameOverStage != 0 && !addingLines && pushList.empty() && explosionQueue.empty();
}

bool AGameTetris::BoardQuiet() const {
  for (const ATetrisBall* ball : cells) {
    if (ball != nullptr && ball->motion != ATetrisBall::Idle) return false;
  }
  return pushList.empty() && explosionQueue.empty();
}

bool AGameTetris::NextFigureOrLeave() {
  // A window whose game has not been started has no figures to give.
  if (!figure || !previewFigure) return true;
  if (gameOverStage != 0) {
    if (!EndSequenceOver()) return true;
    // With fewer than five balls to explode the fifth explosion never came to ask for the
    // result. A leave confirmed meanwhile waits for the result's answer (Restart).
    if (!endShown) {
      endShown = true;
      PostWakeUp();
    }
    return true;
  }
  if (!readyForNextFigure && !leaveConfirmed) return true;
  if (BoardBalls().empty()) {
    bonus += BoardClearedBonus;
    score += BoardClearedBonus;
    ShowScore();
    ++gameOverStage;
    endReason = AGameEvents::BoardCleared;
    EndGame();
    return false;
  }
  if (!BoardQuiet()) return true;
  if (leaveConfirmed) {
    BeginLeave();
  } else {
    readyForNextFigure = false;
    NextFigure();
  }
  return true;
}

void AGameTetris::BeginLeave() {
  // The close is allowed only once the UI thread has saved (OnKeyDown).
  leaveConfirmed = false;
  savePending = true;
  PostWakeUp();
}
