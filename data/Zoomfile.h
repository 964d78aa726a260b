#pragma once
// The zoom file "zoom.dat": the zoom step the player last chose, so that the next start opens at
// it again. One decimal field, the game window's width at that step, followed by a TAB, inside a
// sealed file. A file of its own keeps the settings file's format as it always was.

#include <string>

// The width kept in the file; 0 when the file is missing, damaged or holds no number. The
// caller decides whether the width is a step the screen allows.
int ReadZoomWidth(const std::string& path);
void WriteZoomWidth(int width, const std::string& path);
// The same, on "zoom.dat" in the program's data folder.
int ReadZoomWidth();
void WriteZoomWidth(int width);
