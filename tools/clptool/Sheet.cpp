// sheet: every clip under a folder on one picture, a block per file under its name, each frame
// in a cell the size of the clip at its own offset, so that growing or moving frames show as such.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <vector>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Text.h"
#include "tools/clptool/ClipModel.h"
#include "tools/clptool/Commands.h"
#include "tools/clptool/PngFile.h"

namespace clptool {
namespace fs = std::filesystem;

namespace {

// kLabel is the height of the name strip above each block's frames; kMaxWidth bounds both the
// frames per line and the shelf width.
constexpr int kLabel = 16, kGap = 8, kMaxWidth = 1400;
constexpr art::Rgb kGround{204, 204, 255}, kCheck{186, 186, 236}, kInk{38, 26, 104};

// "ball10" after "ball9": runs of digits compare as numbers.
bool NaturalLess(const std::string& a, const std::string& b) {
  // Example: "ball9" against "ball10" reaches digits at index 4 in both, and 9 < 10 decides. "a01"
  // and "a1" compare as equal numbers, and the comparison goes on past them.
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (std::isdigit(uint8_t(a[i])) && std::isdigit(uint8_t(b[j]))) {
      size_t ie = i, je = j;
      while (ie < a.size() && std::isdigit(uint8_t(a[ie]))) ++ie;
      while (je < b.size() && std::isdigit(uint8_t(b[je]))) ++je;
      long x = std::stol(a.substr(i, ie - i)), y = std::stol(b.substr(j, je - j));
      if (x != y) return x < y;
      i = ie, j = je;
    } else {
      if (a[i] != b[j]) return a[i] < b[j];
      ++i, ++j;
    }
  }
  // When one name runs out, the one with less left sorts first, so "ball" comes before "ball1";
  // equal names give false.
  return a.size() - i < b.size() - j;
}

struct Entry {
  std::string name;
  art::ClipFile clip;
  int cellW = 1, cellH = 1;  // the clip's extent: every frame's offset plus size
};

std::vector<Entry> LoadAll(const fs::path& dir) {
  std::vector<Entry> entries;
  for (const auto& item : fs::recursive_directory_iterator(dir)) {
    if (!item.is_regular_file() || item.path().extension() != ".clp") continue;
    Entry e;
    // The path relative to the folder, with forward slashes, serves as both the label and the sort
    // key.
    e.name = fs::relative(item.path(), dir).generic_string();
    if (!ReadClip(item.path().string(), e.clip)) {
      std::cerr << "clptool: skipping " << e.name << " (cannot load)\n";
      continue;
    }
    for (const art::ClipFrame& f : e.clip.frames) {
      const art::ClipBitmap& b = e.clip.bitmaps[size_t(f.bitmap)];
      // A frame at x 4 with a 20-pixel bitmap widens the cell to 24; negative offsets never shrink
      // it below 1.
      e.cellW = std::max(e.cellW, int(f.x) + b.width);
      e.cellH = std::max(e.cellH, int(f.y) + b.height);
    }
    entries.push_back(std::move(e));
  }
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return NaturalLess(a.name, b.name); });
  return entries;
}

// Frames per line of a clip's block, and the block's size: the name above, the frames below.
int PerLine(const Entry& e) {
  // Example: a cell 92 wide gives 1400 / 100 = 14 frames per line; a cell wider than kMaxWidth
  // still gets one.
  return std::max(1, kMaxWidth / (e.cellW + kGap));
}
int BlockWidth(const Entry& e) {
  // Capped at the frame count, so a three-frame clip is three cells wide unless its name is wider.
  int per = std::min(PerLine(e), std::max(1, int(e.clip.frames.size())));
  int nameWidth = art::RenderText(e.name, art::Face::Sans, 11).mask.Width();
  return std::max(nameWidth, per * (e.cellW + kGap)) + kGap;
}
int BlockHeight(const Entry& e) {
  // Rounds up, and a clip with no frames still reserves one line.
  int lines = (int(e.clip.frames.size()) + PerLine(e) - 1) / PerLine(e);
  return kLabel + std::max(1, lines) * (e.cellH + kGap);
}

void DrawBitmap(art::Canvas& c, const art::ClipBitmap& b, int x0, int y0) {
  for (int y = 0; y < b.height; ++y) {
    for (int x = 0; x < b.width; ++x) {
      uint32_t p = b.pixels[size_t(y) * b.width + x];
      bool key = p == b.key;
      // The checkerboard is in 4-pixel squares, counted from the bitmap's own corner.
      art::Rgb colour = key ? (((x / 4 + y / 4) % 2) ? kCheck : kGround) : art::FromHex(p);
      c.Plot(x0 + x, y0 + y, colour, 1.0);
    }
  }
}

void DrawBlock(art::Canvas& c, const Entry& e, int left, int top) {
  art::TextMask name = art::RenderText(e.name, art::Face::Sans, 11, 1);
  // Puts the name's baseline 12 pixels below the block's top.
  c.Fill(name.mask, kInk, 1.0, left, top + 12 - name.baseline);
  int per = PerLine(e);
  for (size_t i = 0; i < e.clip.frames.size(); ++i) {
    const art::ClipFrame& f = e.clip.frames[i];
    int cx = left + 1 + int(i % per) * (e.cellW + kGap);
    int cy = top + kLabel + int(i / per) * (e.cellH + kGap);
    // A cell-sized patch one pixel larger on each side, from a lambda that gives -1 on its outer
    // pixel ring and 1 inside.
    c.Fill(art::Mask::FromSdf(e.cellW + 2, e.cellH + 2,
                              [&](double x, double y) {
                                bool edge = x < 1 || y < 1 || x > e.cellW + 1 || y > e.cellH + 1;
                                return edge ? -1.0 : 1.0;
                              }),
           kCheck, 1.0, cx - 1, cy - 1);
    // The bitmap is placed at the frame's own offset inside its cell, so movement between frames
    // stays visible.
    DrawBitmap(c, e.clip.bitmaps[size_t(f.bitmap)], cx + int(f.x), cy + int(f.y));
  }
}

struct Place {
  int x, y;
};

// Shelves: blocks go left to right in name order, a new shelf starts when one is full.
std::vector<Place> Layout(const std::vector<Entry>& entries, int& width, int& height) {
  std::vector<Place> places;
  int x = kGap, y = kGap, shelf = 0;
  width = 1;
  for (const Entry& e : entries) {
    // A new shelf starts only when the current one already holds a block, so a block wider than
    // kMaxWidth gets a shelf to itself. Example: at x 908, a block 600 wide would end at 1508, so
    // it opens a new shelf.
    if (x > kGap && x + BlockWidth(e) > kMaxWidth) {
      x = kGap, y += shelf + kGap, shelf = 0;
    }
    places.push_back({x, y});
    x += BlockWidth(e);
    width = std::max(width, x);
    // Each shelf is as tall as its tallest block.
    shelf = std::max(shelf, BlockHeight(e));
  }
  // With no clips the picture is 1 x 16.
  height = y + shelf + kGap;
  return places;
}

}  // namespace

int Sheet(const std::string& dir, const std::string& outPath) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    std::cerr << "clptool: not a folder: " << dir << "\n";
    return 1;
  }
  std::vector<Entry> entries = LoadAll(dir);
  int width = 0, height = 0;
  std::vector<Place> places = Layout(entries, width, height);
  art::Canvas c(width, height);
  for (size_t i = 0; i < entries.size(); ++i) DrawBlock(c, entries[i], places[i].x, places[i].y);
  // Pixels left empty by the blocks get the lavender ground.
  c.Underlay(kGround);
  Image image{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const art::Pixel& p = c.At(x, y);
      image.pixels.push_back(art::ToHex({p.r, p.g, p.b}));
    }
  }
  // All text is drawn by now, so the fonts can be released before the file is written.
  art::CloseFonts();
  if (!WritePng(outPath, image)) {
    std::cerr << "clptool: cannot write " << outPath << "\n";
    return 1;
  }
  return 0;
}

}  // namespace clptool
