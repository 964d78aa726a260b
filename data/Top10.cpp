#include "data/Top10.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {

// The walk of a category: highest score first, later-inserted first among equal scores.
template <typename Visit>
void WalkCategory(const TScoresTable& table, int category, Visit visit) {
  const std::string wanted = std::to_string(category);
  for (auto it = table.records.rbegin(); it != table.records.rend(); ++it) {
    if (it->second.category == wanted && !visit(ScoreEntry{it->second.name, it->first})) return;
  }
}

TScoresTable LoadedTable(const std::string& path) {
  TScoresTable table;
  table.LoadTable(path);
  return table;
}

// A table that is there but cannot be opened (damaged, or sealed by a build with another key) is
// about to be replaced by what this run sees; a copy beside it keeps the player's records
// recoverable. False when that copy could not be made: the table must then stay as it is.
bool KeepUnreadable(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return true;
  std::filesystem::copy_file(path, path + std::string(UnreadableTableSuffix),
                             std::filesystem::copy_options::overwrite_existing, error);
  return !error;
}

// The table as it stands, or nothing when it may not be replaced.
std::optional<TScoresTable> TableToChange(const std::string& path) {
  TScoresTable table;
  if (!table.LoadTable(path) && !KeepUnreadable(path)) return std::nullopt;
  return table;
}

// A TAB, CR or LF pasted into a name would split its line in the file and lose the record.
std::string StorableName(std::string_view name) {
  std::string out(name);
  std::replace_if(
      out.begin(), out.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
  return out;
}

}  // namespace

int CategoryNumber(int gameCode, int skillLevel) {
  return gameCode * 10 + skillLevel + 1;
}

std::string DateText(const plat::Date& date) {
  return std::to_string(date.year) + '-' + std::to_string(date.month) + '-' +
         std::to_string(date.day);
}

bool AddResult(const std::string& path, const std::string& date, int gameCode, int skillLevel,
               int32_t score, std::string_view name) {
  std::optional<TScoresTable> table = TableToChange(path);
  if (!table) return false;
  table->AddRecordLine(date + '\t' + StorableName(name) + '\t' +
                       std::to_string(CategoryNumber(gameCode, skillLevel)) + '\t' +
                       std::to_string(score));
  return table->SaveTable(path);
}

std::vector<ScoreEntry> TenBest(const TScoresTable& table, int category) {
  std::vector<ScoreEntry> best;
  WalkCategory(table, category, [&](ScoreEntry entry) {
    best.push_back(std::move(entry));
    return best.size() < 10;
  });
  return best;
}

std::vector<ScoreEntry> TenBest(const std::string& path, int category) {
  return TenBest(LoadedTable(path), category);
}

std::optional<ScoreEntry> BestResult(const TScoresTable& table, int category) {
  std::optional<ScoreEntry> best;
  WalkCategory(table, category, [&](ScoreEntry entry) {
    best = std::move(entry);
    return false;
  });
  return best;
}

std::optional<std::string> DefaultName(const std::string& path, int category) {
  const std::optional<ScoreEntry> best = BestResult(LoadedTable(path), category);
  if (!best) return std::nullopt;
  return best->name;
}

bool ClearCategory(const std::string& path, int category) {
  std::optional<TScoresTable> table = TableToChange(path);
  if (!table) return false;
  const std::string wanted = std::to_string(category);
  std::erase_if(table->records, [&](const auto& entry) { return entry.second.category == wanted; });
  return table->SaveTable(path);
}
