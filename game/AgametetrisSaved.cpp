// Where the game meets its two files: the saved game (written on the way out when saving is on,
// read back when a window of the same type starts) and the key bindings. The file texts are the
// data layer's; the game only fills a record from itself or takes one whole.
#include <algorithm>
#include <optional>

#include "app/Globals.h"
#include "app/Templates.h"
#include "data/Keybindings.h"
#include "data/Savedgame.h"
#include "game/Agametetris.h"
#include "game/Atetrisball.h"
#include "game/Atetrisfigure.h"

// The game's keys and the file's fields come in the same order.
static_assert(int{AGameTetris::KeyLeft} == int{KeyBindings::kMoveLeft} &&
              int{AGameTetris::KeyRight} == int{KeyBindings::kMoveRight} &&
              int{AGameTetris::KeyRotate} == int{KeyBindings::kRotate} &&
              int{AGameTetris::KeyFast} == int{KeyBindings::kFastMove});

namespace {

// The file of a game type is named after its game code: 4 Column, 5 Deuce, 6 Triad.
int GameCodeOf(int type) {
  return type + 4;
}

std::optional<SavedGame::FigureColours> ColoursOf(const ATetrisFigure* figure) {
  if (figure == nullptr || figure->balls.empty()) return std::nullopt;
  int c1 = -1, c2 = -1, c3 = -1;
  figure->GetColours(c1, c2, c3);
  return SavedGame::FigureColours{c1, c2, c3};
}

bool BoardEmpty(const SavedGame& record) {
  return std::all_of(record.cells.begin(), record.cells.end(), [](int32_t v) { return v < 0; });
}

}  // namespace

SavedGame AGameTetris::SavedRecord() const {
  SavedGame record;
  record.speedSetting = speedSetting;
  record.skillLevel = skillLevel;
  record.score = score;
  record.bonus = bonus;
  record.missCountdown = missCountdown;
  record.colourSlots.clear();
  for (int s = 0; s < coloursInPlay; ++s) {
    record.colourSlots.push_back(colourSlots[s] != nullptr ? colourSlots[s]->colour : s);
  }
  for (int i = 0; i < CellCount; ++i) {
    record.cells[i] = cells[i] != nullptr ? SlotOfColour(cells[i]->colour) : -1;
  }
  record.figure = ColoursOf(figure.get());
  record.preview = ColoursOf(previewFigure.get());
  return record;
}

void AGameTetris::SaveGame() {
  SavedGame record;
  if (gameOverStage != 0) {
    // An ended game leaves nothing to play on, whether or not its last balls have exploded.
    record = SavedRecord();
    record.cells.fill(-1);
  } else {
    // The file always holds a figure in play: a game left between two figures gets its next.
    if (figure && figure->balls.empty()) NextFigure();
    record = SavedRecord();
  }
  WriteSavedGame(record, GameCodeOf(gameType));
}

bool AGameTetris::LoadGame() {
  // An empty field of the first six keeps the game's own value.
  const std::optional<SavedGame> record = ReadSavedGame(GameCodeOf(gameType), SavedRecord());
  return record.has_value() && TakeSavedGame(*record);
}

void AGameTetris::ClearForLoad() {
  if (figure) figure->ClearBalls();
  if (previewFigure) previewFigure->ClearBalls();
  for (int i = 0; i < CellCount; ++i) RemoveBall(i);
  ResetGame();
}

bool AGameTetris::TakeSavedGame(const SavedGame& record) {
  ClearForLoad();
  // Skill and speed are the player's settings: they stay even when the record gives no game.
  speedSetting = record.speedSetting;
  skillLevel = record.skillLevel;
  if (BoardEmpty(record) || !record.figure || !figure || !previewFigure) return false;
  score = scoreAtLanding = record.score;
  bonus = record.bonus;
  missCountdown = record.missCountdown;
  coloursInPlay = record.ColoursInPlay();
  for (int s = 0; s < coloursInPlay; ++s) colourSlots[s] = BallPrototypes[record.colourSlots[s]];
  for (int i = 0; i < CellCount; ++i) {
    if (record.cells[i] < 0) continue;
    ATetrisBall* ball = NewBall(record.cells[i]);
    if (ball == nullptr) continue;
    ball->MoveTo(ball->Position.X, ball->Position.Y, 0);
    SettleBall(ball, i);
  }
  // A colour no slot holds (a Deuce's unused third field) starts as slot 0's.
  const SavedGame::FigureColours& f = *record.figure;
  if (!figure->Start(this, 0, 0, false, f[0], f[1], f[2])) {
    ClearForLoad();
    return false;
  }
  if (skillLevel == Master) figure->Launch();
  const SavedGame::FigureColours p = record.preview.value_or(SavedGame::FigureColours{-1, -1, -1});
  const Point place = PreviewPlace(gameType);
  previewFigure->Start(this, place.x, place.y, true, p[0], p[1], p[2]);
  // The game goes on where it was left, not from a new game's fill or the last game's chain.
  initialFill = false;
  chainCounter = 1;
  ShowCountdown(missCountdown > 0);
  return true;
}

void AGameTetris::LoadKeys() {
  const KeyBindings read = ReadKeyBindings();
  std::copy(read.codes.begin(), read.codes.end(), keys.begin());
}

void AGameTetris::SaveKeys() {
  KeyBindings bound;
  std::copy(keys.begin(), keys.end(), bound.codes.begin());
  WriteKeyBindings(bound);
}
