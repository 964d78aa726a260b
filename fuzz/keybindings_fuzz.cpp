// Any text as the key bindings: four codes of real keys, which write back to a text that parses
// to the same bindings.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/Keybindings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const KeyBindings keys = ParseKeyBindings(input);
  for (int32_t code : keys.codes) {
    if (code < 1 || code > 255) __builtin_trap();
  }
  const std::string text = KeyBindingsText(keys);
  if (ParseKeyBindings(text) != keys) __builtin_trap();
  return 0;
}
