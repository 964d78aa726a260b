#pragma once
// The bold blue "Courier New" text of the Top10 rows and the key names.

#include <cstdint>

class OText;
class OWindow;

namespace screens {

// Windows colour value of the list texts: red 0x31, green 0x31, blue 0xBA.
constexpr uint32_t ListTextColour = 12202289;
constexpr int32_t ListTextWeight = 1000;

// An empty, visible list text of the given height at (x, y, depth), in the window.
OText* AddListText(OWindow& window, double x, double y, double depth, int32_t height);

}  // namespace screens
