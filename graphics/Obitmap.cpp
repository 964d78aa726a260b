#include "graphics/Obitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <istream>

#include "engine/Owindow.h"
#include "engine/Rounding.h"
#include "graphics/BitmapFormat.h"

OBitmap::~OBitmap() {
  DropScaledCopy();
}

void OBitmap::DropScaledCopy() {
  OBitmap* copy = ScaledCopy;
  ScaledCopy = nullptr;
  if (!IsLive(copy)) return;
  copy->ScaledFrom = nullptr;
  copy->Destroy();
}

void OBitmap::Release() {
  if (IsLive(ScaledFrom) && ScaledFrom->ScaledCopy == this) ScaledFrom->ScaledCopy = nullptr;
  ScaledFrom = nullptr;
  DropScaledCopy();
  if (ShareCount > 0) return;
  const bool wasVisible = Visible;
  if (wasVisible) SetVisible(false);
  Size.W = Size.H = 0;
  Stride = 0;
  if (IsLive(Source)) {
    // A clone only borrows the pixels; the source goes once its last clone lets go of it.
    OGraph* source = Source;
    Source = nullptr;
    --source->ShareCount;
    source->Destroy();
  }
  Source = nullptr;
  PixelInfo.reset();
  Pixels.reset();
  PixelInfoSize = 0;
  if (wasVisible) SetVisible(true);
}

OBitmap* OBitmap::Clone() {
  auto* copy = new OBitmap;
  copy->CopyFrom(this);
  const auto* shown = dynamic_cast<const OBitmap*>(IsLive(copy->Source) ? copy->Source : this);
  if (shown == nullptr) shown = this;
  copy->PixelInfo = shown->PixelInfo;
  copy->Pixels = shown->Pixels;
  copy->PixelInfoSize = shown->PixelInfoSize;
  copy->Stride = shown->Stride;
  copy->KeyColour = KeyColour;
  copy->KeyTolerance = std::abs(KeyTolerance);
  return copy;
}

namespace {

bool SamePixel(double a, double b) {
  return EngineRound(a) == EngineRound(b);
}

// The most whole pixels that `length` logical pixels span at `scale` between two rounded edges:
// the scaled length rounded up (a hair of floating-point error does not count).
int WidestSpan(double length, double scale) {
  return static_cast<int>(std::ceil(EngineRound(length) * scale - 1e-9));
}

}  // namespace

bool OBitmap::MoveTo(double x, double y, double z) {
  const bool redraw = Visible && !(SamePixel(Position.X, Position.X + x - Offset.X) &&
                                   SamePixel(Position.Y, Position.Y + y - Offset.Y) &&
                                   SamePixel(Position.Z, Position.Z + z - Offset.Z));
  if (redraw) SetVisible(false);
  const bool moved = OGraph::MoveTo(x, y, z);
  if (redraw) SetVisible(true);
  return moved;
}

bool OBitmap::FollowParent(double dx, double dy, double dz) {
  const OGraph* parent = LiveParent();
  const bool redraw = Visible && parent != nullptr &&
                      !(SamePixel(Position.X, parent->Position.X + Offset.X) &&
                        SamePixel(Position.Y, parent->Position.Y + Offset.Y));
  if (redraw) SetVisible(false);
  const bool followed = OGraph::FollowParent(dx, dy, dz);
  if (redraw) SetVisible(true);
  return followed;
}

bool OBitmap::SetSize(double w, double h, double d) {
  const bool redraw = Visible;
  if (redraw) SetVisible(false);
  const bool sized = OGraph::SetSize(w, h, d);
  if (redraw) SetVisible(true);
  return sized;
}

void OBitmap::ReportArea(bool hiding) {
  InvalidateArea(this, hiding, OwnArea());
}

void OBitmap::SetVisible(bool visible) {
  if (visible == Visible) return;
  Visible = visible;
  ReportArea(!visible);
}

void OBitmap::SetTransparency(int level) {
  Transparency = level;
  if (IsLive(ScaledCopy)) ScaledCopy->SetTransparency(level);
  if (Visible) ReportArea(false);
}

int OBitmap::PixelRows() const {
  return PixelInfo ? std::abs(PixelInfo->height) : 0;
}

pixels::SourcePixels OBitmap::Picture() const {
  if (!HasPixels()) return {};
  return {*Pixels, PixelInfo->width, PixelInfo->height, Stride, PixelInfo->bitCount};
}

void OBitmap::AllocatePixels(int w, int h, int bitsPerPixel, std::vector<uint8_t> rows) {
  auto info = std::make_shared<BitmapInfo>();
  info->width = w;
  info->height = h;
  info->bitCount = static_cast<uint16_t>(bitsPerPixel);
  Stride = bitmapformat::RowSize(bitsPerPixel, w);
  info->sizeImage = static_cast<uint32_t>(Stride) * static_cast<uint32_t>(std::abs(h));
  // Rows of a decoded picture are taken over as they are rather than zeroed and then replaced:
  // the pictures are most of what the program reads at start-up.
  if (rows.empty()) rows.assign(info->sizeImage, 0);
  Pixels = std::make_shared<std::vector<uint8_t>>(std::move(rows));
  PixelInfo = std::move(info);
  PixelInfoSize = kPixelInfoSize;
}

bool OBitmap::CreateBlank(double width, double height, int bitsPerPixel, uint32_t fill) {
  if (ShareCount > 0) return false;
  Release();
  if (bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32) return false;
  const int w = std::max(0, EngineRound(width));
  const int h = std::max(0, EngineRound(height));
  AllocatePixels(w, h, bitsPerPixel);
  SetSize(w, h, Size.D);
  if (fill != 0) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) SetPixel(x, y, fill);
    }
  }
  KeyColour = fill;
  KeyTolerance = 0;
  return true;
}

namespace {

// Byte offset of the pixel at column x of memory row y.
size_t PixelOffset(int x, int y, int rows, int height, int stride, int bytes) {
  const int memoryRow = height < 0 ? rows - 1 - y : y;
  return static_cast<size_t>(memoryRow) * stride + static_cast<size_t>(x) * bytes;
}

}  // namespace

void OBitmap::SetPixel(int x, int y, uint32_t colour) {
  if (!HasPixels() || x < 0 || y < 0 || x >= PixelWidth() || y >= PixelRows()) return;
  const int bytes = BitsPerPixel() / 8;
  uint8_t* p = Pixels->data() + PixelOffset(x, y, PixelRows(), PixelInfo->height, Stride, bytes);
  for (int i = 0; i < bytes; ++i) p[i] = static_cast<uint8_t>(colour >> (8 * i));
}

uint32_t OBitmap::GetPixel(int x, int y) const {
  if (!HasPixels() || PixelWidth() <= 0 || PixelRows() <= 0) return 0;
  x = std::clamp(x, 0, PixelWidth() - 1);
  y = std::clamp(y, 0, PixelRows() - 1);
  const int bytes = BitsPerPixel() / 8;
  const uint8_t* p =
      Pixels->data() + PixelOffset(x, y, PixelRows(), PixelInfo->height, Stride, bytes);
  uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= uint32_t{p[i]} << (8 * i);
  return value;
}

bool OBitmap::Load(std::istream& stream, int byteCount) {
  if (ShareCount > 0) return false;
  Release();
  bitmapformat::Decoded picture;
  if (!bitmapformat::Read(stream, byteCount, picture)) return false;
  AllocatePixels(picture.width, picture.height, 24, std::move(picture.pixels));
  SetSize(picture.width, std::abs(picture.height), Size.D);
  KeyColour = picture.keyColour;
  KeyTolerance = 0;
  return true;
}

void OBitmap::Draw(const Area& area) {
  if (!Visible || Window == nullptr || !HasPixels()) return;
  const OGraph* parent = LiveParent();
  if (parent != nullptr && !parent->Visible) return;
  Area clipped = area;
  ClipArea(clipped);
  const int left = EngineRound(clipped.left), top = EngineRound(clipped.top);
  int width = EngineRound(clipped.right - clipped.left);
  int height = EngineRound(clipped.bottom - clipped.top);
  if (width <= 0 || height <= 0) return;
  width = std::min(width, EngineRound(Size.W));
  height = std::min(height, EngineRound(Size.H));
  const int x = EngineRound(Position.X), y = EngineRound(Position.Y);
  DrawBitmap(Window, this, left, top, width, height, left - x, top - y, width, height);
}

void OBitmap::DrawBitmap(OWindow* window, OBitmap* bitmap, int x, int y, int width, int height,
                         int sx, int sy, int sw, int sh) {
  if (window == nullptr || bitmap == nullptr) return;
  const OBitmap* picture = bitmap;
  plat::Rect dst{x, y, x + width, y + height};
  plat::Rect src{sx, sy, sx + sw, sy + sh};
  if (window->ScaledMode()) {
    const double kx = window->ScaleX, ky = window->ScaleY;
    // The picture spans from its scaled left edge to its scaled right edge, each rounded as
    // every destination edge is: by turns the scaled width rounded down or up, as its place
    // moves. The copy is made at the larger of the two, once, and drawn as far as the span
    // goes. A copy of the rounded width could be a pixel narrower than the span, and pictures
    // that touch would leave a seam between them.
    const int bx = EngineRound(EngineRound(bitmap->Position.X) * kx);
    const int by = EngineRound(EngineRound(bitmap->Position.Y) * ky);
    picture = bitmap->GetScaledCopy(WidestSpan(bitmap->Size.W, kx), WidestSpan(bitmap->Size.H, ky));
    if (picture == nullptr) return;
    dst = {EngineRound(x * kx), EngineRound(y * ky), EngineRound((x + width) * kx),
           EngineRound((y + height) * ky)};
    src = {dst.left - bx, dst.top - by, dst.right - bx, dst.bottom - by};
  }
  pixels::DrawPixels(window->DrawBuffer(), dst, picture->Picture(), src, bitmap->Transparency,
                     picture->KeyColour, picture->KeyTolerance);
}

OBitmap* OBitmap::GetScaledCopy(double width, double height) {
  if (Window == nullptr) return IsLive(ScaledCopy) ? ScaledCopy : nullptr;
  if (IsLive(ScaledCopy) && std::abs(ScaledCopy->Size.W - EngineRound(width)) < 1 &&
      std::abs(ScaledCopy->Size.H - EngineRound(height)) < 1) {
    return ScaledCopy;
  }
  DropScaledCopy();
  auto* copy = new OBitmap;
  copy->CreateBlank(width, height, BitsPerPixel(), KeyColour);
  // A whole multiple of the size makes blocks of the pixels: the key colour and its edge stay
  // exactly as drawn, and the copy keeps the bitmap's own tolerance.
  const bool blocks = bitmapformat::WholeMultiple(PixelWidth(), PixelRows(), copy->PixelWidth(),
                                                  copy->PixelRows()) > 0;
  uint32_t key = KeyColour;
  if (!blocks) {
    // Smoothing may shift the key colour a little; find what it becomes at this scale.
    auto* probe = new OBitmap;
    probe->CreateBlank(PixelWidth(), PixelRows(), BitsPerPixel(), KeyColour);
    ScaleInto(Window, copy, probe);
    key = copy->GetPixel(copy->PixelWidth() / 2, copy->PixelRows() / 2);
    probe->Destroy();
  }
  copy->Transparency = Transparency;
  ScaleInto(Window, copy, this);
  copy->ScaledFrom = this;
  copy->KeyColour = key;
  copy->KeyTolerance = std::abs(KeyTolerance + (blocks ? 0 : kScaledToleranceStep));
  ScaledCopy = copy;
  return copy;
}

void OBitmap::ScaleInto(OWindow*, OBitmap* destination, const OBitmap* source) {
  if (destination == nullptr || source == nullptr || !destination->HasPixels() ||
      !source->HasPixels()) {
    return;
  }
  const pixels::SourcePixels from = source->Picture();
  const pixels::SourcePixels into = destination->Picture();
  if (from.width == into.width && from.height == into.height &&
      from.bitsPerPixel == into.bitsPerPixel) {
    // Same size and layout: one copy of the rows.
    *destination->Pixels = *source->Pixels;
    return;
  }
  plat::FrameBuffer to;
  if (!bitmapformat::Scale(from, destination->PixelWidth(), destination->PixelRows(), to)) return;
  bitmapformat::Store(to, destination->Picture().height, destination->BitsPerPixel(),
                      *destination->Pixels);
}
