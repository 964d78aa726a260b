#pragma once
// The clip file as the game reads it: a 32-byte header, an index of bitmap resources and frame
// records, then the bitmaps (16-byte header and 24-bit rows, bottom row first, each row padded
// to four bytes). Little-endian throughout.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/Canvas.h"

namespace art {

struct ClipBitmap {
  int width = 0, height = 0;
  uint32_t key = 0;              // transparent colour, 0x00RRGGBB
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, top row first
};

struct ClipFrame {
  double x = 0, y = 0, z = 0;
  int bitmap = 0;  // index among the bitmaps
  std::vector<int32_t> commands;
};

struct ClipFile {
  float frameRate = 0;
  std::vector<ClipBitmap> bitmaps;
  std::vector<ClipFrame> frames;

  // Adds a bitmap and one frame that shows it at (x, y); returns the bitmap's index.
  int AddFrame(ClipBitmap bitmap, double x = 0, double y = 0);
};

std::vector<uint8_t> SerializeClip(const ClipFile& clip);

// The picture laid over a plain background colour: its soft edges are mixed with that colour
// ahead of time (the game draws clip pixels opaque), and what the picture does not cover
// becomes the key colour. The key is the background colour itself unless given.
ClipBitmap Flatten(const Canvas& picture, Rgb background);
ClipBitmap Flatten(const Canvas& picture, Rgb background, uint32_t key);
// The same over a known backdrop picture, with the picture's top-left at (x, y) in it.
ClipBitmap FlattenOver(const Canvas& picture, const Canvas& backdrop, int x, int y, uint32_t key);

}  // namespace art
