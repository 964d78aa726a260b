/*
 * Converts a clip loaded by the engine into the art::ClipFile model. ReadClip loads the file
 * through OClip, Convert makes one frame per child in child order, and Pixels copies each distinct
 * 24-bit bitmap into packed, top-row-first words.
 */
#include "tools/clptool/ClipModel.h"

#include <fstream>
#include <map>

#include "graphics/Obitmap.h"
#include "graphics/Oclip.h"

namespace clptool {
namespace {

art::ClipBitmap Pixels(const OBitmap& b) {
  art::ClipBitmap out;
  out.width = b.PixelWidth();
  out.height = b.PixelRows();
  out.key = b.KeyColour;
  // A positive header height marks bottom-up rows, so rows are read in reverse to make row 0 the
  // top.
  const bool bottomUp = b.PixelInfo->height > 0;
  const std::vector<uint8_t>& rows = *b.Pixels;
  for (int y = 0; y < out.height; ++y) {
    const int row = bottomUp ? out.height - 1 - y : y;
    // Rows start every Stride bytes, so any padding at the end of a row is skipped.
    const uint8_t* p = rows.data() + size_t(row) * b.Stride;
    for (int x = 0; x < out.width; ++x, p += 3) {
      // Byte 0 goes to bits 0-7 and byte 2 to bits 16-23.
      out.pixels.push_back(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16);
    }
  }
  return out;
}

// Fills `out` from the loaded clip; a bitmap is identified by the pixels it shows.
bool Convert(const OClip& clip, art::ClipFile& out) {
  // Keyed on the address of the pixel buffer, so children sharing one buffer share one bitmap
  // entry.
  std::map<const void*, int> index;
  out.frameRate = float(clip.FrameRate);
  for (OGraph* child : clip.Children) {
    auto* b = dynamic_cast<OBitmap*>(child);
    // One child that is not a 24-bit bitmap with a header fails the whole clip, and `out` may
    // already be partly filled.
    if (!b || !b->PixelInfo || b->BitsPerPixel() != 24) return false;
    auto [it, added] = index.try_emplace(b->Pixels.get(), int(out.bitmaps.size()));
    if (added) out.bitmaps.push_back(Pixels(*b));
    art::ClipFrame f;
    f.x = b->Offset.X, f.y = b->Offset.Y, f.z = b->Offset.Z;
    f.bitmap = it->second;
    f.commands = b->Params;
    out.frames.push_back(std::move(f));
  }
  return true;
}

}  // namespace

bool ReadClip(const std::string& path, art::ClipFile& out) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  auto* clip = new OClip();
  // Convert runs only after a successful Load; the clip is destroyed either way.
  bool ok = clip->Load(file, -1) && Convert(*clip, out);
  clip->Destroy();
  return ok;
}

}  // namespace clptool
