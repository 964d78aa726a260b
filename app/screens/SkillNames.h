#pragma once
// The names of the three skill levels, as the screens show them.

#include <array>
#include <string>

namespace screens {

inline constexpr std::array<const char*, 3> SkillNames = {"Novice", "Expert", "Master"};

// The level's name, or "" for a level outside 0 to 2.
inline std::string SkillName(int level) {
  return level >= 0 && level < static_cast<int>(SkillNames.size()) ? SkillNames[level] : "";
}

}  // namespace screens
