// Where the data files meet the running program: its folder and today's date. Kept apart so
// that the file formats build and test without a platform backend.
#include "data/Keybindings.h"
#include "data/Savedgame.h"
#include "data/Settings.h"
#include "data/Top10.h"
#include "engine/platform/Platform.h"

std::string DataFilePath(std::string_view name) {
  return DataFilePath(name, plat::ExecutableFolder());
}

Settings ReadSettings() {
  return ReadSettings(DataFilePath("state0.dat"));
}

void WriteSettings(const Settings& settings) {
  WriteSettings(settings, DataFilePath("state0.dat"));
}

std::string TableFilePath() {
  return plat::ExecutableFolder() + "table.dat";
}

void AddResult(int gameCode, int skillLevel, int32_t score, std::string_view name) {
  AddResult(TableFilePath(), DateText(plat::LocalDate()), gameCode, skillLevel, score, name);
}

std::string SavedGamePath(int gameCode) {
  return DataFilePath("save" + std::to_string(gameCode) + ".dat");
}

std::optional<SavedGame> ReadSavedGame(int gameCode, const SavedGame& current) {
  return ReadSavedGame(SavedGamePath(gameCode), current);
}

void WriteSavedGame(const SavedGame& game, int gameCode) {
  WriteSavedGame(game, SavedGamePath(gameCode));
}

std::string KeysFilePath() {
  return DataFilePath("keys.dat");
}

KeyBindings ReadKeyBindings() {
  return ReadKeyBindings(KeysFilePath());
}

void WriteKeyBindings(const KeyBindings& keys) {
  WriteKeyBindings(keys, KeysFilePath());
}
