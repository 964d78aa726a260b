/*
 * Turns saved key bindings into a KeyBindings value and back: one TAB-ended decimal field per
 * code, kept in a file read and written through TScoresTable's sealed-file calls.
 */
#include "data/Keybindings.h"

#include <optional>

#include "data/Decimaltext.h"
#include "data/Tscorestable.h"

namespace {

// Key code 0 is the game window's wake-up, and the key state has 256 entries.
bool IsKeyCode(int32_t code) {
  return code >= 1 && code <= 255;
}

}  // namespace

KeyBindings ParseKeyBindings(std::string_view text) {
  KeyBindings keys;
  TabFields fields(text);
  for (int32_t& code : keys.codes) {
    const std::optional<int32_t> field = fields.Next();
    // An empty, missing or out-of-range field keeps the code a fresh KeyBindings already holds,
    // and reading goes on with the next field, so an empty text gives the fresh bindings.
    if (field && IsKeyCode(*field)) code = *field;
  }
  return keys;
}

std::string KeyBindingsText(const KeyBindings& keys) {
  std::string text;
  for (int32_t code : keys.codes) AppendField(text, code);
  return text;
}

KeyBindings ReadKeyBindings(const std::string& path) {
  std::string text;
  TScoresTable().ReadSealedFile(path, text);
  return ParseKeyBindings(text);
}

void WriteKeyBindings(const KeyBindings& keys, const std::string& path) {
  TScoresTable().WriteSealedFile(path, KeyBindingsText(keys));
}
