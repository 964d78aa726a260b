/*
 * Reads a key script of lines in the form "tick key down|up" into key events sorted by tick.
 * KeyByName turns the key word into a code taken from the game's own keys, the pause key or a
 * plain number. ParseKeyScript stops at the first bad line and puts that line's number in error.
 */
#include "tools/playtool/KeyScript.h"

#include <algorithm>
#include <sstream>

namespace playtool {

namespace {

constexpr int KeyP = 'P';

std::optional<int> KeyByName(const std::string& name, const GameKeys& keys) {
  static constexpr std::array<const char*, 4> kNames = {"left", "right", "rotate", "fast"};
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    // The four names map in order onto the first four entries of keys.
    if (name == kNames[i]) return keys[i];
  }
  if (name == "P" || name == "p" || name == "pause") return KeyP;
  // Key codes have at most three digits; a longer number is no key (and would not fit an int).
  if (!name.empty() && name.size() <= 3 && std::all_of(name.begin(), name.end(), ::isdigit)) {
    const int code = std::stoi(name);
    // 0 and anything above 255 are not keys.
    if (code > 0 && code < 256) return code;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<KeyEvent>> ParseKeyScript(std::istream& in, const GameKeys& keys,
                                                    std::string& error) {
  std::vector<KeyEvent> events;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::istringstream fields(line);
    std::string tick, key, state, extra;
    // Blank lines and lines whose first word starts with # are skipped, but they still count
    // toward the line number.
    if (!(fields >> tick) || tick[0] == '#') continue;
    fields >> key >> state;
    const bool numeric = std::all_of(tick.begin(), tick.end(), ::isdigit);
    const std::optional<int> code = KeyByName(key, keys);
    // A tick of more than nine digits is refused, which keeps stol within range; a fourth word
    // also makes the line bad.
    if (!numeric || tick.size() > 9 || !code || (state != "down" && state != "up") ||
        (fields >> extra)) {
      error = "line " + std::to_string(number) + ": expected \"tick key down|up\": " + line;
      return std::nullopt;
    }
    events.push_back({std::stol(tick), *code, state == "down"});
  }
  // The sort is stable, so events of the same tick keep their order in the script.
  std::stable_sort(events.begin(), events.end(),
                   [](const KeyEvent& a, const KeyEvent& b) { return a.tick < b.tick; });
  return events;
}

}  // namespace playtool
