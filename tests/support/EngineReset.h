#pragma once
// A fresh engine for every test: no windows, no frame thread, a headless platform at its start.

#include <cstdint>

namespace testsupport {

// Stops the frame thread and resets the headless platform (clock at 1000 ms).
void FreshEngine();
// Closes every window a test left open, then FreshEngine.
void CloseAllWindows();
// The creation parameters of the next window: client size, background 0x00BBGGRR and style.
void SetNextWindow(int width, int height, uint32_t background, int32_t style = 3);

}  // namespace testsupport
