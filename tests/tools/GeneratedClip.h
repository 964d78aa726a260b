#pragma once
// The generated clips beside the test program, loaded the way the game loads them: through the
// clip loader, by the names the game uses (backslashes and mixed case included).

#include <cstdint>
#include <cstdio>
#include <string>

#include "graphics/Clipfile.h"
#include "graphics/Obitmap.h"
#include "graphics/Oclip.h"

namespace generated {

inline std::string Format(const char* pattern, int n) {
  char buf[128];
  std::snprintf(buf, sizeof buf, pattern, n);
  return buf;
}

// A clip loaded for the length of a test.
class Loaded {
 public:
  explicit Loaded(const std::string& name) : clip_(new OClip()) {
    try {
      LoadClipFile(clip_, name);
    } catch (const LoadFileError&) {
      clip_ = nullptr;
    }
  }
  ~Loaded() {
    if (clip_) clip_->Destroy();
  }
  Loaded(const Loaded&) = delete;
  Loaded& operator=(const Loaded&) = delete;

  bool Ok() const { return clip_ != nullptr; }
  int Frames() const { return clip_ ? clip_->ChildCount : 0; }
  const OBitmap& Frame(int i) const { return *dynamic_cast<OBitmap*>(clip_->Children.at(i)); }
  double Width() const { return clip_->Size.W; }
  double Height() const { return clip_->Size.H; }

 private:
  OClip* clip_;
};

struct Rect {
  double x, y, w, h;
  bool Inside(const Rect& o) const {
    return x >= o.x && y >= o.y && x + w <= o.x + o.w && y + h <= o.y + o.h;
  }
  bool Overlaps(const Rect& o) const {
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
};

// Where a frame's picture lands when its clip stands at (x, y).
inline Rect FrameAt(const Loaded& clip, int frame, double x, double y) {
  const OBitmap& b = clip.Frame(frame);
  return {x + b.Offset.X, y + b.Offset.Y, double(b.PixelWidth()), double(b.PixelRows())};
}

// The pixel at column x of row y counted from the top, whatever the stored row order.
inline uint32_t TopPixel(const OBitmap& b, int x, int y) {
  return b.GetPixel(x, b.PixelInfo->height > 0 ? b.PixelRows() - 1 - y : y);
}

}  // namespace generated
