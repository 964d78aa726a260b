#pragma once
// The saved game "save%d.dat", one per game code (4 Column, 5 Deuce, 6 Triad), in the
// program's data folder. Its text is a row of signed decimal fields, each followed by a TAB:
//   speed setting, skill level, score, bonus, colours in play, miss countdown,
//   one field per colour slot in play (the prototype number it holds),
//   180 cells (-1 empty, else the colour slot of the ball),
//   the current figure's three colours, then the preview's three (prototype numbers, -1 for a
//   missing ball: a Deuce figure's third field is always -1).
// A text is parsed whole into a SavedGame before the game sees any of it, so a file that is
// abandoned halfway leaves nothing behind in the game.
//
// A game takes a record as a whole: the six values, slot s = prototype colourSlots[s], a resting
// ball of slot cells[i] in each occupied cell, the current figure started with its colours (and
// launched at once on Master), the preview started at its place, then the game goes on from
// there: no initial fill, the chain counter at 1, the countdown ball showing missCountdown.
// A record whose board holds no ball (or whose figure finds no room) starts a new game.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SavedGame {
  static constexpr int kCells = 180;
  static constexpr int32_t kMaxScore = 999'999'999;  // nine digits are shown
  // Ball colours as the prototype numbers of the figure's first three balls.
  using FigureColours = std::array<int32_t, 3>;

  // After parsing every field holds a value the game can take as it stands:
  int32_t speedSetting = 1;  // 0 to 4
  int32_t skillLevel = 0;    // 0 Novice, 1 Expert, 2 Master
  int32_t score = 0;         // 0 to kMaxScore
  int32_t bonus = 0;         // 0 to score
  // The prototype number (0 to 5, no two alike) held by each colour slot in play, slot 0 first;
  // the count is coloursInPlay (1 to 6). Slots beyond it are not in the file: the game leaves
  // its own there.
  std::vector<int32_t> colourSlots = {0, 1, 2, 3, 4, 5};
  int32_t missCountdown = 1;  // 0 or 1
  // Cell index row * 10 + column: -1 empty, else a colour slot below coloursInPlay. The balls
  // rest in their cells, Idle, on frame 9.
  std::array<int32_t, kCells> cells = EmptyBoard();
  // Filled from GetColours (-1 for each missing ball); after parsing each is 0 to 6, a file's -1
  // read as 0. Both are present after parsing; the preview's fields read as 0 when the file
  // ends before them. A figure without balls is left out of the file, and a preview is written
  // only after a current figure, so the game fills `figure` (NextFigure first when it has none).
  std::optional<FigureColours> figure;
  std::optional<FigureColours> preview;

  int32_t ColoursInPlay() const { return static_cast<int32_t>(colourSlots.size()); }
  static std::array<int32_t, kCells> EmptyBoard();
  bool operator==(const SavedGame&) const = default;
};

// The whole text checked into a record, or no record when the file must be abandoned: zero
// colours in play, a slot outside 0 to 5 or repeated, a cell outside -1 to coloursInPlay - 1,
// or an empty or missing slot, cell or current-figure field. The first six fields are bounded
// instead: speed outside 0 to 4 reads 1, skill outside 0 to 2 reads 0, a negative score or
// bonus 0, a score above kMaxScore kMaxScore, a bonus above the score the score, colours in
// play outside 0 to 5 read 6, a countdown other than 0 reads 1. One of them left empty keeps
// the value in `current` (the game's own, before the load). Text after the preview is ignored.
std::optional<SavedGame> ParseSavedGame(std::string_view text, const SavedGame& current = {});
// The text of the file, the absent figures left out.
std::string SavedGameText(const SavedGame& game);

// No record when the file is missing or damaged too.
std::optional<SavedGame> ReadSavedGame(const std::string& path, const SavedGame& current = {});
void WriteSavedGame(const SavedGame& game, const std::string& path);

// The same on "save%d.dat" in the program's data folder, %d the game code.
std::string SavedGamePath(int gameCode);
std::optional<SavedGame> ReadSavedGame(int gameCode, const SavedGame& current = {});
void WriteSavedGame(const SavedGame& game, int gameCode);
