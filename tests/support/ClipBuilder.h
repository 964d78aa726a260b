#pragma once
// Builds clip files in memory, byte for byte in the clip file layout, so that tests can load
// hand-made clips (valid and damaged) without files on disk.
//
//   ClipBuilder clip;
//   int red = clip.AddBitmap(4, 3, 0x00FF0000);
//   clip.AddFrame(red, 0, 0, 0, {1});
//   std::string bytes = clip.Build();
//
// The layout accessors (EntryOffset, FrameOffset, ...) let a test damage a built file at the
// field it means.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

class ClipBuilder {
 public:
  static constexpr size_t kHeaderSize = 32;
  static constexpr size_t kEntrySize = 12;
  static constexpr size_t kFrameSize = 32;
  static constexpr int16_t kBitmapType = 1;

  ClipBuilder& SetFrameRate(float rate);
  ClipBuilder& SetMagic(int32_t magic);

  // A 24-bit bitmap resource filled with one colour (0x00RRGGBB), rows bottom row first for a
  // positive height. Returns its index among the bitmap resources (what frames name).
  int AddBitmap(int32_t width, int32_t height, uint32_t fill, uint32_t key = 0);
  // A 24-bit bitmap whose pixel (x, y), counted from the top row, is colour(x, y).
  int AddBitmap(int32_t width, int32_t height, uint32_t (*colour)(int x, int y), uint32_t key);
  // A bitmap resource given as raw bytes (16-byte header and pixel rows), for other pixel
  // formats and damaged bitmaps.
  int AddRawBitmap(std::string bytes);
  // A resource of another type; it does not count among the bitmaps.
  void AddOtherResource(int16_t type, std::string bytes);
  void AddFrame(int16_t bitmap, double x, double y, double z, std::vector<int32_t> words = {});

  std::string Build() const;

  // Byte offsets inside the built file.
  size_t EntryOffset(size_t entry) const { return kHeaderSize + entry * kEntrySize; }
  size_t FrameOffset(size_t frame) const;
  size_t IndexSize() const;
  size_t ResourceDataOffset(size_t entry) const;

  // The raw bytes of one bitmap resource (header and rows).
  static std::string BitmapBytes(int32_t width, int32_t height, uint32_t key, uint8_t bits0,
                                 uint8_t bits1, uint8_t bits2, const std::string& rows);

  static void PutI32(std::string& bytes, size_t offset, int32_t value);
  static void PutI16(std::string& bytes, size_t offset, int16_t value);
  static void PutF32(std::string& bytes, size_t offset, float value);

 private:
  struct Resource {
    int16_t type;
    std::string bytes;
  };
  struct Frame {
    double x, y, z;
    int16_t bitmap;
    std::vector<int32_t> words;
  };

  int32_t magic_ = 137;
  float frameRate_ = 10.0f;
  int bitmapCount_ = 0;
  std::vector<Resource> resources_;
  std::vector<Frame> frames_;
};

// Writes bytes to a file; true on success.
bool WriteBytes(const std::string& path, const std::string& bytes);

}  // namespace testsupport
