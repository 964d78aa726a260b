/*
 * Checks the ball-letter lines. AStringB and AStringBStop clone the alphabet template
 * AlphabetClips[0] once for each shown character and place the clones in a window, one 25-pixel
 * cell per character. BallLetterLine::LetterFrame decides which frame each clone shows. The
 * fixture builds a 38-frame alphabet in memory instead of loading files, and opens a white 340 by
 * 250 window. It turns effects and sound off and seeds the random generator, so drop timings
 * repeat. AStringB can drop its letters in when effects are on; AStringBStop always stands still.
 */
#include "controls/Astringb.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/Random.h"
#include "app/Templates.h"
#include "engine/EngineGlobals.h"
#include "engine/Owindow.h"
#include "engine/platform/headless/Headless.h"
#include "game/Aballstr.h"
#include "support/ClipBuilder.h"
#include "support/EngineReset.h"

namespace {

// Letters are 24 pixels square, while cells are 25 apart, as the expected columns show.
constexpr int kLetterSize = 24;

// An alphabet template of 38 frames, as the start-up makes it: still, hidden, persistent.
ABallStr* MakeAlphabet() {
  testsupport::ClipBuilder clip;
  for (int i = 0; i < 38; ++i) {
    // Each frame gets its own colour from its index. Only the red byte varies, so blue and green
    // stay 0, which the transparency test relies on.
    const int bitmap = clip.AddBitmap(kLetterSize, kLetterSize, 0x00010000u * (i + 1), 0x00FFFFFF);
    clip.AddFrame(static_cast<int16_t>(bitmap), 0, 0, 0);
  }
  const std::string bytes = clip.Build();
  auto* alphabet = new ABallStr;
  std::istringstream in(bytes);
  // The clip is loaded from an in-memory stream of known length, exactly as from a file.
  EXPECT_TRUE(alphabet->Load(in, static_cast<int>(bytes.size())));
  alphabet->FrameRate = 0;
  alphabet->SetVisible(false);
  // Persistence keeps the template alive while lines clone it and destroy their clones.
  alphabet->SetPersistent(true);
  return alphabet;
}

class LetterLines : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::FreshEngine();
    testsupport::SetNextWindow(340, 250, 0x00FFFFFF);
    EffectsOn = false;
    SoundOn = false;
    // A fixed seed makes the random wait times and fall speeds of the effects test the same on
    // every run.
    SeedRandom(5);
    // Only the first alphabet slot is filled here; FreeTemplates in TearDown releases it.
    AlphabetClips[0] = MakeAlphabet();
    window = new OWindow;
    ASSERT_FALSE(window->Failed);
    window->Open();
  }

  void TearDown() override {
    while (!AllWindows.empty()) AllWindows.back()->Close();
    FreeTemplates();
    EffectsOn = true;
    SoundOn = true;
    testsupport::FreshEngine();
  }

  static std::vector<int> Frames(const BallLetterLine& line) {
    std::vector<int> frames;
    // The frame each letter shows, in the order of the line's letters.
    for (ABallStr* letter : line.letters) frames.push_back(letter->CurrentFrame);
    return frames;
  }

  OWindow* window = nullptr;
};

TEST_F(LetterLines, CentredLineKeepsACellForEverySpace) {
  // The ten characters, including two spaces, set the centred width: 10 * 25 = 250. Spaces keep
  // their cell but get no clone, so only 8 letters exist.
  AStringB line(window, BallLetterLine::Centred, 70, " RECORDS ?", 165, 11);
  EXPECT_EQ(line.x, 45);  // (340 - 10 * 25) / 2
  ASSERT_EQ(line.letters.size(), 8u);
  const std::vector<double> columns = {70, 95, 120, 145, 170, 195, 220, 255};
  for (size_t i = 0; i < columns.size(); ++i) {
    EXPECT_EQ(line.letters[i]->Position.X, columns[i]) << i;
    EXPECT_EQ(line.letters[i]->Position.Y, 70) << i;
    EXPECT_EQ(line.letters[i]->Position.Z, 11) << i;
    EXPECT_TRUE(line.letters[i]->Visible);
    EXPECT_EQ(line.letters[i]->FrameRate, 0);
    EXPECT_EQ(line.letters[i]->Window, window);
  }
  // R E C O R D S ?
  EXPECT_EQ(Frames(line), (std::vector<int>{27, 14, 12, 24, 27, 13, 28, 37}));
}

struct FrameCase {
  char ch;
  int frame;
};

class LetterFrames : public ::testing::TestWithParam<FrameCase> {};

// Digits map to frames 0 to 9, and letters of either case to 10 to 35 (A is 10, so R is 27). '-'
// is 36, '?' is 37, and every other character gives -1.
TEST_P(LetterFrames, CharacterPicksItsFrame) {
  EXPECT_EQ(BallLetterLine::LetterFrame(GetParam().ch), GetParam().frame);
}

INSTANTIATE_TEST_SUITE_P(Alphabet, LetterFrames,
                         ::testing::Values(FrameCase{'0', 0}, FrameCase{'9', 9}, FrameCase{'A', 10},
                                           FrameCase{'a', 10}, FrameCase{'Z', 35},
                                           FrameCase{'z', 35}, FrameCase{'-', 36},
                                           FrameCase{'?', 37}, FrameCase{'!', -1},
                                           FrameCase{'@', -1}));

TEST_F(LetterLines, LowerCaseShowsTheCapitals) {
  AStringBStop lower(window, 0, 10, "Column", 0);
  AStringBStop upper(window, 0, 50, "COLUMN", 0);
  // Lower-case text gives the same frames as its capitals.
  EXPECT_EQ(Frames(lower), Frames(upper));
}

TEST_F(LetterLines, UnknownCharacterKeepsTheClonedFrame) {
  // '!' has no frame (-1), so its clone keeps the template's current frame, yet it still takes the
  // second cell at x 25.
  AStringBStop line(window, 0, 10, "A!", 0);
  ASSERT_EQ(line.letters.size(), 2u);
  EXPECT_EQ(line.letters[1]->CurrentFrame, AlphabetClips[0]->CurrentFrame);
  EXPECT_EQ(line.letters[1]->Position.X, 25);
}

TEST_F(LetterLines, NewTextLeavesNoOldLetterInTheWindow) {
  AStringB line(window, 10, 10, "DELETE ALL", 165, 11);
  const std::vector<ABallStr*> old = line.letters;
  // ClearLine empties both text and letters. SetLine then reuses the same object, and the window
  // ends up holding only the two new letters.
  line.ClearLine();
  EXPECT_TRUE(line.text.empty());
  EXPECT_TRUE(line.letters.empty());
  line.SetLine(window, 10, 10, "OK", 165, 11);
  for (ABallStr* letter : old) EXPECT_FALSE(OGraph::IsLive(letter));
  EXPECT_EQ(window->Objects.size(), 2u);
  EXPECT_EQ(line.text, "OK");
}

TEST_F(LetterLines, LineTakesItsLettersAlongWhenItGoes) {
  {
    AStringBStop line(window, 0, 0, "PAUSE", -12);
    EXPECT_EQ(window->Objects.size(), 5u);
  }
  EXPECT_TRUE(window->Objects.empty());
  EXPECT_TRUE(OGraph::IsLive(AlphabetClips[0])) << "the template stays";
}

TEST_F(LetterLines, WithoutEffectsLettersStandInPlaceAtOnce) {
  // With effects off, letters are placed in their row at once and already Resting; advancing time
  // moves none of them.
  AStringB line(window, 20, 100, "ABC", 165, 11);
  for (ABallStr* letter : line.letters) {
    EXPECT_EQ(letter->Position.Y, 100);
    EXPECT_EQ(letter->bounceState, ABallStr::Resting);
  }
  headless::Advance(500);
  for (ABallStr* letter : line.letters) EXPECT_EQ(letter->Position.Y, 100);
}

TEST_F(LetterLines, WithEffectsLettersDropFromAboveAndComeToRestInTheirRow) {
  EffectsOn = true;
  // With effects on, each letter starts 165 pixels (the drop argument) above its row, which floorY
  // holds. It waits a random 0 to 499 ms and falls at speed 4, 5 or 6.
  AStringB line(window, 20, 100, "DROP", 165, 11);
  ASSERT_EQ(line.letters.size(), 4u);
  for (ABallStr* letter : line.letters) {
    EXPECT_EQ(letter->Position.Y, 100 - 165);
    EXPECT_EQ(letter->floorY, 100);
    EXPECT_EQ(letter->bounceState, ABallStr::Waiting);
    EXPECT_GE(letter->waitMs, 0);
    EXPECT_LT(letter->waitMs, 500);
    EXPECT_TRUE(letter->fallSpeed == 4 || letter->fallSpeed == 5 || letter->fallSpeed == 6);
  }
  // Five seconds is enough for every letter to land in its row and rest.
  headless::Advance(5000);
  for (ABallStr* letter : line.letters) {
    EXPECT_EQ(letter->Position.Y, 100);
    EXPECT_EQ(letter->bounceState, ABallStr::Resting);
  }
  // The stopped line never drops.
  AStringBStop still(window, 20, 150, "STOP", 0);
  for (ABallStr* letter : still.letters) EXPECT_EQ(letter->Position.Y, 150);
}

TEST_F(LetterLines, UnplacedRowIsAThirdOfTheWayDown) {
  AStringBStop line(window, 0, BallLetterLine::Centred, "A", 0);
  // Centred as the row means a third of the free height: (250 - 24) / 3 = 75 in integer division.
  EXPECT_EQ(line.y, (250 - kLetterSize) / 3);
  EXPECT_EQ(line.letters[0]->Position.Y, line.y);
}

// Each letter is drawn mixed with the white window at the line's level: a pure blue and green
// of 0 becomes 255 * 200 / 256 = 199, whatever the letter's own red.
TEST_F(LetterLines, StoppedLineSharesOneTransparency) {
  AStringBStop line(window, 0, 0, "KEY", 0);
  EXPECT_EQ(line.GetTransparency(), 0);
  auto drawn = [&](size_t i) {
    window->Redraw();
    // Samples the middle of letter i: its cell starts at 25 * i and the letter is 24 wide, so +12
    // is its centre. p[0] and p[1] are blue and green.
    const uint8_t* p = headless::ScreenOf(window->Handle)->Pixel(25 * static_cast<int>(i) + 12, 12);
    return std::vector<int>{p[0], p[1]};
  };
  // At level 0 the letters are fully opaque, so their zero blue and green show unchanged.
  for (size_t i = 0; i < line.letters.size(); ++i) EXPECT_EQ(drawn(i), (std::vector<int>{0, 0}));
  line.SetTransparency(200);
  EXPECT_EQ(line.GetTransparency(), 200);
  ASSERT_EQ(line.letters.size(), 3u);
  for (size_t i = 0; i < line.letters.size(); ++i) {
    EXPECT_EQ(drawn(i), (std::vector<int>{199, 199})) << "letter " << i;
  }

  // A default line with no letters still stores the level it is given.
  AStringBStop empty;
  empty.SetTransparency(50);  // no letters: only the level is kept
  EXPECT_EQ(empty.GetTransparency(), 50);
}

}  // namespace
