// Text through GDI: fonts are CreateFontA fonts (anti-aliased), measured with
// GetTextExtentPoint32A and drawn with ExtTextOutA. The engine's frame buffer is not a DIB
// section, so the part of it a text can touch is copied into one, drawn on, and copied back:
// the glyph edges mix with the picture below as they would in the buffer itself.
#include <algorithm>
#include <cstring>

#include "engine/platform/common/Rects.h"
#include "engine/platform/win32/Win32State.h"

namespace plat {

struct FontImpl {
  HFONT handle = nullptr;
};

namespace {

// One memory device context for every measurement and drawing, as both threads use text.
struct TextDc {
  std::mutex mutex;
  HDC dc = ::CreateCompatibleDC(nullptr);
};

TextDc& Dc() {
  static TextDc dc;
  return dc;
}

// A top-down 24-bit DIB section of the given size; null on failure.
HBITMAP MakeSection(int width, int height, uint8_t*& bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* pixels = nullptr;
  HBITMAP section = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
  bits = static_cast<uint8_t*>(pixels);
  return section;
}

// Copies rectangle r of the buffer into a top-down section (toSection) or back.
void Transfer(FrameBuffer& buffer, const Rect& r, uint8_t* section, bool toSection) {
  const int stride = FrameBuffer::StrideFor(r.Width());
  const size_t bytes = static_cast<size_t>(r.Width()) * 3;
  for (int y = 0; y < r.Height(); ++y) {
    uint8_t* row = buffer.Pixel(r.left, r.top + y);
    uint8_t* inSection = section + static_cast<size_t>(y) * stride;
    if (toSection) {
      std::memcpy(inSection, row, bytes);
    } else {
      std::memcpy(row, inSection, bytes);
    }
  }
}

}  // namespace

Font CreateFont(const FontSpec& spec) {
  HFONT handle = ::CreateFontA(spec.height, spec.width, spec.escapement, spec.orientation,
                               spec.weight, spec.italic, spec.underline, FALSE, DEFAULT_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                               DEFAULT_PITCH | FF_DONTCARE, spec.face.c_str());
  if (handle == nullptr) return nullptr;
  return new FontImpl{handle};
}

void DeleteFont(Font font) {
  if (font == nullptr) return;
  ::DeleteObject(font->handle);
  delete font;
}

std::string FontFamily(Font font) {
  if (font == nullptr) return {};
  std::lock_guard lock(Dc().mutex);
  HGDIOBJ old = ::SelectObject(Dc().dc, font->handle);
  char face[LF_FACESIZE] = {};
  ::GetTextFaceA(Dc().dc, LF_FACESIZE, face);
  ::SelectObject(Dc().dc, old);
  return face;
}

Size MeasureText(Font font, std::string_view text) {
  if (font == nullptr) return {};
  std::lock_guard lock(Dc().mutex);
  HGDIOBJ old = ::SelectObject(Dc().dc, font->handle);
  SIZE size{};
  if (!::GetTextExtentPoint32A(Dc().dc, text.data(), static_cast<int>(text.size()), &size)) {
    size = {};
  }
  ::SelectObject(Dc().dc, old);
  return {size.cx, size.cy};
}

void DrawText(FrameBuffer& buffer, Font font, int x, int y, const Rect& clip, std::string_view text,
              uint32_t colour, bool opaque, uint32_t background) {
  if (font == nullptr || text.empty()) return;
  const Rect visible = common::Intersect(clip, {0, 0, buffer.width, buffer.height});
  if (common::IsEmpty(visible)) return;
  std::lock_guard lock(Dc().mutex);
  uint8_t* bits = nullptr;
  HBITMAP section = MakeSection(visible.Width(), visible.Height(), bits);
  if (section == nullptr) return;
  Transfer(buffer, visible, bits, true);
  HDC dc = Dc().dc;
  HGDIOBJ oldBitmap = ::SelectObject(dc, section);
  HGDIOBJ oldFont = ::SelectObject(dc, font->handle);
  ::SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  ::SetTextColor(dc, colour);
  ::SetBkColor(dc, background);
  ::SetBkMode(dc, opaque ? OPAQUE : TRANSPARENT);
  RECT area{0, 0, visible.Width(), visible.Height()};
  ::ExtTextOutA(dc, x - visible.left, y - visible.top, ETO_CLIPPED, &area, text.data(),
                static_cast<UINT>(text.size()), nullptr);
  ::GdiFlush();
  Transfer(buffer, visible, bits, false);
  ::SelectObject(dc, oldFont);
  ::SelectObject(dc, oldBitmap);
  ::DeleteObject(section);
}

}  // namespace plat
