#pragma once
// A clip file as clptool sees it, read through the game's own clip loader: frames with their
// offsets and command words, and the distinct bitmaps they show (frames that share a bitmap
// after loading share it here too).

#include <string>

#include "tools/assetgen/ClipWriter.h"

namespace clptool {

// Reads a clip file with the engine's loader. The frame rate is the one the game uses (whole
// frames per second). False when the game would refuse the file.
bool ReadClip(const std::string& path, art::ClipFile& out);

}  // namespace clptool
