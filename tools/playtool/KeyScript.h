#pragma once
// Key files of the playing tool: one key event a line, "tick key down|up". The key is one of the
// four game keys by name (left, right, rotate, fast), P for pause, or a virtual-key code.
// Empty lines and lines starting with # are skipped.

#include <array>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace playtool {

struct KeyEvent {
  long tick = 0;
  int key = 0;  // a virtual-key code once resolved
  bool down = false;
  bool operator==(const KeyEvent&) const = default;
};

// The four game keys in their order (move left, move right, rotate, fast move).
using GameKeys = std::array<int, 4>;

// Parses a key file against the game's keys. On a bad line returns nothing and sets `error`
// to the line number and what is wrong.
std::optional<std::vector<KeyEvent>> ParseKeyScript(std::istream& in, const GameKeys& keys,
                                                    std::string& error);

}  // namespace playtool
