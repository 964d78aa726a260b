#pragma once
// The game keys "keys.dat" in the program's data folder: four virtual-key codes in the order of
// KeyBindings::Action, each in signed decimal followed by a TAB.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct KeyBindings {
  // The order of the codes, of the fields in the file and of the key configuration window.
  enum Action { kMoveLeft, kMoveRight, kRotate, kFastMove };
  // The arrow keys Left, Right, Down and Up.
  static constexpr std::array<int32_t, 4> kDefaults = {37, 39, 40, 38};

  std::array<int32_t, 4> codes = kDefaults;

  bool operator==(const KeyBindings&) const = default;
};

// Never fails: an empty text, an empty or missing field, or a code outside 1 to 255 (no key,
// or beyond the key state the window keeps) gives that action its default.
KeyBindings ParseKeyBindings(std::string_view text);
std::string KeyBindingsText(const KeyBindings& keys);

// The defaults when the file is missing or damaged.
KeyBindings ReadKeyBindings(const std::string& path);
void WriteKeyBindings(const KeyBindings& keys, const std::string& path);
// The same on "keys.dat" in the program's data folder, wherever the program was started
// from.
std::string KeysFilePath();
KeyBindings ReadKeyBindings();
void WriteKeyBindings(const KeyBindings& keys);
