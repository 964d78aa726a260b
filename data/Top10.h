#pragma once
// The Top10 table "table.dat": every player's best results per game type and skill level, as
// records of a TScoresTable. Each operation on a path loads the file afresh; the ones that
// change it save it again.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Tscorestable.h"
#include "engine/platform/Platform.h"

struct ScoreEntry {
  std::string name;
  int32_t score = 0;
  bool operator==(const ScoreEntry&) const = default;
};

// Game code (4 Column, 5 Deuce, 6 Triad) times 10 plus skill level (0 to 2) plus 1.
int CategoryNumber(int gameCode, int skillLevel);
// "%d-%d-%d" of year, month and day: 2002-7-5.
std::string DateText(const plat::Date& date);

// Before the first change replaces a table file that is there but cannot be opened, the file is
// kept beside it with this suffix ("table.dat.bad"), replacing an older copy. When that copy
// cannot be made, the table is not replaced and the change reports failure.
inline constexpr std::string_view UnreadableTableSuffix = ".bad";

// The one way a record enters the table; TAB, CR and LF in the name become spaces. True when
// the table was written.
bool AddResult(const std::string& path, const std::string& date, int gameCode, int skillLevel,
               int32_t score, std::string_view name);
// Highest first; among equal scores the record that stands later in the file first.
std::vector<ScoreEntry> TenBest(const TScoresTable& table, int category);
std::vector<ScoreEntry> TenBest(const std::string& path, int category);
std::optional<ScoreEntry> BestResult(const TScoresTable& table, int category);
std::optional<std::string> DefaultName(const std::string& path, int category);
// Removes the category's records for every player name; true when the table was written.
bool ClearCategory(const std::string& path, int category);

// The same on "table.dat" in the program's data folder, dated today.
std::string TableFilePath();
bool AddResult(int gameCode, int skillLevel, int32_t score, std::string_view name);
bool ClearCategory(int category);
