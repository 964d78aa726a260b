#pragma once
// OBitmap: the scene object that holds one picture. Clip frames and text labels are bitmaps,
// and a few screens make plain filled ones. Drawing clips the picture to the area asked for,
// leaves out the transparent key colour (softly, with a tolerance) and blends by the object's
// Transparency; a scaled window draws a cached copy made at its scale.
//
// Pixel formats: the frame buffers hold 24-bit pixels and so does every bitmap the program
// makes. Load converts 16-bit (5-6-5) clip bitmaps to 24 bits and refuses every other layout
// that is not 8-8-8, so that whatever reaches the drawing code matches the frame buffers.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "engine/Ograph.h"
#include "graphics/Pixels.h"

class OWindow;

// The BITMAPINFOHEADER of a picture.
struct BitmapInfo {
  uint32_t size = 40;
  int32_t width = 0;
  int32_t height = 0;  // > 0: bottom row first in memory; < 0: top row first
  uint16_t planes = 1;
  uint16_t bitCount = 0;
  uint32_t compression = 0;  // BI_RGB
  uint32_t sizeImage = 0;
  int32_t xPelsPerMeter = 2816;
  int32_t yPelsPerMeter = 2816;
  uint32_t clrUsed = 0;
  uint32_t clrImportant = 0;
};

class OBitmap : public OGraph {
 public:
  // Room for the header and a 256-entry colour table.
  static constexpr int kPixelInfoSize = 1076;
  // Added to the tolerance of scaled copies: smoothing blurs the key colour's edge.
  static constexpr int kScaledToleranceStep = 25;

  OBitmap() = default;

  // ---- Overrides of the OGraph slots -----------------------------------------------------
 protected:
  ~OBitmap() override;

 public:
  void Release() override;
  OBitmap* Clone() override;
  bool MoveTo(double x, double y, double z) override;
  bool SetSize(double w, double h, double d) override;
  bool FollowParent(double dx, double dy, double dz) override;
  // Reads one bitmap resource of byteCount bytes (a 16-byte header, then the pixel rows).
  bool Load(std::istream& stream, int byteCount) override;
  void Draw(const Area& area) override;
  void SetVisible(bool visible) override;
  void SetTransparency(int level) override;

  // ---- Non-virtual operations ------------------------------------------------------------
  // Gives the bitmap new pixels of the rounded size, every pixel `fill` (0x00RRGGBB), which
  // also becomes the key colour. Does nothing (false) while clones share the content.
  bool CreateBlank(double width, double height, int bitsPerPixel, uint32_t fill);
  // Pixel at column x of memory row y (from the other end for a negative height).
  // SetPixel ignores a position outside; GetPixel clamps it and gives 0 for an empty bitmap.
  void SetPixel(int x, int y, uint32_t colour);
  uint32_t GetPixel(int x, int y) const;
  // The copy of this bitmap at the given size, made once and cached in ScaledCopy.
  OBitmap* GetScaledCopy(double width, double height);

  // Draws part of `bitmap` into the window's buffer in use; coordinates are logical pixels.
  static void DrawBitmap(OWindow* window, OBitmap* bitmap, int x, int y, int width, int height,
                         int sx, int sy, int sw, int sh);
  // Copies the source's picture into the destination, smoothing it when the sizes differ.
  static void ScaleInto(OWindow* window, OBitmap* destination, const OBitmap* source);

  bool HasPixels() const { return Pixels != nullptr && !Pixels->empty(); }
  int PixelWidth() const { return PixelInfo ? PixelInfo->width : 0; }
  // The height without its sign.
  int PixelRows() const;
  int BitsPerPixel() const { return PixelInfo ? PixelInfo->bitCount : 0; }
  pixels::SourcePixels Picture() const;

  // ---- Fields, in declared order ---------------------------------------------------------
  uint32_t KeyColour = 0;
  int KeyTolerance = 0;
  OBitmap* ScaledCopy = nullptr;
  OBitmap* ScaledFrom = nullptr;
  // Shared by clones with the bitmap they show.
  std::shared_ptr<BitmapInfo> PixelInfo;
  int PixelInfoSize = 0;
  std::shared_ptr<std::vector<uint8_t>> Pixels;
  int Stride = 0;

 protected:
  // A new header and zeroed rows for a picture of w x h pixels (h signed).
  // Blank rows unless `rows` brings the picture's own.
  void AllocatePixels(int w, int h, int bitsPerPixel, std::vector<uint8_t> rows = {});
  void ReportArea(bool hiding);

 private:
  void DropScaledCopy();
  bool ReadPixels(std::istream& stream, int byteCount);
};
