#pragma once
// The end of a Windows session (Ending.cpp).

namespace plat::win32 {

// UI thread: when a console event asked the program to end, runs the program's handler and
// returns true; the message loop then ends.
bool TakeTermination();
// UI thread, from WM_ENDSESSION: the session ends when the window procedure returns, so the
// handler runs now.
void EndSessionNow();

}  // namespace plat::win32
