// Where the data files meet the running program: its folder and today's date. Kept apart so
// that the file formats build and test without a platform backend.
#include <filesystem>

#include "data/Keybindings.h"
#include "data/Savedgame.h"
#include "data/Settings.h"
#include "data/Top10.h"
#include "data/Zoomfile.h"
#include "engine/platform/Platform.h"

// Every data path is this folder's text with a file name appended directly, so it must end with a
// separator.
std::string ProgramDataFolder() {
  return plat::PlayerDataFolder();
}

// Only the writers call this first; a read from a missing folder simply finds no file.
void MakeProgramDataFolder() {
  std::error_code ignored;  // a folder that cannot be made fails the write, silently
  std::filesystem::create_directories(ProgramDataFolder(), ignored);
}

// The names passed below are bare, so each of them resolves inside the data folder.
std::string DataFilePath(std::string_view name) {
  return DataFilePath(name, ProgramDataFolder());
}

Settings ReadSettings() {
  return ReadSettings(DataFilePath("state0.dat"));
}

void WriteSettings(const Settings& settings) {
  MakeProgramDataFolder();
  WriteSettings(settings, DataFilePath("state0.dat"));
}

int ReadZoomWidth() {
  return ReadZoomWidth(DataFilePath("zoom.dat"));
}

void WriteZoomWidth(int width) {
  MakeProgramDataFolder();
  WriteZoomWidth(width, DataFilePath("zoom.dat"));
}

std::string TableFilePath() {
  return DataFilePath("table.dat");
}

bool AddResult(int gameCode, int skillLevel, int32_t score, std::string_view name) {
  MakeProgramDataFolder();
  // The date is taken when the result is added, as DateText's year-month-day text of the local
  // date.
  return AddResult(TableFilePath(), DateText(plat::LocalDate()), gameCode, skillLevel, score, name);
}

bool ClearCategory(int category) {
  MakeProgramDataFolder();
  return ClearCategory(TableFilePath(), category);
}

std::string SavedGamePath(int gameCode) {
  // Game code 5 gives save5.dat, so each game code keeps its own saved game.
  return DataFilePath("save" + std::to_string(gameCode) + ".dat");
}

std::optional<SavedGame> ReadSavedGame(int gameCode, const SavedGame& current) {
  // current supplies the value for any of the first six fields that is left empty in the file.
  return ReadSavedGame(SavedGamePath(gameCode), current);
}

void WriteSavedGame(const SavedGame& game, int gameCode) {
  MakeProgramDataFolder();
  WriteSavedGame(game, SavedGamePath(gameCode));
}

std::string KeysFilePath() {
  return DataFilePath("keys.dat");
}

KeyBindings ReadKeyBindings() {
  return ReadKeyBindings(KeysFilePath());
}

void WriteKeyBindings(const KeyBindings& keys) {
  MakeProgramDataFolder();
  WriteKeyBindings(keys, KeysFilePath());
}
