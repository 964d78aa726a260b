/*
 * Serialises the builder's resources and frames into one little-endian byte string: a 32-byte
 * header, a 12-byte entry per resource, one record per frame (32 bytes plus four per word), then
 * the resource bytes in the order they were added. The offset accessors recompute that same layout
 * from the two vectors. Build and a test that patches the built bytes with PutI32, PutI16 or
 * PutF32 therefore agree on where each field sits, as long as nothing is added between the two
 * calls. Bitmap resources are made by BitmapBytes from rows laid out by Rows24.
 */
#include "support/ClipBuilder.h"

#include <cstring>
#include <fstream>

namespace testsupport {

namespace {

// Writes the lowest `bytes` bytes of value, least significant first; e.g. 0x0102 with bytes 2
// gives 02 01, and any higher bytes are dropped.
void AppendLE(std::string& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Takes the double's bit pattern through memcpy and writes it as eight little-endian bytes.
void AppendF64(std::string& out, double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  AppendLE(out, bits, 8);
}

// 24-bit rows, bottom row first for a positive height, each padded to 4 bytes.
std::string Rows24(int32_t width, int32_t height, uint32_t (*colour)(int, int), uint32_t fill) {
  const int rows = height < 0 ? -height : height;
  // The stride rounds 3 * width bytes up to a multiple of four: width 5 gives (120 + 31) / 32 * 4
  // = 16 bytes, one of them padding.
  const size_t stride = ((24 * static_cast<size_t>(width) + 31) / 32) * 4;
  std::string out(stride * static_cast<size_t>(rows), '\0');
  for (int memoryRow = 0; memoryRow < rows; ++memoryRow) {
    // With a positive height, memory row 0 holds the bottom picture row: with height 3, memory row
    // 0 asks colour for y = 2. A negative height keeps top-down order.
    const int y = height > 0 ? rows - 1 - memoryRow : memoryRow;
    for (int x = 0; x < width; ++x) {
      const uint32_t c = colour ? colour(x, y) : fill;
      const size_t at = static_cast<size_t>(memoryRow) * stride + 3 * static_cast<size_t>(x);
      // Each pixel is stored blue, green, red, i.e. 0x00RRGGBB low byte first.
      out[at] = static_cast<char>(c & 0xFF);
      out[at + 1] = static_cast<char>((c >> 8) & 0xFF);
      out[at + 2] = static_cast<char>((c >> 16) & 0xFF);
    }
  }
  return out;
}

}  // namespace

ClipBuilder& ClipBuilder::SetFrameRate(float rate) {
  frameRate_ = rate;
  return *this;
}

ClipBuilder& ClipBuilder::SetMagic(int32_t magic) {
  magic_ = magic;
  return *this;
}

// Rows24 gets no colour function here, so every pixel takes fill.
int ClipBuilder::AddBitmap(int32_t width, int32_t height, uint32_t fill, uint32_t key) {
  return AddRawBitmap(
      BitmapBytes(width, height, key, 8, 8, 8, Rows24(width, height, nullptr, fill)));
}

int ClipBuilder::AddBitmap(int32_t width, int32_t height, uint32_t (*colour)(int, int),
                           uint32_t key) {
  return AddRawBitmap(BitmapBytes(width, height, key, 8, 8, 8, Rows24(width, height, colour, 0)));
}

// The returned index counts bitmaps only, so it can differ from the entry position: after
// AddOtherResource then AddBitmap, the bitmap is index 0 but entry 1.
int ClipBuilder::AddRawBitmap(std::string bytes) {
  resources_.push_back({kBitmapType, std::move(bytes)});
  return bitmapCount_++;
}

void ClipBuilder::AddOtherResource(int16_t type, std::string bytes) {
  resources_.push_back({type, std::move(bytes)});
}

void ClipBuilder::AddFrame(int16_t bitmap, double x, double y, double z,
                           std::vector<int32_t> words) {
  frames_.push_back({x, y, z, bitmap, std::move(words)});
}

// Header, then every entry, then the records of the frames before `frame`. E.g. two resources and
// a first frame of three words: FrameOffset(1) = 32 + 24 + 32 + 12 = 100. A frame past the end
// gives the end of the index.
size_t ClipBuilder::FrameOffset(size_t frame) const {
  size_t at = kHeaderSize + resources_.size() * kEntrySize;
  for (size_t i = 0; i < frame && i < frames_.size(); ++i) {
    at += kFrameSize + 4 * frames_[i].words.size();
  }
  return at;
}

// Entries plus frame records: everything between the header and the first resource's data.
size_t ClipBuilder::IndexSize() const {
  return FrameOffset(frames_.size()) - kHeaderSize;
}

// Resource data starts right after the index, in insertion order; an entry past the end gives the
// file's end.
size_t ClipBuilder::ResourceDataOffset(size_t entry) const {
  size_t at = kHeaderSize + IndexSize();
  for (size_t i = 0; i < entry && i < resources_.size(); ++i) at += resources_[i].bytes.size();
  return at;
}

std::string ClipBuilder::Build() const {
  std::string out;
  AppendLE(out, static_cast<uint32_t>(magic_), 4);
  // The second header field and the 8-byte field after the index size are always written as zeros.
  AppendLE(out, 0, 4);
  AppendLE(out, IndexSize(), 4);
  AppendLE(out, 0, 8);
  uint32_t rateBits;
  // The frame rate goes in as the float's raw bit pattern.
  std::memcpy(&rateBits, &frameRate_, sizeof rateBits);
  AppendLE(out, rateBits, 4);
  AppendLE(out, resources_.size(), 4);
  AppendLE(out, frames_.size(), 4);
  for (size_t i = 0; i < resources_.size(); ++i) {
    AppendLE(out, ResourceDataOffset(i), 4);
    AppendLE(out, resources_[i].bytes.size(), 4);
    AppendLE(out, static_cast<uint16_t>(resources_[i].type), 2);
    AppendLE(out, 0, 2);
  }
  for (const Frame& frame : frames_) {
    AppendF64(out, frame.x);
    AppendF64(out, frame.y);
    AppendF64(out, frame.z);
    AppendLE(out, static_cast<uint16_t>(frame.bitmap), 2);
    // The word count is written in 16 bits, so only its low 16 bits survive.
    AppendLE(out, frame.words.size(), 2);
    AppendLE(out, 0, 4);
    for (int32_t word : frame.words) AppendLE(out, static_cast<uint32_t>(word), 4);
  }
  for (const Resource& resource : resources_) out += resource.bytes;
  return out;
}

// A 16-byte header (width, height, key, three bit counts, a zero byte), then the rows appended
// unchanged.
std::string ClipBuilder::BitmapBytes(int32_t width, int32_t height, uint32_t key, uint8_t bits0,
                                     uint8_t bits1, uint8_t bits2, const std::string& rows) {
  std::string out;
  AppendLE(out, static_cast<uint32_t>(width), 4);
  AppendLE(out, static_cast<uint32_t>(height), 4);
  AppendLE(out, key, 4);
  out.push_back(static_cast<char>(bits0));
  out.push_back(static_cast<char>(bits1));
  out.push_back(static_cast<char>(bits2));
  out.push_back('\0');
  return out + rows;
}

// std::string::at throws std::out_of_range when any of the four bytes would fall past the end, so
// a patch cannot grow or overrun the file.
void ClipBuilder::PutI32(std::string& bytes, size_t offset, int32_t value) {
  for (int i = 0; i < 4; ++i) {
    bytes.at(offset + i) = static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF);
  }
}

void ClipBuilder::PutI16(std::string& bytes, size_t offset, int16_t value) {
  for (int i = 0; i < 2; ++i) {
    bytes.at(offset + i) = static_cast<char>((static_cast<uint16_t>(value) >> (8 * i)) & 0xFF);
  }
}

void ClipBuilder::PutF32(std::string& bytes, size_t offset, float value) {
  int32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  PutI32(bytes, offset, bits);
}

// Returns the stream's state after the write: false when the file could not be opened or the write
// failed.
bool WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace testsupport
