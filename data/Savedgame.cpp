#include "data/Savedgame.h"

#include <algorithm>

#include "data/Decimaltext.h"
#include "data/Tscorestable.h"

namespace {

constexpr int32_t kPrototypes = 6;
// Figure colours are taken as they stand up to 6; anything else, -1 for a missing ball
// included, starts that ball in prototype 0.
constexpr int32_t kLastFigureColour = 6;

bool Outside(int32_t value, int32_t low, int32_t high) {
  return value < low || value > high;
}

// Fields 1 to 6 never abandon a file: each is bounded to a value a game can hold. The colours
// in play come back through `colours`, since the slots that give them are still to be read.
void ReadHead(TabFields& fields, const SavedGame& current, SavedGame& game, int32_t& colours) {
  game.speedSetting = fields.Next().value_or(current.speedSetting);
  game.skillLevel = fields.Next().value_or(current.skillLevel);
  game.score = fields.Next().value_or(current.score);
  game.bonus = fields.Next().value_or(current.bonus);
  colours = fields.Next().value_or(current.ColoursInPlay());
  game.missCountdown = fields.Next().value_or(current.missCountdown);

  if (Outside(game.speedSetting, 0, 4)) game.speedSetting = 1;
  if (Outside(game.skillLevel, 0, 2)) game.skillLevel = 0;
  game.score = std::clamp(game.score, 0, SavedGame::kMaxScore);
  game.bonus = std::clamp(game.bonus, 0, game.score);
  if (Outside(colours, 0, kPrototypes - 1)) colours = kPrototypes;
  if (game.missCountdown != 0) game.missCountdown = 1;
}

bool ReadSlots(TabFields& fields, int32_t colours, SavedGame& game) {
  game.colourSlots.clear();
  for (int32_t slot = 0; slot < colours; ++slot) {
    const std::optional<int32_t> prototype = fields.Next();
    if (!prototype || Outside(*prototype, 0, kPrototypes - 1)) return false;
    if (std::ranges::find(game.colourSlots, *prototype) != game.colourSlots.end()) return false;
    game.colourSlots.push_back(*prototype);
  }
  return true;
}

bool ReadCells(TabFields& fields, SavedGame& game) {
  for (int32_t& cell : game.cells) {
    const std::optional<int32_t> slot = fields.Next();
    if (!slot || Outside(*slot, -1, game.ColoursInPlay() - 1)) return false;
    cell = *slot;
  }
  return true;
}

// An absent field is nothing when the figure must be there, and prototype 0 otherwise.
std::optional<SavedGame::FigureColours> ReadFigure(TabFields& fields, bool required) {
  SavedGame::FigureColours colours{};
  for (int32_t& colour : colours) {
    const std::optional<int32_t> field = fields.Next();
    if (!field && required) return std::nullopt;
    colour = field.value_or(0);
    if (Outside(colour, 0, kLastFigureColour)) colour = 0;
  }
  return colours;
}

void AppendFigure(std::string& text, const SavedGame::FigureColours& colours) {
  for (int32_t colour : colours) AppendField(text, colour);
}

}  // namespace

std::array<int32_t, SavedGame::kCells> SavedGame::EmptyBoard() {
  std::array<int32_t, kCells> cells{};
  cells.fill(-1);
  return cells;
}

std::optional<SavedGame> ParseSavedGame(std::string_view text, const SavedGame& current) {
  TabFields fields(text);
  SavedGame game;
  int32_t colours = 0;
  ReadHead(fields, current, game, colours);
  if (colours == 0 || !ReadSlots(fields, colours, game) || !ReadCells(fields, game)) {
    return std::nullopt;
  }
  game.figure = ReadFigure(fields, true);
  if (!game.figure) return std::nullopt;
  game.preview = ReadFigure(fields, false);
  return game;
}

std::string SavedGameText(const SavedGame& game) {
  std::string text;
  for (int32_t value : {game.speedSetting, game.skillLevel, game.score, game.bonus,
                        game.ColoursInPlay(), game.missCountdown}) {
    AppendField(text, value);
  }
  for (int32_t prototype : game.colourSlots) AppendField(text, prototype);
  for (int32_t cell : game.cells) AppendField(text, cell);
  // Without the current figure the preview's fields would be read back in its place.
  if (!game.figure) return text;
  AppendFigure(text, *game.figure);
  if (game.preview) AppendFigure(text, *game.preview);
  return text;
}

std::optional<SavedGame> ReadSavedGame(const std::string& path, const SavedGame& current) {
  std::string text;
  if (!TScoresTable().ReadSealedFile(path, text) || text.empty()) return std::nullopt;
  return ParseSavedGame(text, current);
}

void WriteSavedGame(const SavedGame& game, const std::string& path) {
  TScoresTable().WriteSealedFile(path, SavedGameText(game));
}
