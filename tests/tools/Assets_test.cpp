// The generated clips and sounds beside the test program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/common/Wav.h"
#include "tools/GeneratedClip.h"

namespace {

using generated::Format;
using generated::FrameAt;
using generated::Loaded;
using generated::Rect;
using generated::TopPixel;

// One file family: the file name pattern, how many files it has numbered from 0 through %d
// (patterns without %d have count 1), the fewest frames each must have, and an exact count when
// nonzero.
struct Family {
  const char* pattern;  // as the game names the files
  int count;
  int minFrames;
  int exactFrames;  // 0: any count from minFrames up
};

// Every file the templates and screens load, with the frames the game relies on.
const Family kFamilies[] = {
    {"clp\\Alphabet\\%d.clp", 2, 10, 0},
    {"clp\\WndTetris\\%d.clp", 5, 1, 0},
    {"clp\\AllWnd\\%d.clp", 8, 1, 0},
    {"clp\\MainWnd\\%d.clp", 11, 1, 0},
    {"clp\\%d.clp", 22, 1, 0},
    {"clp\\Controls\\%d.clp", 4, 2, 0},
    {"clp\\Buttons\\%d.clp", 20, 5, 0},
    {"clp\\Balls\\ball%d.clp", 7, 10, 0},
    {"clp\\Buttons\\Tessaro.clp", 1, 2, 0},
    {"clp\\Buttons\\Tessar1.clp", 1, 1, 0},
    {"CLP\\def_cbox.clp", 1, 6, 6},
    {"Clp\\Controls\\edit.clp", 1, 2, 0},
    {"clp\\int_Morv.clp", 1, 1, 0},
    {"clp\\int_note.clp", 1, 2, 0},
};

// Every file named by kFamilies must load, have enough frames and store each frame at 24 bits per
// pixel. ASSERT ends the test at the first file that fails to load.
TEST(GeneratedAssets, EveryFileTheGameNamesLoadsWithItsFrames) {
  for (const Family& f : kFamilies) {
    for (int n = 0; n < f.count; ++n) {
      const std::string name = Format(f.pattern, n);
      Loaded clip(name);
      ASSERT_TRUE(clip.Ok()) << name;
      EXPECT_GE(clip.Frames(), f.minFrames) << name;
      if (f.exactFrames) {
        EXPECT_EQ(clip.Frames(), f.exactFrames) << name;
      }
      for (int i = 0; i < clip.Frames(); ++i) {
        EXPECT_EQ(clip.Frame(i).BitsPerPixel(), 24) << name << " frame " << i;
      }
    }
  }
  // Beyond the family minimum of 10, the two alphabets have exact counts.
  EXPECT_EQ(Loaded("clp\\Alphabet\\0.clp").Frames(), 38);
  EXPECT_EQ(Loaded("clp\\Alphabet\\1.clp").Frames(), 10);
}

// For each of the seven colours, frames 0 to 9 placed at the origin never narrow and stay centred
// on (16, 16).
TEST(GeneratedAssets, BallsGrowFromASpeckToTheRestingBallCentredInTheCell) {
  for (int colour = 0; colour < 7; ++colour) {
    Loaded ball(Format("clp\\Balls\\ball%d.clp", colour));
    ASSERT_TRUE(ball.Ok());
    int previous = 0;
    for (int f = 0; f < 10; ++f) {
      Rect r = FrameAt(ball, f, 0, 0);
      EXPECT_GE(r.w, previous) << "colour " << colour << " frame " << f;
      EXPECT_DOUBLE_EQ(r.x + r.w / 2, 16) << "frame " << f << " is off centre";
      EXPECT_DOUBLE_EQ(r.y + r.h / 2, 16) << "frame " << f << " is off centre";
      // previous keeps the width truncated to int for the next frame's comparison.
      previous = int(r.w);
    }
    // Frame 0 is at most 6 wide, frame 9 fills 32 by 32, frame 7 fits the 25-pixel preview
    // spacing, and frame 6 is narrower than frame 9.
    EXPECT_LE(FrameAt(ball, 0, 0, 0).w, 6) << "frame 0 is a speck";
    Rect rest = FrameAt(ball, 9, 0, 0);
    EXPECT_EQ(rest.w, 32);
    EXPECT_EQ(rest.h, 32);
    EXPECT_LE(FrameAt(ball, 7, 0, 0).w, 25) << "preview balls stand 25 pixels apart";
    EXPECT_LT(FrameAt(ball, 6, 0, 0).w, rest.w) << "the wink closes the ball";
  }
}

// The near-white pixels of a frame's centre: the ball's mark.
std::vector<bool> MarkPixels(const OBitmap& b) {
  // Scans the central half in each direction: for a 32 by 32 frame, x and y run from 8 to 23,
  // giving 256 flags in row order.
  std::vector<bool> mark;
  const int w = b.PixelWidth(), h = b.PixelRows();
  for (int y = h / 4; y < h * 3 / 4; ++y) {
    for (int x = w / 4; x < w * 3 / 4; ++x) {
      uint32_t p = TopPixel(b, x, y);
      // A pixel is marked only when its lowest channel exceeds 200, i.e. all three channels are
      // above 200.
      int low = std::min({int(p >> 16) & 255, int(p >> 8) & 255, int(p) & 255});
      mark.push_back(low > 200);
    }
  }
  return mark;
}

// Checks the six colours 0 to 5 at frames 9 and 7. Each must show at least 6 mark pixels, and each
// pair of marks must differ in at least 8 positions.
TEST(GeneratedAssets, EachPlayColourCarriesItsOwnMarkAtRestAndInThePreview) {
  for (int frame : {9, 7}) {
    std::vector<std::vector<bool>> marks;
    for (int colour = 0; colour < 6; ++colour) {
      Loaded ball(Format("clp\\Balls\\ball%d.clp", colour));
      marks.push_back(MarkPixels(ball.Frame(frame)));
      EXPECT_GE(std::count(marks.back().begin(), marks.back().end(), true), 6)
          << "colour " << colour << " frame " << frame << " shows no mark";
    }
    // Each unordered pair is compared once: 15 pairs for six colours.
    for (int a = 0; a < 6; ++a) {
      for (int b = a + 1; b < 6; ++b) {
        int differ = 0;
        for (size_t i = 0; i < marks[a].size(); ++i) differ += marks[a][i] != marks[b][i];
        EXPECT_GE(differ, 8) << "colours " << a << " and " << b << " at frame " << frame;
      }
    }
  }
}

// Placed at the origin, each letter must end within its cell and be at least 4 pixels narrower
// than the cell at most: 21 wide for the 25-pixel cell, 18 for the 22-pixel one.
TEST(GeneratedAssets, LettersFitTheirCells) {
  const struct {
    const char* file;
    int cell;
  } kAlphabets[] = {{"clp\\Alphabet\\0.clp", 25}, {"clp\\Alphabet\\1.clp", 22}};
  for (const auto& a : kAlphabets) {
    Loaded letters(a.file);
    for (int i = 0; i < letters.Frames(); ++i) {
      Rect r = FrameAt(letters, i, 0, 0);
      EXPECT_LE(r.x + r.w, a.cell) << a.file << " frame " << i;
      EXPECT_GE(r.w, a.cell - 4) << a.file << " frame " << i << " is too small to read";
    }
  }
}

// A button clip's number and the top-left point where a screen puts it.
struct Placed {
  int button;
  double x, y;
};

// A screen's name, client size and buttons.
struct Screen {
  const char* name;
  double w, h;
  std::vector<Placed> buttons;
};

// The buttons of each screen where the screens put them.
const std::vector<Screen>& Screens() {
  // Built once on the first call and returned by reference afterwards.
  static const std::vector<Screen> screens = {
      {"game window",
       800,
       600,
       {{1, 685, 2},
        {2, 720, 2},
        {0, 755, 2},
        {4, 582, 23},
        {6, 669, 42},
        {7, 715, 112},
        {3, 591, 191},
        {5, 669, 176},
        {17, 773, 45},
        {18, 773, 243}}},
      {"help", 600, 500, {{12, 415, 384}, {3, 336, 415}}},
      {"options", 336, 530, {{8, 40, 435}, {16, 127, 435}, {9, 230, 435}}},
      {"keys", 336, 530, {{8, 25, 400}, {9, 125, 400}, {19, 225, 395}}},
      {"result", 336, 510, {{8, 60, 410}, {9, 210, 410}}},
      {"scores", 336, 540, {{13, 24, 435}, {12, 125, 432}, {11, 233, 435}}},
      {"clear scores, new game", 340, 300, {{8, 66, 200}, {9, 205, 200}}},
      {"leave", 340, 300, {{8, 30, 196}, {3, 125, 196}, {9, 214, 196}}},
  };
  return screens;
}

// Each button's rectangle, from its place and its clip's size, must lie within its screen. It is
// also compared against the buttons placed before it, so each pair is checked once.
TEST(GeneratedAssets, ButtonsFitTheirScreensWithoutOverlapping) {
  for (const Screen& s : Screens()) {
    std::vector<Rect> placed;
    for (const Placed& p : s.buttons) {
      Loaded clip(Format("clp\\Buttons\\%d.clp", p.button));
      Rect r{p.x, p.y, clip.Width(), clip.Height()};
      EXPECT_TRUE(r.Inside({0, 0, s.w, s.h})) << s.name << ": button " << p.button;
      for (const Rect& other : placed) {
        EXPECT_FALSE(r.Overlaps(other)) << s.name << ": button " << p.button;
      }
      placed.push_back(r);
    }
  }
}

// Buttons 17 and 18 at their places must fall inside 50 by 40 areas at the right edge of the
// 800-wide window.
TEST(GeneratedAssets, ZoomDecorationsMarkTheirZoomAreas) {
  Loaded enlarge("clp\\Buttons\\17.clp"), shrink("clp\\Buttons\\18.clp");
  EXPECT_TRUE(Rect({773, 45, enlarge.Width(), enlarge.Height()}).Inside({750, 40, 50, 40}));
  EXPECT_TRUE(Rect({773, 243, shrink.Width(), shrink.Height()}).Inside({750, 230, 50, 40}));
}

// A frame piece must reach from its place to the next piece (or the window's edge).
struct Piece {
  // One frame piece: its file, its place for reference column d, and the width and height it must
  // cover from there.
  const char* file;
  double x, y;          // for the board's reference column d
  double needW, needH;  // what it must cover from there
};

// Runs for both reference columns. E.g. piece 2 starts at d + 22 and must be at least 562 - 263 =
// 299 wide for d = 241, or 313 for d = 225.
TEST(GeneratedAssets, BoardFramePiecesCloseTheFrameForBothBoardWidths) {
  for (double d : {241.0, 225.0}) {
    const Piece pieces[] = {
        {"clp\\MainWnd\\1.clp", d - 1, 0, 23, 24},  // to the top edge and the left edge
        {"clp\\MainWnd\\2.clp", d + 22, 0, 562 - (d + 22), 13},  // to the corner, the board
        {"clp\\MainWnd\\3.clp", 562, 0, 18, 24},                 // to the side panel
        {"clp\\WndTetris\\0.clp", 576, 24, 4, 552},
        {"clp\\WndTetris\\1.clp", 557, 576, 23, 24},
        {"clp\\WndTetris\\2.clp", d + 24, 589, 557 - (d + 24), 11},
        {"clp\\WndTetris\\3.clp", d, 576, 24, 24},
        {"clp\\WndTetris\\4.clp", d, 24, 14, 552},
    };
    for (const Piece& p : pieces) {
      Loaded clip(p.file);
      EXPECT_GE(clip.Width(), p.needW) << p.file << " with d = " << d;
      EXPECT_GE(clip.Height(), p.needH) << p.file << " with d = " << d;
    }
    // The left edge ends where the board begins: 255 (square) or 239 (Triad). It reaches one
    // column left of d, where the window's region starts.
    Loaded edge("clp\\WndTetris\\4.clp");
    // Frame 0 placed at (d, 24) must start at d - 1 and end at d + 14, i.e. be 15 wide: 255 or 239
    // for the two columns.
    const Rect placed = FrameAt(edge, 0, d, 24);
    EXPECT_EQ(placed.x + placed.w, d + 14);
    EXPECT_EQ(placed.x, d - 1);
  }
  // The side panel at x 580 must fit the 800 by 600 window and still be at least 220 wide and 600
  // high.
  Loaded panel("clp\\MainWnd\\0.clp");
  EXPECT_TRUE(Rect({580, 0, panel.Width(), panel.Height()}).Inside({0, 0, 800, 600}));
  EXPECT_GE(panel.Width(), 220);
  EXPECT_GE(panel.Height(), 600);
}

// The even pieces need at least 20 by 20. Pieces 1 and 5 must span 600 - 39 = 561 across, and
// pieces 3 and 7 must span 540 - 39 = 501 down.
TEST(GeneratedAssets, DialogFramePiecesReachAcrossTheLargestDialog) {
  const double widest = 600, highest = 540;
  const struct {
    int n;
    double w, h;
  } kNeeds[] = {{0, 20, 20}, {1, widest - 39, 10}, {2, 20, 20}, {3, 10, highest - 39},
                {4, 20, 20}, {5, widest - 39, 10}, {6, 20, 20}, {7, 10, highest - 39}};
  for (const auto& need : kNeeds) {
    Loaded piece(Format("clp\\AllWnd\\%d.clp", need.n));
    EXPECT_GE(piece.Width(), need.w) << "piece " << need.n;
    EXPECT_GE(piece.Height(), need.h) << "piece " << need.n;
  }
}

// A picture clip's number, the area it must stay in, and its top-left point; a negative x means
// centred in the area.
struct Picture {
  int clip;   // "clp\%d.clp"
  Rect area;  // where the picture must stay: its place, and the room it has
  double x, y;
  const char* what;
};

TEST(GeneratedAssets, ScreenPicturesFitTheirPlaces) {
  const Picture pictures[] = {
      {1, {10, 10, 316, 58}, -1, 15, "options heading"},
      {2, {10, 10, 580, 58}, -1, 12, "help heading"},
      {9, {10, 10, 316, 58}, -1, 10, "scores heading, above the title line"},
      {15, {10, 10, 316, 60}, -1, 15, "keys heading, above the first key row"},
      {3, {10, 112, 316, 31}, 10, 112, "a Top10 row, within its 31-pixel step"},
      {7, {10, 70, 316, 75}, 10, 70, "a key row, within its 75-pixel step"},
      {5, {10, 10, 316, 400}, 10, 10, "result picture, above the buttons"},
      {6, {81, 68, 245, 367}, 81, 68, "options labels, above the buttons"},
      {10, {0, 0, 400, 271}, 0, 0, "menu background"},
      {11, {590, 449, 210, 100}, 613, 451, "Column preview plate"},
      {12, {590, 449, 210, 100}, 613, 451, "Deuce preview plate"},
      {13, {590, 449, 210, 100}, 613, 451, "Triad preview plate"},
  };
  for (const Picture& p : pictures) {
    Loaded clip(Format("clp\\%d.clp", p.clip));
    // Centring example: the options heading area starts at 10 and is 316 wide, so a 200-wide clip
    // goes at 10 + 58 = 68.
    double x = p.x < 0 ? p.area.x + (p.area.w - clip.Width()) / 2 : p.x;
    EXPECT_TRUE(Rect({x, p.y, clip.Width(), clip.Height()}).Inside(p.area)) << p.what;
  }
  // The menu background must cover at least 400 by 271.
  Loaded menu("clp\\10.clp");
  EXPECT_GE(menu.Width(), 400);
  EXPECT_GE(menu.Height(), 271);
}

// For each preview type, ball 0's frame 7 placed at every preview position must lie inside the
// well (clip 14 at 618, 363).
TEST(GeneratedAssets, PreviewWellAndSocketHoldTheirBalls) {
  Loaded well("clp\\14.clp"), socket("clp\\4.clp");
  const Rect wellArea{618, 363, well.Width(), well.Height()};
  const struct {
    const char* type;
    std::vector<std::pair<double, double>> balls;
  } kPreviews[] = {
      {"Column", {{633, 364}, {633, 389}, {633, 414}}},
      {"Deuce", {{633, 375}, {633, 400}}},
      {"Triad", {{620, 378}, {645, 378}, {632, 403}}},
  };
  Loaded ball("clp\\Balls\\ball0.clp");
  for (const auto& p : kPreviews) {
    for (auto [x, y] : p.balls) {
      EXPECT_TRUE(FrameAt(ball, 7, x, y).Inside(wellArea)) << p.type << " at " << x << ", " << y;
    }
  }
  // Ball 6's frame 6 at (690, 390) must lie inside the socket (clip 4 at 688, 388).
  Loaded countdown("clp\\Balls\\ball6.clp");
  EXPECT_TRUE(FrameAt(countdown, 6, 690, 390).Inside({688, 388, socket.Width(), socket.Height()}));
  // The speed slots stand 25 pixels apart in the options window; the marker ball at rest
  // must not hide its neighbours' slots.
  EXPECT_LE(socket.Width(), 25 + 2 * 6);
}

// The panel pixel under the emblem's centre must be the key colour, and a pixel elsewhere must not
// be. E.g. a 60-wide emblem puts cx at 612 + 30 - 580 = 62, truncated to int.
TEST(GeneratedAssets, TheMakersEmblemShowsThroughTheSidePanel) {
  Loaded panel("clp\\MainWnd\\0.clp"), emblem("clp\\Buttons\\Tessar1.clp");
  const OBitmap& p = panel.Frame(0);
  // The centre of the emblem (placed at 612, 107), in panel pixels (the panel is at 580, 0).
  const int cx = int(612 + emblem.Width() / 2 - 580), cy = int(107 + emblem.Height() / 2);
  EXPECT_EQ(TopPixel(p, cx, cy), p.KeyColour);
  EXPECT_NE(TopPixel(p, 110, 300), p.KeyColour) << "elsewhere the panel is solid";
}

// The intro picture must be at least 350 by 380, with the note at (50, 196) inside that area.
TEST(GeneratedAssets, IntroPictureAndNoteFitTheIntroWindow) {
  Loaded picture("clp\\int_Morv.clp"), note("clp\\int_note.clp");
  EXPECT_GE(picture.Width(), 350);
  EXPECT_GE(picture.Height(), 380);
  EXPECT_TRUE(Rect({50, 196, note.Width(), note.Height()}).Inside({0, 0, 350, 380}));
}

// Reads the whole file as bytes; a file that cannot be opened gives an empty vector.
std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Sounds 0 to 9 in the build folder must parse as format 1, 16 bits per sample, and last between
// 30 and 1000 ms, both exclusive.
TEST(GeneratedAssets, TenShortSixteenBitSounds) {
  for (int n = 0; n < 10; ++n) {
    const std::string path = Format(MORVANE_BIN_DIR "/wav/%d.wav", n);
    auto info = plat::common::ParseWav(ReadAll(path));
    ASSERT_TRUE(info.has_value()) << path;
    EXPECT_EQ(info->format, 1) << path;
    EXPECT_EQ(info->bitsPerSample, 16) << path;
    EXPECT_GT(info->durationMs, 30u) << path;
    EXPECT_LT(info->durationMs, 1000u) << path;
    // Every sound fades in from silence and back to it: no click as it starts or stops.
    const std::vector<uint8_t> bytes = ReadAll(path);
    // At least four data bytes keep the first and last sample reads inside the data and apart from
    // each other.
    ASSERT_GE(info->dataBytes, 4u) << path;
    const auto sample = [&](size_t at) {
      // Reads a little-endian signed 16-bit sample and takes its size; the first and last must
      // both be below 33.
      return std::abs(int16_t(bytes[at] | (bytes[at + 1] << 8)));
    };
    EXPECT_LT(sample(info->dataOffset), 33) << path << ": the first sample";
    EXPECT_LT(sample(info->dataOffset + info->dataBytes - 2), 33) << path << ": the last sample";
  }
}

// An icon file's name and the side of each entry in order.
struct IconFile {
  const char* name;
  std::vector<int> sides;  // as the entries give them: 0 stands for 256
};

class WindowsIcons : public ::testing::TestWithParam<IconFile> {};

// The icon files of the Windows build: a directory of PNG pictures that lie one after another
// inside the file.
TEST_P(WindowsIcons, ListPngPicturesOfTheirSizesInsideTheFile) {
  const IconFile& c = GetParam();
  const std::vector<uint8_t> bytes = ReadAll(std::string(MORVANE_BIN_DIR "/icons/") + c.name);
  // Builds an n-byte little-endian value from its highest byte down; at() throws when a read runs
  // past the file's end.
  const auto little = [&](size_t at, int n) {
    uint32_t value = 0;
    for (int i = n - 1; i >= 0; --i) value = value << 8 | bytes.at(at + static_cast<size_t>(i));
    return value;
  };
  // The 6-byte directory: a zero field, type 1 for an icon, then the entry count.
  ASSERT_GE(bytes.size(), 6u);
  EXPECT_EQ(little(0, 2), 0u);
  EXPECT_EQ(little(2, 2), 1u) << "an icon, not a cursor";
  ASSERT_EQ(little(4, 2), c.sides.size());
  // The first picture must start right after the 16-byte entries: with four sides, at 6 + 64 = 70.
  // Each following picture starts where the one before ends.
  size_t next = 6 + 16 * c.sides.size();
  const uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (size_t i = 0; i < c.sides.size(); ++i) {
    const size_t entry = 6 + 16 * i;
    // Width and height are single bytes, which is why a 256 side is stored as 0.
    EXPECT_EQ(bytes.at(entry), c.sides[i]) << i;
    EXPECT_EQ(bytes.at(entry + 1), c.sides[i]) << i;
    EXPECT_EQ(little(entry + 6, 2), 32u) << i;
    const uint32_t size = little(entry + 8, 4);
    ASSERT_EQ(little(entry + 12, 4), next) << i;
    ASSERT_LE(next + size, bytes.size()) << i;
    EXPECT_TRUE(std::equal(png, png + 8, bytes.begin() + static_cast<std::ptrdiff_t>(next))) << i;
    next += size;
  }
  // The pictures must end exactly at the file's end, with nothing after them.
  EXPECT_EQ(next, bytes.size());
}

INSTANTIATE_TEST_SUITE_P(Files, WindowsIcons,
                         ::testing::Values(IconFile{"morvane.ico", {16, 32, 48, 0}},
                                           IconFile{"morvane-small.ico", {16, 32}}),
                         [](const auto& info) {
                           // Character 7 is '.' in "morvane.ico" but '-' in "morvane-small.ico",
                           // which names the two cases.
                           return std::string(info.param.name[7] == '.' ? "large" : "small");
                         });

}  // namespace
