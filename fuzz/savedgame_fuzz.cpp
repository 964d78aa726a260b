// Any text as a saved game: either abandoned or a record a game can take as it stands, which
// writes back to a text that parses to the same record and writes the same text again.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/Savedgame.h"

namespace {

bool Within(int32_t value, int32_t low, int32_t high) {
  return value >= low && value <= high;
}

bool Playable(const SavedGame& game) {
  if (!Within(game.speedSetting, 0, 4) || !Within(game.skillLevel, 0, 2)) return false;
  if (!Within(game.score, 0, SavedGame::kMaxScore) || !Within(game.bonus, 0, game.score)) {
    return false;
  }
  if (!Within(game.ColoursInPlay(), 1, 6) || !Within(game.missCountdown, 0, 1)) return false;
  unsigned seen = 0;
  for (int32_t prototype : game.colourSlots) {
    if (!Within(prototype, 0, 5) || (seen & (1u << prototype)) != 0) return false;
    seen |= 1u << prototype;
  }
  for (int32_t cell : game.cells) {
    if (!Within(cell, -1, game.ColoursInPlay() - 1)) return false;
  }
  if (!game.figure || !game.preview) return false;
  for (const auto& figure : {*game.figure, *game.preview}) {
    for (int32_t colour : figure) {
      if (!Within(colour, 0, 6)) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::optional<SavedGame> game = ParseSavedGame(input);
  if (!game) return 0;
  if (!Playable(*game)) __builtin_trap();
  const std::string text = SavedGameText(*game);
  const std::optional<SavedGame> again = ParseSavedGame(text);
  if (!again || *again != *game || SavedGameText(*again) != text) __builtin_trap();
  return 0;
}
