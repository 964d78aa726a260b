/*
 * Reads and writes the settings file: four TAB-ended decimal fields inside a sealed file, the game
 * code first and then three switches. ReadSettings splits the unsealed text by position and hands
 * each non-empty field to StoreField, so a short text leaves the later fields at their start
 * values. DataFilePath decides where each data file lives.
 */
#include "data/Settings.h"

#include <algorithm>

#include "data/Decimaltext.h"
#include "data/Tscorestable.h"

namespace {

// Index 3, and through the default case any higher index, sets effectsOn; any non-zero decimal
// turns a switch on.
void StoreField(int index, std::string_view field, Settings& settings) {
  const bool on = ReadDecimal(field) != 0;
  switch (index) {
    case 0: {
      // Kept in a signed byte before the range test, as the game code always was.
      const auto code = static_cast<int8_t>(ReadDecimal(field));
      // A field of 260 wraps to 4 in the byte and is kept, while 8 or -2 give -1.
      settings.gameCode = code < -1 || code > 7 ? -1 : code;
      break;
    }
    case 1:
      settings.soundOn = on;
      break;
    case 2:
      settings.saveGameOn = on;
      break;
    default:
      settings.effectsOn = on;
      break;
  }
}

}  // namespace

std::string DataFilePath(std::string_view name, std::string_view folder) {
  if (name.size() < 2) return {};
  const bool placed = name.find(':') != std::string_view::npos ||
                      name.find("\\\\") != std::string_view::npos || name.front() == '/';
  if (placed) return std::string(name);
  // A single leading backslash is dropped so that the folder's own separator is not doubled:
  // "\keys.dat" becomes the folder followed by "keys.dat".
  if (name.front() == '\\') name.remove_prefix(1);
  return std::string(folder) + std::string(name);
}

Settings ReadSettings(const std::string& path) {
  std::string text;
  TScoresTable().ReadSealedFile(path, text);
  // A missing, damaged or empty file all arrive here as an empty text, and all give the defaults,
  // game code -1.
  if (text.empty()) return Settings{};
  // A field left empty keeps the start value, and the game code starts at 0 here.
  Settings settings{.gameCode = 0};
  size_t pos = 0;
  for (int index = 0; index < 4; ++index) {
    // A last field with no TAB after it runs to the end of the text; pos stays within the text, so
    // any fields after it read as empty.
    const size_t end = std::min(text.find('\t', pos), text.size());
    if (end > pos) StoreField(index, std::string_view(text).substr(pos, end - pos), settings);
    pos = std::min(end + 1, text.size());
  }
  return settings;
}

void WriteSettings(const Settings& settings, const std::string& path) {
  const auto flag = [](bool on) { return on ? "1\t" : "0\t"; };
  const std::string text = std::to_string(settings.gameCode) + '\t' + flag(settings.soundOn) +
                           flag(settings.saveGameOn) + flag(settings.effectsOn);
  TScoresTable().WriteSealedFile(path, text);
}
