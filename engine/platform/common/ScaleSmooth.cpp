// The smoothing stretch: each target pixel is the area-weighted average of the source pixels
// its footprint covers, which is what a halftone stretch gives for photographs and clips.
#include <algorithm>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/common/Rects.h"

namespace plat {
namespace {

struct Tap {
  int index;
  double weight;
};

// For each of `count` target cells, the source cells of [first, first + span) it covers and
// their share of its footprint.
std::vector<std::vector<Tap>> Footprints(int first, int span, int count) {
  std::vector<std::vector<Tap>> taps(static_cast<size_t>(count));
  double step = static_cast<double>(span) / count;
  for (int t = 0; t < count; ++t) {
    double lo = t * step;
    double hi = lo + step;
    for (int s = static_cast<int>(lo); s < span && s < hi; ++s) {
      double covered = std::min(hi, s + 1.0) - std::max(lo, static_cast<double>(s));
      if (covered > 0) taps[static_cast<size_t>(t)].push_back({first + s, covered / step});
    }
  }
  return taps;
}

}  // namespace

void ScaleSmooth(const FrameBuffer& src, Rect from, FrameBuffer& dst, Rect to) {
  from = common::Intersect(from, {0, 0, src.width, src.height});
  to = common::Intersect(to, {0, 0, dst.width, dst.height});
  if (common::IsEmpty(from) || common::IsEmpty(to)) return;
  auto columns = Footprints(from.left, from.Width(), to.Width());
  auto rows = Footprints(from.top, from.Height(), to.Height());
  for (int ty = 0; ty < to.Height(); ++ty) {
    uint8_t* out = dst.Pixel(to.left, to.top + ty);
    for (int tx = 0; tx < to.Width(); ++tx, out += 3) {
      double sum[3] = {0, 0, 0};
      for (const Tap& row : rows[static_cast<size_t>(ty)]) {
        for (const Tap& col : columns[static_cast<size_t>(tx)]) {
          const uint8_t* in = src.Pixel(col.index, row.index);
          double w = row.weight * col.weight;
          for (int c = 0; c < 3; ++c) sum[c] += in[c] * w;
        }
      }
      for (int c = 0; c < 3; ++c)
        out[c] = static_cast<uint8_t>(std::clamp(sum[c] + 0.5, 0.0, 255.0));
    }
  }
}

}  // namespace plat
