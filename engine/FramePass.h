#pragma once
// Whether the engine lock's holder is inside a frame pass (engine/FrameThread.cpp). Read under
// the engine lock: the pass holds it from start to end, so true means the caller is the frame
// thread, running a pass that will show what a window's redraw leaves waiting.

bool InFramePass();
