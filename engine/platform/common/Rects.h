#pragma once
// Rectangle arithmetic and the plain pixel copies both backends use.

#include "engine/platform/Platform.h"

namespace plat::common {

Rect Intersect(const Rect& a, const Rect& b);
bool IsEmpty(const Rect& r);
bool Contains(const Rect& r, int x, int y);
// Copies rectangle r of src to the same place of dst; r is clipped to both buffers.
void CopyRect(const FrameBuffer& src, FrameBuffer& dst, Rect r);
// Nearest-pixel stretch of the whole of src onto the whole of dst (a plain StretchBlt).
void StretchNearest(const FrameBuffer& src, FrameBuffer& dst);
// Fills rectangle r (clipped) with a 0x00BBGGRR colour.
void Fill(FrameBuffer& buffer, Rect r, uint32_t colour);

}  // namespace plat::common
