#include <array>
#include <utility>

#include "app/Globals.h"
#include "app/Templates.h"
#include "controls/Astringb.h"
#include "game/Agameevents.h"
#include "game/Agametetris.h"
#include "game/Atetrisball.h"
#include "game/Atetrisfigure.h"

namespace {

// While StartGame runs and until the first tick sets the speed.
constexpr int32_t StartFrameRate = 40;

// Top-left of the first preview ball, by game type.
constexpr std::array<AGameTetris::Point, 3> kPreviewPlace = {{{633, 364}, {633, 375}, {620, 378}}};

}  // namespace

AGameTetris::Point AGameTetris::PreviewPlace(int type) {
  return kPreviewPlace[type >= 0 && type < 3 ? type : 0];
}

bool AGameTetris::StartGame(std::unique_ptr<ATetrisFigure> flying,
                            std::unique_ptr<ATetrisFigure> preview, int type) {
  gameType = type;
  initialRows = type == Triad ? 6 : 4;
  figure = std::move(flying);
  previewFigure = std::move(preview);
  savePending = false;
  BuildBoardView(type);
  ResetGame();
  LoadKeys();
  if (!Open()) return false;
  FrameRate = StartFrameRate;
  if (!SaveGameOn || !LoadGame()) NewGame();
  ShowLevel();
  return true;
}

void AGameTetris::ResetGame() {
  initialFill = true;
  resolvePasses = explodeCountdown = gameOverStage = newBallDelay = linesLeft = linesTotal = 0;
  explodeInterval = 5;
  score = bonus = 0;
  skillToRestore = 0;
  readyForNextFigure = figureLanded = endShown = addingLines = endGameRun = false;
  minimiseRequested = false;
  resultAsked = skillQuestionAsked = false;
  endReason = AGameEvents::NotEnded;
  pushList.clear();
  explosionQueue.clear();
  newBallCells.clear();
  newBallColours.clear();
  cells.fill(nullptr);
}

void AGameTetris::NewGame() {
  coloursInPlay = ColourCount;
  missCountdown = 1;
  for (int i = 0; i < ColourCount; ++i) colourSlots[i] = BallPrototypes[i];
  newBallCells.clear();
  newBallColours.clear();
  for (int j = 0; j < initialRows * Columns; ++j) {
    newBallCells.push_back(j);
    newBallColours.push_back(j % ColourCount);
  }
  ShuffleQueue(newBallCells);
  ShuffleQueue(newBallColours);
  cells.fill(nullptr);
  readyForNextFigure = true;
}

void AGameTetris::Restart() {
  // The answered result (or, with no points, the end itself) is the last thing a game that the
  // player chose to leave shows: it leaves now instead of starting anew.
  if (leaveConfirmed && gameOverStage != 0) {
    leaveConfirmed = false;
    FinishLeave();
    return;
  }
  if (figure) figure->ClearBalls();
  if (previewFigure) previewFigure->ClearBalls();
  for (int i = 0; i < CellCount; ++i) RemoveBall(i);
  if (levelLine) levelLine->ClearLine();
  ResetGame();
  NewGame();
  ShowLevel();
}

void AGameTetris::NextFigure() {
  if (!figure || !previewFigure) return;
  int c1 = -1, c2 = -1, c3 = -1;
  if (!previewFigure->balls.empty()) {
    previewFigure->GetColours(c1, c2, c3);
    PlaySoundEffect(SoundNewBalls);
  }
  if (!figure->Start(this, 0, 0, false, c1, c2, c3)) {
    ++gameOverStage;
    endReason = AGameEvents::NoRoom;
    EndGame();
    return;
  }
  if (skillLevel == Master) figure->Launch();
  const Point place = PreviewPlace(gameType);
  previewFigure->Start(this, place.x, place.y, true, -1, -1, -1);
  chainCounter = 1;
  if (missCountdown >= 0 && missCountdown < 2) ShowCountdown(missCountdown > 0);
  if (events != nullptr) events->FigureStarted(*this);
}

void AGameTetris::EndGame() {
  // Lines ordered in the resolution that cleared the board are still pushed onto the empty
  // board afterwards, and their last push would end the game a second time.
  if (endGameRun) return;
  endGameRun = true;
  playedLevel = skillLevel;
  readyForNextFigure = false;
  // A figure still in play joins the board; one that has landed already has nothing to hand over.
  if (figure && !figure->balls.empty()) figure->Land();
  explosionQueue.clear();
  for (int i = 0; i < CellCount; ++i) {
    ATetrisBall* ball = cells[i];
    if (ball == nullptr) continue;
    explosionQueue.push_back(i);
    ball->motion = ATetrisBall::Idle;
    ball->SetFrame(ATetrisBall::RestFrame, true);
    ball->SetVelocity(0, 0, 0);
    const Point origin = CellOrigin(i);
    ball->MoveTo(origin.x, origin.y, ball->Offset.Z);
  }
  if (events != nullptr) events->GameEnded(*this, endReason);
  if (!explosionQueue.empty()) {
    // Every ball explodes, in random order and slower than in play, without score.
    ShuffleQueue(explosionQueue);
    explodeInterval *= 2;
    explodeCountdown = 0;
    return;
  }
  endShown = true;
  PostWakeUp();
  PlaySoundEffect(SoundBoardCleared);
}
