// The generated pictures laid out where the screens place them: pictures keep apart unless one
// is meant to stand on the other, and every text drawn into a picture is readable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/Owndscores.h"
#include "tools/GeneratedClip.h"

namespace {

using generated::Format;
using generated::Loaded;
using generated::TopPixel;

// ---- Colour ---------------------------------------------------------------------------------

double Linear(int channel) {
  double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(uint32_t rgb) {
  return 0.2126 * Linear(int(rgb >> 16) & 255) + 0.7152 * Linear(int(rgb >> 8) & 255) +
         0.0722 * Linear(int(rgb) & 255);
}

double Contrast(uint32_t a, uint32_t b) {
  double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr uint32_t kLavender = 0xCCCCFF;  // the background of every screen
// A pixel this far from the lavender is part of a picture's drawing (a rim, a band, a letter),
// not of the plain surface that other pictures may stand on.
constexpr double kInkContrast = 1.4;

// ---- Pictures on a screen -------------------------------------------------------------------

struct Item {
  std::string name;  // as the lists below name it
  std::string file;
  int frame;  // the frame shown
  int x, y;
  bool looks = false;  // the other frames are the hover and pressed looks of a control
};

// What an item puts on a screen of w x h: its normal look, where that look has a drawing of
// its own, and every pixel any of its looks covers (a hovered button's glow), in window
// coordinates, with the box that holds them.
struct Layer {
  std::vector<bool> shown, ink, anyFrame;
  int x0, y0, x1, y1;  // x0 <= x < x1, y0 <= y < y1
};

Layer Place(const Item& item, int w, int h) {
  const size_t n = size_t(w) * h;
  Layer layer{std::vector<bool>(n), std::vector<bool>(n), std::vector<bool>(n), w, h, 0, 0};
  Loaded clip(item.file);
  EXPECT_TRUE(clip.Ok()) << item.file;
  for (int f = 0; f < clip.Frames(); ++f) {
    if (!item.looks && f != item.frame) continue;
    const OBitmap& b = clip.Frame(f);
    const int x0 = item.x + int(b.Offset.X), y0 = item.y + int(b.Offset.Y);
    for (int y = 0; y < b.PixelRows(); ++y) {
      for (int x = 0; x < b.PixelWidth(); ++x) {
        const int wx = x0 + x, wy = y0 + y;
        const uint32_t p = TopPixel(b, x, y);
        if (wx < 0 || wy < 0 || wx >= w || wy >= h || p == b.KeyColour) continue;
        const size_t i = size_t(wy) * w + wx;
        layer.anyFrame[i] = true;
        layer.x0 = std::min(layer.x0, wx), layer.x1 = std::max(layer.x1, wx + 1);
        layer.y0 = std::min(layer.y0, wy), layer.y1 = std::max(layer.y1, wy + 1);
        if (f == item.frame) {
          layer.shown[i] = true;
          layer.ink[i] = Contrast(p, kLavender) >= kInkContrast;
        }
      }
    }
  }
  return layer;
}

enum class Stand {
  OnSurface,  // the upper picture covers only the lower one's plain surface
  Anyhow,     // pieces of one drawing that continue each other, or a window onto a picture
};

struct StandsOn {
  std::string upper, lower;
  Stand how;
};

struct Screen {
  std::string name;
  int w, h;
  std::vector<Item> items;
  std::vector<StandsOn> standing;
};

// The eight pieces of a dialog's frame, each continuing its neighbours.
void AddDialogFrame(Screen& s) {
  const int W = s.w, H = s.h;
  const int at[8][2] = {{0, 0},           {19, 0},      {W - 20, 0}, {W - 10, 19},
                        {W - 20, H - 20}, {19, H - 10}, {0, H - 20}, {0, 19}};
  for (int i = 0; i < 8; ++i) {
    const std::string name = "frame " + std::to_string(i);
    s.items.push_back({name, Format("clp\\AllWnd\\%d.clp", i), 0, at[i][0], at[i][1]});
    for (int j = 0; j < i; ++j) {
      s.standing.push_back({name, "frame " + std::to_string(j), Stand::Anyhow});
    }
  }
}

Item Button(int n, int x, int y) {
  return {"button " + std::to_string(n), Format("clp\\Buttons\\%d.clp", n), 0, x, y, true};
}

Item Picture(int n, int x, int y) {
  return {"clip " + std::to_string(n), Format("clp\\%d.clp", n), 0, x, y};
}

// A clip centred across a window of width w.
Item Centred(int n, int w, int y) {
  Loaded clip(Format("clp\\%d.clp", n));
  return Picture(n, (w - int(clip.Width())) / 2, y);
}

Screen GameWindow(int d) {
  Screen s{"game window, d = " + std::to_string(d), 800, 600, {}, {}};
  auto add = [&](const std::string& name, const std::string& file, int frame, int x, int y) {
    s.items.push_back({name, file, frame, x, y});
  };
  add("panel", "clp\\MainWnd\\0.clp", 0, 580, 0);
  add("top left corner", "clp\\MainWnd\\1.clp", 0, d - 1, 0);
  add("top edge", "clp\\MainWnd\\2.clp", 0, d + 22, 0);
  add("top right corner", "clp\\MainWnd\\3.clp", 0, 562, 0);
  add("right edge", "clp\\WndTetris\\0.clp", 0, 576, 24);
  add("bottom right corner", "clp\\WndTetris\\1.clp", 0, 557, 576);
  add("bottom edge", "clp\\WndTetris\\2.clp", 0, d + 24, 589);
  add("bottom left corner", "clp\\WndTetris\\3.clp", 0, d, 576);
  add("left edge", "clp\\WndTetris\\4.clp", 0, d, 24);
  const std::vector<std::string> band = {"top left corner",
                                         "top edge",
                                         "top right corner",
                                         "right edge",
                                         "bottom right corner",
                                         "bottom edge",
                                         "bottom left corner",
                                         "left edge",
                                         "panel"};
  for (size_t i = 0; i < band.size(); ++i) {
    for (size_t j = 0; j < i; ++j) s.standing.push_back({band[i], band[j], Stand::Anyhow});
  }
  const int buttons[10][3] = {{1, 685, 2},   {2, 720, 2},   {0, 755, 2},   {4, 582, 23},
                              {6, 669, 42},  {7, 715, 112}, {3, 591, 191}, {5, 669, 176},
                              {17, 773, 45}, {18, 773, 243}};
  for (const auto& b : buttons) {
    s.items.push_back(Button(b[0], b[1], b[2]));
    s.standing.push_back({"button " + std::to_string(b[0]), "panel", Stand::OnSurface});
  }
  s.items.push_back({"maker's button", "clp\\Buttons\\Tessaro.clp", 0, 600, 550, true});
  add("emblem", "clp\\Buttons\\Tessar1.clp", 0, 612, 107);
  s.standing.push_back({"maker's button", "panel", Stand::OnSurface});
  s.standing.push_back({"panel", "emblem", Stand::Anyhow});  // the panel's window onto it
  s.items.push_back(Picture(11, 613, 451));
  s.items.push_back(Picture(14, 618, 363));
  s.items.push_back(Picture(4, 688, 388));
  add("countdown ball", "clp\\Balls\\ball6.clp", 6, 690, 390);
  for (const char* clip : {"clip 11", "clip 14", "clip 4", "countdown ball"}) {
    s.standing.push_back({clip, "panel", Stand::OnSurface});
  }
  s.standing.push_back({"countdown ball", "clip 4", Stand::Anyhow});
  for (int i = 0; i < 3; ++i) {  // the Column preview
    const std::string name = "preview ball " + std::to_string(i);
    add(name, "clp\\Balls\\ball0.clp", 7, 633, 364 + 25 * i);
    s.standing.push_back({name, "clip 14", Stand::OnSurface});
    s.standing.push_back({name, "panel", Stand::OnSurface});
    if (i > 0) s.standing.push_back({name, "preview ball " + std::to_string(i - 1), Stand::Anyhow});
  }
  for (int i = 0; i < 8; ++i) {  // an eight-digit score
    const std::string name = "score digit " + std::to_string(i);
    add(name, "clp\\Alphabet\\1.clp", 8, 579 + 22 * (8 - i), 286);
    s.standing.push_back({name, "panel", Stand::OnSurface});
    if (i > 0) s.standing.push_back({name, "score digit " + std::to_string(i - 1), Stand::Anyhow});
  }
  const int novice[6] = {23, 24, 31, 18, 12, 14};
  for (int i = 0; i < 6; ++i) {
    const std::string name = "level letter " + std::to_string(i);
    add(name, "clp\\Alphabet\\0.clp", novice[i], 620 + 25 * i, 327);
    s.standing.push_back({name, "panel", Stand::OnSurface});
    if (i > 0) s.standing.push_back({name, "level letter " + std::to_string(i - 1), Stand::Anyhow});
  }
  return s;
}

Screen OptionsWindow() {
  Screen s{"options", 336, 530, {}, {}};
  AddDialogFrame(s);
  s.items.push_back(Centred(1, 336, 15));
  s.items.push_back(Picture(6, 81, 68));
  for (auto b : {Button(8, 40, 435), Button(16, 127, 435), Button(9, 230, 435)}) {
    s.items.push_back(b);
  }
  for (int i = 0; i < 3; ++i) {
    s.items.push_back(
        {"switch " + std::to_string(i), "clp\\Controls\\0.clp", 0, 70, 65 + 31 * i, true});
    s.items.push_back(
        {"skill box " + std::to_string(i), "clp\\Controls\\2.clp", 0, 70, 315 + 40 * i});
  }
  for (int i = 0; i < 5; ++i) {
    const std::string socket = "speed socket " + std::to_string(i);
    const std::string ball = "speed ball " + std::to_string(i);
    s.items.push_back({socket, "clp\\4.clp", 0, 98 + 25 * i, 223});
    s.items.push_back({ball, "clp\\Balls\\ball0.clp", 0, 100 + 25 * i, 225});
    s.standing.push_back({ball, socket, Stand::Anyhow});  // a speck lit in its socket
  }
  return s;
}

Screen ScoresWindow() {
  Screen s{"scores", 336, 540, {}, {}};
  AddDialogFrame(s);
  s.items.push_back(Centred(9, 336, 10));
  for (int row = 0; row < 10; ++row) {
    const std::string name = "row " + std::to_string(row);
    s.items.push_back({name, "clp\\3.clp", 0, 10, 112 + 31 * row});
    if (row > 0) s.standing.push_back({name, "row " + std::to_string(row - 1), Stand::Anyhow});
  }
  for (auto b : {Button(13, 24, 435), Button(12, 125, 432), Button(11, 233, 435)}) {
    s.items.push_back(b);
  }
  return s;
}

Screen ResultWindow() {
  Screen s{"result", 336, 510, {}, {}};
  AddDialogFrame(s);
  s.items.push_back(Picture(5, 10, 10));
  s.items.push_back({"name field", "Clp\\Controls\\edit.clp", 0, (336 - 224) / 2, 358, true});
  s.items.push_back(Button(8, 60, 410));
  s.items.push_back(Button(9, 210, 410));
  for (int i = 0; i < 3; ++i) {  // a three-digit line in the points well
    const std::string name = "points letter " + std::to_string(i);
    s.items.push_back({name, "clp\\Alphabet\\0.clp", 3, (336 - 75) / 2 + 25 * i, 115});
    s.standing.push_back({name, "clip 5", Stand::OnSurface});
    if (i > 0)
      s.standing.push_back({name, "points letter " + std::to_string(i - 1), Stand::Anyhow});
  }
  return s;
}

// Screens that hold buttons only, besides their frame and headings.
Screen ButtonsOnly(const std::string& name, int w, int h, std::vector<Item> items) {
  Screen s{name, w, h, std::move(items), {}};
  AddDialogFrame(s);
  return s;
}

std::vector<Screen> Screens() {
  return {GameWindow(241),
          GameWindow(225),
          OptionsWindow(),
          ScoresWindow(),
          ResultWindow(),
          ButtonsOnly("help", 600, 500,
                      {Centred(2, 600, 12), Button(12, 415, 384), Button(3, 336, 415)}),
          ButtonsOnly("keys", 336, 530,
                      {Centred(15, 336, 15), Button(8, 25, 400), Button(9, 125, 400),
                       Button(19, 225, 395)}),
          ButtonsOnly("leave", 340, 300,
                      {Button(8, 30, 196), Button(3, 125, 196), Button(9, 214, 196)}),
          ButtonsOnly("new game", 340, 300, {Button(8, 66, 200), Button(9, 205, 200)})};
}

const StandsOn* Standing(const Screen& s, const std::string& a, const std::string& b) {
  for (const StandsOn& st : s.standing) {
    if ((st.upper == a && st.lower == b) || (st.upper == b && st.lower == a)) return &st;
  }
  return nullptr;
}

// Pictures that do not stand on each other keep at least one free pixel between them: a gap
// of this many pixels or less reads as touching.
constexpr int kNear = 2;

// Calls f(x, y) for the pixels of a's box that lie near b's box.
template <typename F>
void ForCommon(const Layer& a, const Layer& b, F f) {
  const int x0 = std::max(a.x0, b.x0 - kNear), x1 = std::min(a.x1, b.x1 + kNear);
  const int y0 = std::max(a.y0, b.y0 - kNear), y1 = std::min(a.y1, b.y1 + kNear);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) f(x, y);
}

// Pixels where the normal looks come near each other or any looks overlap.
int Touching(const Layer& a, const Layer& b, int w, int h) {
  int n = 0;
  ForCommon(a, b, [&](int x, int y) {
    const size_t i = size_t(y) * w + x;
    bool near = a.anyFrame[i] && b.anyFrame[i];
    for (int dy = -kNear; dy <= kNear && !near && a.shown[i]; ++dy) {
      for (int dx = -kNear; dx <= kNear && !near; ++dx) {
        const int nx = x + dx, ny = y + dy;
        near = nx >= 0 && ny >= 0 && nx < w && ny < h && b.shown[size_t(ny) * w + nx];
      }
    }
    n += near;
  });
  return n;
}

// Pixels of the lower picture's drawing that some look of the upper one covers.
int CoveredInk(const Layer& upper, const Layer& lower, int w) {
  int n = 0;
  ForCommon(upper, lower, [&](int x, int y) {
    const size_t i = size_t(y) * w + x;
    n += upper.anyFrame[i] && lower.ink[i];
  });
  return n;
}

TEST(ScreenArt, PicturesKeepApartUnlessOneStandsOnTheOther) {
  for (const Screen& s : Screens()) {
    std::vector<Layer> layers;
    for (const Item& item : s.items) layers.push_back(Place(item, s.w, s.h));
    for (size_t i = 0; i < s.items.size(); ++i) {
      for (size_t j = 0; j < i; ++j) {
        const Item &a = s.items[i], &b = s.items[j];
        const StandsOn* st = Standing(s, a.name, b.name);
        if (!st) {
          EXPECT_EQ(Touching(layers[i], layers[j], s.w, s.h), 0)
              << s.name << ": " << a.name << " touches " << b.name;
        } else if (st->how == Stand::OnSurface) {
          const bool aUp = st->upper == a.name;
          EXPECT_EQ(CoveredInk(aUp ? layers[i] : layers[j], aUp ? layers[j] : layers[i], s.w), 0)
              << s.name << ": " << st->upper << " covers the drawing of " << st->lower;
        }
      }
    }
  }
}

// The smallest distance (in pixels, diagonals counting 1) between what two items show, looked
// for up to `limit`; limit + 1 when they stay further apart.
int Gap(const Layer& a, const Layer& b, int w, int h, int limit) {
  int best = limit + 1;
  const int x0 = std::max(a.x0, b.x0 - limit), x1 = std::min(a.x1, b.x1 + limit);
  const int y0 = std::max(a.y0, b.y0 - limit), y1 = std::min(a.y1, b.y1 + limit);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (!a.shown[size_t(y) * w + x]) continue;
      for (int dy = -limit; dy <= limit; ++dy) {
        for (int dx = -limit; dx <= limit; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h || !b.shown[size_t(ny) * w + nx]) continue;
          best = std::min(best, std::max(std::abs(dx), std::abs(dy)) - 1);
        }
      }
    }
  }
  return best;
}

// Lines and labels that end beside a window's frame keep a clear margin before it, as they do
// on the left: a line that stops a few pixels short of the frame reads as running into it.
TEST(ScreenArt, LinesEndWellClearOfTheFrame) {
  struct Clear {
    std::string screen, item, frame;
    int gap;
  };
  const Clear clears[] = {{"options", "clip 6", "frame 3", 8}, {"options", "clip 6", "frame 4", 8}};
  for (const Screen& s : Screens()) {
    for (const Clear& c : clears) {
      if (c.screen != s.name) continue;
      const Item* item = nullptr;
      const Item* frame = nullptr;
      for (const Item& i : s.items) {
        if (i.name == c.item) item = &i;
        if (i.name == c.frame) frame = &i;
      }
      ASSERT_TRUE(item && frame) << c.item << ", " << c.frame;
      const Layer a = Place(*item, s.w, s.h), b = Place(*frame, s.w, s.h);
      EXPECT_GE(Gap(a, b, s.w, s.h, c.gap), c.gap)
          << s.name << ": " << c.item << " runs into " << c.frame;
    }
  }
}

// The game window shows its board from the region's left edge (x 240, or 224 for the Triad's
// wider board): the frame's dark band starts there, with no light line of background beside it.
TEST(ScreenArt, TheBoardFrameStartsAtTheWindowsLeftEdge) {
  for (const int d : {241, 225}) {
    const Screen s = GameWindow(d);
    std::vector<Layer> layers;
    for (const Item& item : s.items) layers.push_back(Place(item, s.w, s.h));
    const int left = d - 1;
    int light = 0;
    for (int y = 16; y < s.h - 16; ++y) {  // between the region's rounded corners
      bool ink = false;
      for (const Layer& l : layers) ink = ink || l.ink[size_t(y) * s.w + left];
      light += !ink;
    }
    EXPECT_EQ(light, 0) << s.name << ": rows of background at x " << left;
  }
}

// A Top10 row's score ends as far inside the row's right end as its name starts inside the left.
TEST(ScreenArt, ScoresEndAsFarInsideTheRowAsNamesStart) {
  Loaded row("clp\\3.clp");
  ASSERT_TRUE(row.Ok());
  const OBitmap& b = row.Frame(0);
  const int middle = b.PixelRows() / 2;
  int first = b.PixelWidth(), last = -1;
  for (int x = 0; x < b.PixelWidth(); ++x) {
    if (TopPixel(b, x, middle) == b.KeyColour) continue;
    first = std::min(first, x);
    last = std::max(last, x);
  }
  ASSERT_LE(first, last);
  const int rowLeft = 10 + int(b.Offset.X) + first, rowRight = 10 + int(b.Offset.X) + last + 1;
  const int nameInset = OWndScores::NameX - rowLeft;
  const int scoreInset = rowRight - OWndScores::ScoreRight;
  EXPECT_GE(scoreInset, nameInset - 1) << "the score's last digit touches the row's right end";
}

// A ball letter's white glyph, measured across: its widest extent inside the ball.
int GlyphWidth(const OBitmap& b) {
  const double cx = b.PixelWidth() / 2.0, cy = b.PixelRows() / 2.0;
  int x0 = b.PixelWidth(), x1 = -1;
  for (int y = 0; y < b.PixelRows(); ++y) {
    for (int x = 0; x < b.PixelWidth(); ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      if (dx * dx + dy * dy > 9.5 * 9.5) continue;  // the ball's rim blends into the lavender
      const uint32_t p = TopPixel(b, x, y);
      if (p == b.KeyColour || Luminance(p) < 0.6) continue;
      x0 = std::min(x0, x), x1 = std::max(x1, x);
    }
  }
  return x1 - x0 + 1;
}

// M and W are the widest capitals in any face; on the ball letters they are no narrower than N.
TEST(ScreenArt, WideLettersAreNoNarrowerThanN) {
  Loaded letters("clp\\Alphabet\\0.clp");
  ASSERT_TRUE(letters.Ok());
  const auto width = [&](char ch) { return GlyphWidth(letters.Frame(10 + (ch - 'A'))); };
  const int n = width('N');
  for (const char ch : {'M', 'W'}) {
    EXPECT_GE(width(ch), n) << ch << " is narrower than the other ball letters";
  }
}

// ---- Texts drawn into pictures ---------------------------------------------------------------

struct Text {
  std::string what;
  std::string file;
  int frame;
  int x, y, w, h;  // a box around the text in the frame's pixels, a little larger than its ink
  // Where the frame's transparent pixels show another picture: its file and the frame's place
  // on it. Without one they show the lavender screen.
  std::string backdrop = "";
  int bx = 0, by = 0;
};

struct Reading {
  double contrast = 0;  // of the text's core against the colour around it
  int capitals = 0;     // rows from the top of the tallest letters to the baseline
  bool inked = false;
};

// The box's pixels, transparent ones replaced by what shows through them.
std::vector<uint32_t> BoxPixels(const Text& t) {
  Loaded clip(t.file);
  EXPECT_TRUE(clip.Ok()) << t.file;
  std::vector<uint32_t> box(size_t(t.w) * t.h, kLavender);
  if (!clip.Ok()) return box;
  const OBitmap& b = clip.Frame(t.frame);
  Loaded backdrop(t.backdrop.empty() ? t.file : t.backdrop);
  for (int y = 0; y < t.h; ++y) {
    for (int x = 0; x < t.w; ++x) {
      uint32_t p = TopPixel(b, t.x + x, t.y + y);
      if (p == b.KeyColour && !t.backdrop.empty()) {
        p = TopPixel(backdrop.Frame(0), t.bx + t.x + x, t.by + t.y + y);
      }
      if (p != b.KeyColour || !t.backdrop.empty()) box[size_t(y) * t.w + x] = p;
    }
  }
  return box;
}

// The colour around the text: the middle one, by luminance, of the box's edge.
uint32_t Surround(const std::vector<uint32_t>& box, int w, int h) {
  std::vector<uint32_t> edge;
  for (int x = 0; x < w; ++x) edge.insert(edge.end(), {box[size_t(x)], box[size_t(h - 1) * w + x]});
  for (int y = 1; y < h - 1; ++y)
    edge.insert(edge.end(), {box[size_t(y) * w], box[size_t(y) * w + w - 1]});
  std::nth_element(edge.begin(), edge.begin() + edge.size() / 2, edge.end(),
                   [](uint32_t a, uint32_t b) { return Luminance(a) < Luminance(b); });
  return edge[edge.size() / 2];
}

Reading ReadBox(const std::vector<uint32_t>& box, int w, int h) {
  const uint32_t around = Surround(box, w, h);
  const double back = Luminance(around);
  // The text is on the side (lighter or darker than the surround) of its strongest pixel; a
  // drop shadow on the other side is no part of it.
  const auto strongest = std::max_element(box.begin(), box.end(), [&](uint32_t a, uint32_t b) {
    return Contrast(a, around) < Contrast(b, around);
  });
  const bool light = Luminance(*strongest) > back;
  std::vector<double> contrast(box.size()), ink;
  for (size_t i = 0; i < box.size(); ++i) {
    const bool side = (Luminance(box[i]) > back) == light;
    contrast[i] = side ? Contrast(box[i], around) : 1.0;
    if (contrast[i] >= 2.0) ink.push_back(contrast[i]);
  }
  Reading r;
  if (ink.size() < 20) return r;
  r.inked = true;
  // A quarter of the ink, the fully covered middle of the strokes, reaches the core contrast;
  // the rest is the soft edge of the letters.
  std::sort(ink.begin(), ink.end());
  r.contrast = ink[ink.size() * 3 / 4];
  // Rows of ink at least half covered; the baseline is the last row that a good part of the
  // letters reach, below it only descenders.
  std::vector<int> rowInk(size_t(h), 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x)
      rowInk[size_t(y)] += contrast[size_t(y) * w + x] >= std::sqrt(r.contrast);
  }
  const int most = *std::max_element(rowInk.begin(), rowInk.end());
  int top = -1, baseline = -1;
  for (int y = 0; y < h; ++y) {
    if (rowInk[size_t(y)] > 0 && top < 0) top = y;
    if (rowInk[size_t(y)] * 4 >= most) baseline = y;
  }
  r.capitals = baseline - top + 1;
  return r;
}

Reading Read(const Text& t) {
  return ReadBox(BoxPixels(t), t.w, t.h);
}

std::vector<Text> Texts() {
  std::vector<Text> texts;
  const int textButtons[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 19};
  for (int n : textButtons) {
    // Between the plate's rounded ends; a wider caption reaches past the box's sides.
    const int inset = n == 4 ? 8 : 0;  // the new-game button keeps clear of the board's tube
    for (int f = 0; f < 5; ++f) {
      texts.push_back({Format("caption of button %d", n) + Format(", frame %d", f),
                       Format("clp\\Buttons\\%d.clp", n), f, 13 + inset, 5, 52 - inset, 25});
    }
  }
  const std::string panel = "clp\\MainWnd\\0.clp";
  texts.push_back({"help sign", "clp\\Buttons\\1.clp", 0, 9, 6, 14, 21});
  for (int f = 0; f < 2; ++f) {
    texts.push_back({"switch OFF", "clp\\Controls\\0.clp", f, 19, 7, 27, 13});
    texts.push_back({"switch ON", "clp\\Controls\\1.clp", f, 5, 7, 23, 13});
    texts.push_back({"maker's button, first line", "clp\\Buttons\\Tessaro.clp", f, 50, 5, 120, 14});
    texts.push_back(
        {"maker's button, second line", "clp\\Buttons\\Tessaro.clp", f, 36, 20, 140, 15});
  }
  const std::vector<Text> fixed = {
      {"SCORE", panel, 0, 80, 263, 58, 17},
      {"LEVEL", panel, 0, 80, 313, 58, 11},
      {"NEXT", panel, 0, 113, 364, 42, 16},
      {"MISSES", panel, 0, 145, 398, 64, 17},
      {"MATCH THREE OR MORE", panel, 0, 20, 514, 190, 17},
      {"emblem", "clp\\Buttons\\Tessar1.clp", 0, 4, 46, 68, 15},
      {"COLUMN plate", "clp\\11.clp", 0, 34, 9, 88, 19},
      {"DEUCE plate", "clp\\12.clp", 0, 34, 9, 88, 19},
      {"TRIAD plate", "clp\\13.clp", 0, 34, 9, 88, 19},
      {"GAME OVER", "clp\\5.clp", 0, 60, 14, 196, 30},
      {"POINTS", "clp\\5.clp", 0, 108, 76, 100, 20},
      {"BONUS", "clp\\5.clp", 0, 108, 160, 100, 20},
      {"TOTAL", "clp\\5.clp", 0, 108, 240, 100, 20},
      {"YOUR NAME", "clp\\5.clp", 0, 90, 322, 136, 20},
      {"SOUND", "clp\\6.clp", 0, 42, 2, 120, 17},
      {"SAVE GAME", "clp\\6.clp", 0, 42, 33, 120, 17},
      {"ANIMATIONS", "clp\\6.clp", 0, 42, 64, 120, 17},
      {"SPEED", "clp\\6.clp", 0, 0, 130, 54, 16},
      {"SLOW", "clp\\6.clp", 0, 12, 189, 46, 18},
      {"FAST", "clp\\6.clp", 0, 112, 189, 46, 18},
      {"SKILL", "clp\\6.clp", 0, 0, 218, 50, 16},
      {"NOVICE", "clp\\6.clp", 0, 31, 253, 80, 17},
      {"EXPERT", "clp\\6.clp", 0, 31, 293, 80, 17},
      {"MASTER", "clp\\6.clp", 0, 31, 333, 80, 17},
      {"menu title", "clp\\10.clp", 0, 110, 18, 180, 46},
      {"CHOOSE A GAME", "clp\\10.clp", 0, 130, 242, 140, 17},
      {"intro title", "clp\\int_Morv.clp", 0, 40, 50, 270, 80},
      {"intro subtitle", "clp\\int_Morv.clp", 0, 90, 135, 170, 22},
  };
  texts.insert(texts.end(), fixed.begin(), fixed.end());
  for (int f = 0; f < 4; ++f) {
    texts.push_back(
        {"press any key", "clp\\int_note.clp", f, 52, 22, 190, 26, "clp\\int_Morv.clp", 50, 196});
  }
  for (int n : {1, 2, 9, 15}) {
    Loaded heading(Format("clp\\%d.clp", n));
    texts.push_back({Format("heading %d", n), Format("clp\\%d.clp", n), 0, 40, 8,
                     int(heading.Width()) - 80, 28});
  }
  return texts;
}

TEST(ScreenArt, TextsInPicturesAreReadable) {
  for (const Text& t : Texts()) {
    const Reading r = Read(t);
    EXPECT_TRUE(r.inked) << t.what << ": no text in its box";
    EXPECT_GE(r.contrast, 4.5) << t.what;
    EXPECT_GE(r.capitals, 8) << t.what;
  }
}

// How close the light text of a box comes to the outside of its picture (its transparent
// pixels): the smallest distance, diagonals counting 1, from a pixel of the text to one outside.
// The plate's own edge, dark and blended into the lavender, is no text.
int RimDistance(const Text& t) {
  Loaded clip(t.file);
  EXPECT_TRUE(clip.Ok()) << t.file;
  if (!clip.Ok()) return 0;
  const OBitmap& b = clip.Frame(t.frame);
  int best = 1 << 20;
  for (int y = t.y; y < t.y + t.h; ++y) {
    for (int x = t.x; x < t.x + t.w; ++x) {
      const uint32_t p = TopPixel(b, x, y);
      if (p == b.KeyColour || Luminance(p) < 0.45) continue;
      for (int fy = 0; fy < b.PixelRows(); ++fy) {
        for (int fx = 0; fx < b.PixelWidth(); ++fx) {
          if (TopPixel(b, fx, fy) != b.KeyColour) continue;
          best = std::min(best, std::max(std::abs(fx - x), std::abs(fy - y)));
        }
      }
    }
  }
  return best;
}

// Text on a rounded plate keeps clear of the plate's rim: the rim and two pixels of the plate
// lie between the last letter and the outside.
TEST(ScreenArt, TextsOnPlatesKeepClearOfTheirEdge) {
  for (const Text& t : Texts()) {
    // The normal look: the hover look's rim is as golden as its text.
    if (t.what.rfind("maker's button", 0) != 0 || t.frame != 0) continue;
    EXPECT_GE(RimDistance(t), 4) << t.what << " touches the plate's edge";
  }
}

// The reading itself, on boxes drawn for it: letters as vertical strokes on the lavender.
TEST(ScreenArt, ReadingMeasuresContrastAndLetterHeight) {
  struct Case {
    const char* what;
    uint32_t ink;
    int rows;         // of the strokes
    int descender;    // rows one stroke reaches further down
    double contrast;  // by hand: (L1 + 0.05) / (L2 + 0.05), L of the sRGB colours
    int capitals;
  };
  const Case cases[] = {
      {"dark ink, 9 rows", 0x402C96, 9, 0, 6.75, 9},
      {"violet ink, 9 rows", 0x604ABA, 9, 0, 4.26, 9},
      {"dark ink, 6 rows", 0x402C96, 6, 0, 6.75, 6},
      {"dark ink, 9 rows and a descender", 0x402C96, 9, 3, 6.75, 9},
  };
  for (const Case& c : cases) {
    const int w = 24, h = 18;
    std::vector<uint32_t> box(size_t(w) * h, kLavender);
    for (int x : {3, 4, 8, 9, 13, 14, 18, 19}) {
      const int bottom = 2 + c.rows + (x == 13 ? c.descender : 0);
      for (int y = 2; y < bottom; ++y) box[size_t(y) * w + x] = c.ink;
    }
    const Reading r = ReadBox(box, w, h);
    ASSERT_TRUE(r.inked) << c.what;
    EXPECT_NEAR(r.contrast, c.contrast, 0.05) << c.what;
    EXPECT_EQ(r.capitals, c.capitals) << c.what;
  }
  EXPECT_FALSE(ReadBox(std::vector<uint32_t>(size_t(24) * 18, kLavender), 24, 18).inked);
}

// ---- Magnifiers in their recesses -----------------------------------------------------------

// The middle of the box around a frame's pixels that pass a test, inside a window area, with
// the frame's top-left at (x, y).
struct Middle {
  double x = 0, y = 0;
};

template <typename Pick>
Middle MiddleOf(const OBitmap& b, int x, int y, Pick pick, int ax0, int ay0, int ax1, int ay1) {
  int x0 = ax1, y0 = ay1, x1 = ax0, y1 = ay0;
  for (int py = 0; py < b.PixelRows(); ++py) {
    for (int px = 0; px < b.PixelWidth(); ++px) {
      const int wx = x + px, wy = y + py;
      if (wx < ax0 || wy < ay0 || wx >= ax1 || wy >= ay1 || !pick(TopPixel(b, px, py))) continue;
      x0 = std::min(x0, wx), y0 = std::min(y0, wy), x1 = std::max(x1, wx + 1);
      y1 = std::max(y1, wy + 1);
    }
  }
  EXPECT_LT(x0, x1) << "nothing picked";
  return {(x0 + x1) / 2.0, (y0 + y1) / 2.0};
}

TEST(ScreenArt, MagnifiersSitInTheMiddleOfTheirRecesses) {
  Loaded panel("clp\\MainWnd\\0.clp");
  const struct { int button, x, y; } kMagnifiers[] = {{17, 773, 45}, {18, 773, 243}};
  for (const auto& m : kMagnifiers) {
    // The recess's floor is lavender, a step below the panel's lighter surface.
    const auto floor = [](uint32_t p) {
      return std::abs(int(p >> 16 & 255) - 204) <= 3 && std::abs(int(p >> 8 & 255) - 204) <= 3;
    };
    const Middle recess = MiddleOf(panel.Frame(0), 580, 0, floor, 764, m.y - 8, 800, m.y + 36);
    Loaded magnifier(Format("clp\\Buttons\\%d.clp", m.button));
    const uint32_t key = magnifier.Frame(0).KeyColour;
    const Middle ink = MiddleOf(
        magnifier.Frame(0), m.x, m.y, [key](uint32_t p) { return p != key; }, 0, 0, 800, 600);
    EXPECT_NEAR(ink.x, recess.x, 1.0) << "button " << m.button;
    EXPECT_NEAR(ink.y, recess.y, 1.0) << "button " << m.button;
  }
}

}  // namespace
