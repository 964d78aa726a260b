// info, unpack and pack.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "tools/clptool/ClipModel.h"
#include "tools/clptool/Commands.h"
#include "tools/clptool/PngFile.h"

namespace clptool {
namespace fs = std::filesystem;

namespace {

// The low 24 bits as six uppercase hex digits, the form Pack reads back with stoul in base 16;
// e.g. 0xFF00FF gives "FF00FF".
std::string Hex(uint32_t colour) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%06X", colour & 0xFFFFFFu);
  return buf;
}

// Seventeen significant digits, so a coordinate written to the manifest reads back as the same
// double.
std::string Number(double v) {
  std::ostringstream s;
  s.precision(17);
  s << v;
  return s.str();
}

// Writes one object with no separator; Info adds the comma or the newline after it.
void FrameJson(std::ostream& out, const art::ClipFrame& f) {
  out << "    {\"x\": " << Number(f.x) << ", \"y\": " << Number(f.y) << ", \"z\": " << Number(f.z)
      << ", \"bitmap\": " << f.bitmap << ", \"commands\": [";
  for (size_t i = 0; i < f.commands.size(); ++i) out << (i ? ", " : "") << f.commands[i];
  out << "]}";
}

int Fail(const std::string& what) {
  std::cerr << "clptool: " << what << "\n";
  return 1;
}

bool ReadOrComplain(const std::string& path, art::ClipFile& clip) {
  if (ReadClip(path, clip)) return true;
  std::cerr << "clptool: cannot load clip " << path << "\n";
  return false;
}

}  // namespace

int Info(const std::string& clipPath, std::ostream& out) {
  art::ClipFile clip;
  if (!ReadOrComplain(clipPath, clip)) return 1;
  out << "{\n  \"frameRate\": " << clip.frameRate << ",\n  \"frames\": [\n";
  for (size_t i = 0; i < clip.frames.size(); ++i) {
    FrameJson(out, clip.frames[i]);
    // The comma goes only between items, so the last frame has none and the JSON stays valid.
    out << (i + 1 < clip.frames.size() ? ",\n" : "\n");
  }
  out << "  ],\n  \"bitmaps\": [\n";
  for (size_t i = 0; i < clip.bitmaps.size(); ++i) {
    const art::ClipBitmap& b = clip.bitmaps[i];
    out << "    {\"width\": " << b.width << ", \"height\": " << b.height << ", \"key\": \"#"
        << Hex(b.key) << "\"}" << (i + 1 < clip.bitmaps.size() ? ",\n" : "\n");
  }
  out << "  ]\n}\n";
  return 0;
}

int Unpack(const std::string& clipPath, const std::string& dir) {
  art::ClipFile clip;
  if (!ReadOrComplain(clipPath, clip)) return 1;
  std::error_code ec;
  // An error here is ignored; it shows up later as a manifest or PNG that cannot be written.
  fs::create_directories(dir, ec);
  std::ofstream manifest(fs::path(dir) / "clip.txt");
  manifest << "rate " << clip.frameRate << "\n";
  std::map<int, std::string> written;
  for (size_t i = 0; i < clip.frames.size(); ++i) {
    const art::ClipFrame& f = clip.frames[i];
    // Maps a bitmap index to the file of the first frame that shows it. For example, frames
    // showing bitmaps 0, 1 and 0 write frame_000.png and frame_001.png, and frame 2 refers to
    // frame_000.png again.
    auto [it, fresh] = written.try_emplace(f.bitmap, "");
    if (fresh) {
      char name[32];
      std::snprintf(name, sizeof name, "frame_%03zu.png", i);
      it->second = name;
      const art::ClipBitmap& b = clip.bitmaps[size_t(f.bitmap)];
      if (!WritePng((fs::path(dir) / name).string(), {b.width, b.height, b.pixels})) {
        // Returns at once and leaves a partial manifest behind.
        return Fail("cannot write " + (fs::path(dir) / name).string());
      }
    }
    manifest << "frame " << it->second << " " << Number(f.x) << " " << Number(f.y) << " "
             << Number(f.z) << " " << Hex(clip.bitmaps[size_t(f.bitmap)].key);
    for (int32_t w : f.commands) manifest << " " << w;
    manifest << "\n";
  }
  // The manifest stream is checked only once, after every line has been written.
  return manifest ? 0 : Fail("cannot write the manifest in " + dir);
}

namespace {

// One "frame" line; the picture is loaded once per file name.
bool PackFrame(std::istringstream& line, const fs::path& base, std::map<std::string, int>& byFile,
               art::ClipFile& clip) {
  std::string file, key;
  art::ClipFrame f;
  // File, three coordinates and the key are required; the line fails when any is missing.
  if (!(line >> file >> f.x >> f.y >> f.z >> key)) return false;
  // Command words are read up to the first token that is not an integer, and anything after it is
  // ignored.
  for (int32_t word; line >> word;) f.commands.push_back(word);
  auto [it, fresh] = byFile.try_emplace(file, int(clip.bitmaps.size()));
  // The key and the picture are taken only from the first line naming a file; later lines with the
  // same file reuse that bitmap and its key.
  if (fresh) {
    Image image;
    if (!ReadPng((base / file).string(), image)) return false;
    clip.bitmaps.push_back({image.width, image.height, uint32_t(std::stoul(key, nullptr, 16)),
                            std::move(image.pixels)});
  }
  f.bitmap = it->second;
  clip.frames.push_back(std::move(f));
  return true;
}

}  // namespace

int Pack(const std::string& manifestPath, const std::string& outPath) {
  std::ifstream in(manifestPath);
  if (!in) return Fail("cannot read " + manifestPath);
  // PNG names in the manifest are resolved against this folder.
  fs::path base = fs::path(manifestPath).parent_path();
  art::ClipFile clip;
  std::map<std::string, int> byFile;
  int number = 0;
  for (std::string text; std::getline(in, text);) {
    ++number;
    std::istringstream line(text);
    std::string word;
    // Blank lines and lines whose first word starts with '#' are skipped; a word read by >> is
    // never empty, so word[0] exists.
    if (!(line >> word) || word[0] == '#') continue;
    // A "rate" line may come anywhere and the last one wins; any other word fails the line.
    bool ok = word == "rate" ? bool(line >> clip.frameRate)
                             : word == "frame" && PackFrame(line, base, byFile, clip);
    // Stops at the first bad line with a message such as "clip.txt:4: cannot use this line", and
    // no clip file is written.
    if (!ok) return Fail(manifestPath + ":" + std::to_string(number) + ": cannot use this line");
  }
  std::vector<uint8_t> bytes = art::SerializeClip(clip);
  std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return out ? 0 : Fail("cannot write " + outPath);
}

}  // namespace clptool
