#pragma once
// The four clptool commands. Each returns the process exit code (0 on success) and writes its
// complaints to stderr.

#include <iosfwd>
#include <string>

namespace clptool {

// Frame rate, frames (offsets, bitmap index, command words) and bitmaps (size, key colour) as
// JSON.
int Info(const std::string& clipPath, std::ostream& out);
// Every frame to DIR/frame_NNN.png (frames that share a bitmap share the file) and the manifest
// DIR/clip.txt that `Pack` reads.
int Unpack(const std::string& clipPath, const std::string& dir);
// A clip file from a manifest: "rate R" then one "frame FILE X Y Z KEY [WORD ...]" line per
// frame (KEY as RRGGBB hex); frames naming the same PNG share one bitmap. File names are
// relative to the manifest's folder.
int Pack(const std::string& manifestPath, const std::string& outPath);
// One PNG with every clip under DIR, a block per file under its name; transparent pixels show as a
// grey checkerboard.
int Sheet(const std::string& dir, const std::string& outPath);

}  // namespace clptool
