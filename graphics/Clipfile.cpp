/*
 * Turns a clip file into an OClip whose children are positioned bitmaps. LoadFile places the name
 * and opens a binary stream. Load then reads the 32-byte header, reads the whole index block and
 * parses it with bounds-checked Cursor reads, and loads every type-1 bitmap resource after
 * BitmapFits checks it against the stream length. It then gives each frame record its bitmap,
 * cloning any bitmap that already has a parent, and destroys the loaded bitmaps left without one.
 * LoadClipFile and LoadClip turn any failure into a LoadFileError.
 */
#include "graphics/Clipfile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <istream>
#include <limits>
#include <vector>

#include "engine/platform/Platform.h"
#include "graphics/Obitmap.h"
#include "graphics/Oclip.h"

namespace {

constexpr int32_t kMagic = 137;
constexpr int kHeaderSize = 32;
constexpr int kEntrySize = 12;
constexpr int kFrameSize = 32;
constexpr int kBitmapHeaderSize = 16;
constexpr int16_t kBitmapType = 1;

// Reads little-endian values from a block that was read whole; every read is bounds-checked
// so that counts and sizes taken from the file cannot lead outside the block.
class Cursor {
 public:
  Cursor(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  // Written as a subtraction so that a huge count cannot wrap around; this relies on pos_ never
  // passing size_, so every Skip and read must come after a Has that covers it.
  bool Has(size_t bytes) const { return bytes <= size_ - pos_; }
  void Skip(size_t bytes) { pos_ += bytes; }
  uint32_t U32() { return static_cast<uint32_t>(Bytes(4)); }
  int32_t I32() { return static_cast<int32_t>(U32()); }
  uint16_t U16() { return static_cast<uint16_t>(Bytes(2)); }
  int16_t I16() { return static_cast<int16_t>(U16()); }
  uint8_t U8() { return static_cast<uint8_t>(Bytes(1)); }
  float F32() {
    const uint32_t bits = U32();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  double F64() {
    const uint64_t bits = Bytes(8);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

 private:
  // Little-endian, with byte i shifted by 8*i: the bytes 01 02 give 0x0201.
  uint64_t Bytes(int count) {
    uint64_t value = 0;
    for (int i = 0; i < count; ++i) value |= uint64_t{data_[pos_ + i]} << (8 * i);
    pos_ += static_cast<size_t>(count);
    return value;
  }

  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

struct Header {
  int32_t magic = 0;
  int32_t indexSize = 0;
  float frameRate = 0;
  int32_t entryCount = 0;
  int32_t frameCount = 0;
};

struct BitmapEntry {
  int32_t offset = 0;
  int32_t size = 0;
};

struct FrameRecord {
  double x = 0, y = 0, z = 0;
  int16_t bitmap = 0;
  std::vector<int32_t> words;
};

struct Index {
  std::vector<BitmapEntry> bitmaps;  // entries of type 1 only, in file order
  std::vector<FrameRecord> frames;
};

// The block is resized before the read, so on a short read it still has full length; callers must
// reject the block when this returns false.
bool ReadBlock(std::istream& stream, std::vector<uint8_t>& block, size_t size) {
  block.resize(size);
  stream.read(reinterpret_cast<char*>(block.data()), static_cast<std::streamsize>(size));
  return static_cast<size_t>(stream.gcount()) == size;
}

// Bytes from the stream's start to its end, or -1 when the stream cannot tell.
int64_t StreamLength(std::istream& stream) {
  // Gives the absolute end offset, not the bytes that remain, and seeks back so the caller's
  // position is unchanged.
  const auto here = stream.tellg();
  if (here < 0 || !stream.seekg(0, std::ios::end)) return -1;
  const auto end = stream.tellg();
  stream.seekg(here);
  return end < 0 || !stream ? -1 : static_cast<int64_t>(end);
}

bool ReadHeader(std::istream& stream, Header& header) {
  std::vector<uint8_t> block;
  if (!ReadBlock(stream, block, kHeaderSize)) return false;
  Cursor in(block.data(), block.size());
  header.magic = in.I32();
  in.Skip(4);
  header.indexSize = in.I32();
  in.Skip(8);
  header.frameRate = in.F32();
  header.entryCount = in.I32();
  header.frameCount = in.I32();
  return header.magic == kMagic;
}

// The header's rate truncated toward zero; negative (and not-a-number) gives 0.
int FrameRateOf(float rate) {
  if (!(rate > 0)) return 0;
  // Converting a float beyond int's range is undefined, so large rates are capped first.
  if (rate >= static_cast<float>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  return static_cast<int>(rate);
}

// Bitmap entries come first and frame records follow directly. Entries of other types still use up
// their 12 bytes but are dropped, so a frame's bitmap number counts type-1 entries only. Counts of
// zero give an empty index, and bytes after the last frame are ignored.
bool ParseIndex(const std::vector<uint8_t>& block, const Header& header, Index& index) {
  if (header.entryCount < 0 || header.frameCount < 0) return false;
  Cursor in(block.data(), block.size());
  for (int32_t i = 0; i < header.entryCount; ++i) {
    if (!in.Has(kEntrySize)) return false;
    BitmapEntry entry{in.I32(), in.I32()};
    const int16_t type = in.I16();
    in.Skip(2);
    if (type != kBitmapType) continue;
    if (entry.offset < 0 || entry.size < 0) return false;
    index.bitmaps.push_back(entry);
  }
  for (int32_t i = 0; i < header.frameCount; ++i) {
    if (!in.Has(kFrameSize)) return false;
    FrameRecord frame;
    frame.x = in.F64();
    frame.y = in.F64();
    frame.z = in.F64();
    frame.bitmap = in.I16();
    const uint16_t wordCount = in.U16();
    in.Skip(4);
    // The words follow the fixed 32-byte record, and there can be up to 65535 of them.
    if (!in.Has(size_t{wordCount} * 4)) return false;
    frame.words.resize(wordCount);
    for (int32_t& word : frame.words) word = in.I32();
    // Checked here so that Load can index the loaded bitmaps without checking again.
    if (frame.bitmap < 0 || static_cast<size_t>(frame.bitmap) >= index.bitmaps.size()) {
      return false;
    }
    index.frames.push_back(std::move(frame));
  }
  return true;
}

// Looks at a bitmap resource's header and checks that its pixel rows lie inside the stream,
// before the bitmap allocates room for them.
bool BitmapFits(std::istream& stream, const BitmapEntry& entry, int64_t streamLength) {
  // A resource must hold more than its header, or it has no pixel bytes.
  if (entry.size <= kBitmapHeaderSize) return false;
  if (!stream.seekg(entry.offset)) return false;
  std::vector<uint8_t> block;
  if (!ReadBlock(stream, block, kBitmapHeaderSize)) return false;
  Cursor in(block.data(), block.size());
  const int64_t width = in.I32();
  const int64_t height = in.I32();
  in.Skip(4);
  // The sum of the three channel bit counts: 5-6-5 gives 16.
  const int64_t bits = int64_t{in.U8()} + in.U8() + in.U8();
  if (width < 0) return false;
  // Rows padded to 4 bytes: 24 bits at width 3 gives (72 + 31) / 32 = 3 words, which is 12 bytes.
  const int64_t rowSize = ((bits * width + 31) / 32) * 4;
  const int64_t room = streamLength - entry.offset - kBitmapHeaderSize;
  // Dividing rather than multiplying keeps height times rowSize from overflowing; a zero rowSize
  // (zero width or zero bits) skips the test.
  if (room < 0 || (rowSize != 0 && std::abs(height) > room / rowSize)) return false;
  // Seeks back so that OBitmap::Load starts at the resource's header.
  return rowSize * std::abs(height) <= room && static_cast<bool>(stream.seekg(entry.offset));
}

void DestroyAll(std::vector<OBitmap*>& bitmaps) {
  for (OBitmap* bitmap : bitmaps) {
    // Bitmaps that have a parent are left alone; only unattached ones are destroyed.
    if (OGraph::IsLive(bitmap) && bitmap->GetParent() == nullptr) bitmap->Destroy();
  }
  bitmaps.clear();
}

bool LoadBitmaps(std::istream& stream, const Index& index, std::vector<OBitmap*>& loaded) {
  const int64_t length = StreamLength(stream);
  if (length < 0) return false;
  for (const BitmapEntry& entry : index.bitmaps) {
    if (!BitmapFits(stream, entry, length)) return false;
    // When a load fails, the new bitmap is destroyed here rather than pushed, so the caller's
    // DestroyAll sees only the bitmaps that loaded.
    auto* bitmap = new OBitmap;
    if (!bitmap->Load(stream, entry.size)) {
      bitmap->Destroy();
      return false;
    }
    loaded.push_back(bitmap);
  }
  return true;
}

}  // namespace

LoadFileError::LoadFileError(const std::string& fileName)
    : std::runtime_error("could not load clip file " + fileName), fileName_(fileName) {}

bool OClip::LoadFile(const std::string& path) {
  const std::string placed = PlaceFileName(path);
  if (placed.empty()) return false;
  std::ifstream file(placed, std::ios::binary);
  return file.is_open() && Load(file, -1);
}

bool OClip::Load(std::istream& stream, int) {
  // While the clip is shared it is left unchanged and reported as loaded.
  if (ShareCount > 0) return true;
  Release();
  Header header;
  if (!ReadHeader(stream, header)) return false;
  // The rate is stored before the remaining checks, so a load that fails later has still changed
  // it.
  FrameRate = FrameRateOf(header.frameRate);
  if (header.indexSize < 0) return false;
  const int64_t length = StreamLength(stream);
  // Keeps the index allocation within the stream's total size; a short read is caught by
  // ReadBlock.
  if (length < 0 || header.indexSize > length) return false;
  std::vector<uint8_t> block;
  Index index;
  if (!ReadBlock(stream, block, static_cast<size_t>(header.indexSize)) ||
      !ParseIndex(block, header, index)) {
    return false;
  }
  std::vector<OBitmap*> loaded;
  if (!LoadBitmaps(stream, index, loaded)) {
    DestroyAll(loaded);
    return false;
  }
  for (FrameRecord& frame : index.frames) {
    OBitmap* bitmap = loaded[static_cast<size_t>(frame.bitmap)];
    // A frame whose bitmap already has a parent gets a clone sharing that bitmap's pixels.
    if (bitmap->GetParent() != nullptr) bitmap = bitmap->Clone();
    if (bitmap == nullptr) {
      Release();
      DestroyAll(loaded);
      return false;
    }
    // The clip takes the largest width and largest height of its frames: 40x30 and 20x50 give
    // 40x50.
    Size.W = std::max(Size.W, bitmap->Size.W);
    Size.H = std::max(Size.H, bitmap->Size.H);
    bitmap->Params = std::move(frame.words);
    bitmap->MoveTo(frame.x, frame.y, frame.z);
    AddChild(bitmap);
  }
  // What is destroyed here are the bitmaps still without a parent, such as type-1 entries that no
  // frame uses.
  DestroyAll(loaded);
  return true;
}

bool LoadClipFile(OClip* clip, const std::string& fileName) {
  if (clip != nullptr && clip->LoadFile(fileName)) return true;
  // This returns true or throws; it never returns false.
  if (OGraph::IsLive(clip)) clip->Destroy();
  throw LoadFileError(fileName);
}

OClip* LoadClip(const std::string& fileName) {
  auto* clip = new OClip;
  LoadClipFile(clip, fileName);
  // The header's frame rate is overridden, so the clip stands still.
  clip->FrameRate = 0;
  clip->SetVisible(true);
  return clip;
}

std::string PlaceFileName(const std::string& name) {
  if (name.size() <= 1) return {};
  // Names like these are resolved as given, without the asset folder.
  if (name.find(':') != std::string::npos || name.find("\\\\") != std::string::npos) {
    return plat::ResolvePath(name);
  }
  // One leading backslash is dropped, so "\clips\a" is looked up as "clips\a" under the asset
  // folder.
  const std::string relative = name.front() == '\\' ? name.substr(1) : name;
  return plat::ResolvePath(relative, plat::AssetFolder());
}
