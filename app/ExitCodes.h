#pragma once
// The program's exit codes and the two start-up failures every screen opener reports the same
// way.

class OWindow;

constexpr int ExitNormal = 0;
// A clip file of a template or a screen could not be read.
constexpr int ExitClipUnreadable = 1;
// A window could not be created.
constexpr int ExitWindowNotCreated = 2;

// A window whose construction Failed: closes it (no box) and returns ExitWindowNotCreated.
int WindowNotCreated(OWindow* window);
// A screen whose Open failed: shows the box "Could not read clip" with an empty caption and
// returns ExitClipUnreadable. The screen stays for the shut-down to close.
int ScreenClipsUnreadable();
