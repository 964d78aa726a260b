/*
 * Tests how a SavedGame goes to and from text and file. ParseSavedGame reads the tab-separated
 * fields in order: six head values, one slot per colour in play, 180 cells, the current figure and
 * the preview. SavedGameText writes the same order, and WriteSavedGame and ReadSavedGame keep one
 * sealed file per game code beside the executable. FileText builds a valid text field by field, so
 * each case can damage one part and compare what is read with FileRecord, the record the undamaged
 * text reads as.
 */
#include "data/Savedgame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "data/ProgramFolder.h"
#include "data/Tscorestable.h"

// Prints every field so a failing comparison shows which one differs; an absent figure or preview
// prints as none.
void PrintTo(const SavedGame& g, std::ostream* out) {
  *out << "speed " << g.speedSetting << " skill " << g.skillLevel << " score " << g.score
       << " bonus " << g.bonus << " countdown " << g.missCountdown << " slots";
  for (int32_t s : g.colourSlots) *out << ' ' << s;
  *out << " cells";
  for (int32_t c : g.cells) *out << ' ' << c;
  for (const auto& f : {g.figure, g.preview}) {
    *out << " |";
    if (!f) *out << " none";
    if (f) *out << ' ' << (*f)[0] << ' ' << (*f)[1] << ' ' << (*f)[2];
  }
}

namespace {

using Fields = std::vector<std::string>;

// Every field gets a closing TAB, the last one included, as SavedGameText writes them.
std::string Joined(const Fields& fields) {
  std::string text;
  for (const std::string& field : fields) text += field + '\t';
  return text;
}

// A saved Column game as a file holds it: Master at speed 3, four colours in play (slots 3, 0,
// 5, 2), the countdown at 0, the first two rows partly filled.
struct FileText {
  // The head is speed, skill, score, bonus, colour count and miss countdown; the colour count of 4
  // decides that four slot fields follow.
  Fields head = {"3", "2", "5000", "700", "4", "0"};
  Fields slots = {"3", "0", "5", "2"};
  // All 180 cells start at -1, the empty cell, until the constructor fills some.
  Fields cells = Fields(180, "-1");
  Fields figure = {"1", "2", "3"};
  Fields preview = {"0", "5", "4"};
  // Extra text after the preview, empty unless a case adds some.
  std::string tail;

  FileText() {
    // Cells 0..19 take i % 4, skipping every i with i % 3 == 2, so the values stay below the four
    // colours in play. For example, cell 7 gets 3 while cell 8 stays -1.
    for (int i = 0; i < 20; ++i) {
      if (i % 3 != 2) cells[i] = std::to_string(i % 4);
    }
  }
  std::string Text() const {
    return Joined(head) + Joined(slots) + Joined(cells) + Joined(figure) + Joined(preview) + tail;
  }
};

// The record FileText reads as.
SavedGame FileRecord() {
  SavedGame game;
  game.speedSetting = 3;
  game.skillLevel = 2;
  game.score = 5000;
  game.bonus = 700;
  game.colourSlots = {3, 0, 5, 2};
  game.missCountdown = 0;
  // This uses the same filling as the FileText constructor, so the two stay in step.
  for (int i = 0; i < 20; ++i) {
    if (i % 3 != 2) game.cells[i] = i % 4;
  }
  game.figure = {1, 2, 3};
  game.preview = {0, 5, 4};
  return game;
}

TEST(SavedGameText, FileTextReadsAsItsRecord) {
  EXPECT_EQ(ParseSavedGame(FileText().Text()), FileRecord());
}

// Damaged or edited files: the first six fields are bounded, anything else that no game could
// have written abandons the whole text.
TEST(SavedGameText, DamagedTextsAreBoundedOrAbandoned) {
  // keep leaves the expected record unchanged, for trailing text the parser must ignore.
  const auto keep = [](SavedGame&) {};
  // Bounded values: a speed of 7 or -1 reads as 1 while 0 is kept, a skill of 3 or -2 reads as 0,
  // a countdown of 5 or -1 reads as 1, and a score above 999,999,999 is capped there. A negative
  // score reads as 0, and the bonus is held between 0 and the score.
  const struct {
    const char* what;
    std::function<void(FileText&)> damage;
    std::function<void(SavedGame&)> expect;  // null: the text is abandoned
  } cases[] = {
      {"speed 7", [](FileText& f) { f.head[0] = "7"; }, [](SavedGame& g) { g.speedSetting = 1; }},
      {"speed -1", [](FileText& f) { f.head[0] = "-1"; }, [](SavedGame& g) { g.speedSetting = 1; }},
      {"speed 0", [](FileText& f) { f.head[0] = "0"; }, [](SavedGame& g) { g.speedSetting = 0; }},
      {"skill 3", [](FileText& f) { f.head[1] = "3"; }, [](SavedGame& g) { g.skillLevel = 0; }},
      {"skill -2", [](FileText& f) { f.head[1] = "-2"; }, [](SavedGame& g) { g.skillLevel = 0; }},
      {"huge score", [](FileText& f) { f.head[2] = "123456789012"; },
       [](SavedGame& g) { g.score = 999'999'999; }},
      {"ten-digit score", [](FileText& f) { f.head[2] = "1000000000"; },
       [](SavedGame& g) { g.score = 999'999'999; }},
      {"nine nines", [](FileText& f) { f.head[2] = "999999999"; },
       [](SavedGame& g) { g.score = 999'999'999; }},
      {"negative score takes the bonus down", [](FileText& f) { f.head[2] = "-5"; },
       [](SavedGame& g) { g.score = g.bonus = 0; }},
      {"bonus above score", [](FileText& f) { f.head[3] = "6000"; },
       [](SavedGame& g) { g.bonus = 5000; }},
      {"bonus above a huge score",
       [](FileText& f) {
         // Both values pass the cap, so the score becomes 999,999,999 and the bonus, bounded by
         // that score, ends at the same value.
         f.head[2] = "4000000000";
         f.head[3] = "4000000001";
       },
       [](SavedGame& g) { g.score = g.bonus = 999'999'999; }},
      {"negative bonus", [](FileText& f) { f.head[3] = "-700"; },
       [](SavedGame& g) { g.bonus = 0; }},
      {"countdown 5", [](FileText& f) { f.head[5] = "5"; },
       [](SavedGame& g) { g.missCountdown = 1; }},
      {"countdown -1", [](FileText& f) { f.head[5] = "-1"; },
       [](SavedGame& g) { g.missCountdown = 1; }},
      {"colours 9 read as six",
       [](FileText& f) {
         // A colour count of 9 is bounded to six, so six slot fields are read.
         f.head[4] = "9";
         f.slots = {"3", "0", "5", "2", "1", "4"};
       },
       [](SavedGame& g) { g.colourSlots = {3, 0, 5, 2, 1, 4}; }},
      {"zero colours",
       [](FileText& f) {
         // With no colours, no cell could hold a value, and the text is abandoned even though
         // every cell is empty.
         f.head[4] = "0";
         f.slots.clear();
         f.cells.assign(180, "-1");
       },
       nullptr},
      {"repeated colour", [](FileText& f) { f.slots[2] = "3"; }, nullptr},
      {"slot 6", [](FileText& f) { f.slots[1] = "6"; }, nullptr},
      {"slot -1", [](FileText& f) { f.slots[3] = "-1"; }, nullptr},
      {"empty slot field", [](FileText& f) { f.slots[0] = ""; }, nullptr},
      {"cell 5 with four colours", [](FileText& f) { f.cells[7] = "5"; }, nullptr},
      {"cell 4 with four colours", [](FileText& f) { f.cells[179] = "4"; }, nullptr},
      {"cell -2", [](FileText& f) { f.cells[90] = "-2"; }, nullptr},
      {"cell beyond 32 bits", [](FileText& f) { f.cells[3] = "4294967296"; }, nullptr},
      {"empty cell field", [](FileText& f) { f.cells[50] = ""; }, nullptr},
      {"cut after 100 cells",
       [](FileText& f) {
         // A text that ends before the current figure is complete is abandoned, wherever the cut
         // falls.
         f.cells.resize(100);
         f.figure.clear();
         f.preview.clear();
       },
       nullptr},
      {"cut after the cells",
       [](FileText& f) {
         f.figure.clear();
         f.preview.clear();
       },
       nullptr},
      {"current figure cut short",
       [](FileText& f) {
         // The current figure needs all three fields; two are not enough.
         f.figure.resize(2);
         f.preview.clear();
       },
       nullptr},
      {"empty current figure field", [](FileText& f) { f.figure[1] = ""; }, nullptr},
      {"a cell of no digits reads as slot 0", [](FileText& f) { f.cells[40] = "x"; },
       [](SavedGame& g) { g.cells[40] = 0; }},
      {"figure colours -1 and 7 read as 0, 6 stays",
       [](FileText& f) {
         // Figure colours are not checked against the colours in play: 6 is kept even though only
         // four are in play, while -1 and 7 fall to 0.
         f.figure = {"-1", "6", "7"};
       },
       [](SavedGame& g) {
         g.figure = {0, 6, 0};
       }},
      {"no preview reads as prototype 0", [](FileText& f) { f.preview.clear(); },
       [](SavedGame& g) {
         // Unlike the current figure, a missing or short preview fills its absent fields with 0.
         g.preview = {0, 0, 0};
       }},
      {"preview cut short", [](FileText& f) { f.preview = {"5"}; },
       [](SavedGame& g) {
         g.preview = {5, 0, 0};
       }},
      {"text after the preview", [](FileText& f) { f.tail = "9\t9\tjunk"; }, keep},
  };
  for (const auto& c : cases) {
    FileText file;
    c.damage(file);
    // A cell of no digits reads as 0 by the decimal rules, while an empty cell field abandons the
    // whole text.
    const std::optional<SavedGame> read = ParseSavedGame(file.Text());
    if (!c.expect) {
      EXPECT_EQ(read, std::nullopt) << c.what;
      continue;
    }
    // Each case starts from the full record and changes only what its damage should change.
    SavedGame expected = FileRecord();
    c.expect(expected);
    EXPECT_EQ(read, expected) << c.what;
  }
}

// With a current game given, empty head fields take its values, including the colour count: six
// here, so six slot fields are read.
TEST(SavedGameText, EmptyLeadingFieldsKeepTheGamesOwnValues) {
  SavedGame current;
  current.speedSetting = 4;
  current.skillLevel = 1;
  current.score = 12;
  current.bonus = 30;  // bounded to the kept score
  current.missCountdown = 0;
  FileText file;
  file.head = {"", "", "", "", "", ""};
  file.slots = {"3", "0", "5", "2", "1", "4"};  // six in play, as `current` has
  SavedGame expected = FileRecord();
  expected.speedSetting = 4;
  expected.skillLevel = 1;
  expected.score = 12;
  expected.bonus = 12;
  expected.colourSlots = {3, 0, 5, 2, 1, 4};
  expected.missCountdown = 0;
  EXPECT_EQ(ParseSavedGame(file.Text(), current), expected);

  current.colourSlots.clear();  // no colours to keep: nothing to read the slots with
  EXPECT_EQ(ParseSavedGame(file.Text(), current), std::nullopt);
}

TEST(SavedGameText, ShortTextsAreAbandoned) {
  // These texts are: empty; a lone speed; a full head announcing six colours but no slots; and a
  // head with one colour and its slot but no cells. Each one is abandoned.
  for (const char* text : {"", "1\t", "1\t0\t0\t0\t6\t1\t", "1\t0\t0\t0\t1\t1\t0\t"}) {
    EXPECT_EQ(ParseSavedGame(text), std::nullopt) << text;
  }
}

TEST(SavedGameText, WrittenTextHoldsEveryFieldInOrder) {
  SavedGame game;
  game.speedSetting = 2;
  game.skillLevel = 1;
  game.score = 1500;
  game.bonus = 300;
  game.colourSlots = {3, 0, 5, 1, 2};
  game.missCountdown = 0;
  game.cells[0] = 4;
  game.cells[1] = 0;
  game.cells[179] = 2;
  game.figure = {1, 4, -1};
  game.preview = {0, 2, -1};
  // After the head and five slots come the cells: cell 0 holds 4, cell 1 holds 0, cells 2..178
  // hold -1, and cell 179 holds 2. The figure and the preview follow, three fields each, -1
  // included.
  std::string expected = "2\t1\t1500\t300\t5\t0\t3\t0\t5\t1\t2\t4\t0\t";
  for (int i = 2; i < 179; ++i) expected += "-1\t";
  expected += "2\t1\t4\t-1\t0\t2\t-1\t";
  EXPECT_EQ(SavedGameText(game), expected);

  // A figure without balls is left out; a preview cannot stand in the current figure's place.
  const std::string cells = expected.substr(0, expected.size() - 14);
  // cells drops the last 14 characters, the seven of the figure "1\t4\t-1\t" and the seven of the
  // preview "0\t2\t-1\t".
  game.preview.reset();
  EXPECT_EQ(SavedGameText(game), cells + "1\t4\t-1\t");
  game.preview = {0, 2, -1};
  game.figure.reset();
  EXPECT_EQ(SavedGameText(game), cells);
}

// Games as the three game types leave them, with every count of colours a game can reach.
SavedGame PlayedGame(int gameCode, const std::vector<int32_t>& slots) {
  // Speed is the code minus 4, skill is the colour count % 3, and the bonus shrinks as the colour
  // count grows. Code 6 fills six rows and the others four; cell i holds (i*5 + i/10) % colours,
  // and cells with i % 7 == 3 are left empty. For example, with five colours cell 12 holds (60+1)
  // % 5 = 1.
  SavedGame game;
  game.speedSetting = gameCode - 4;
  game.skillLevel = static_cast<int32_t>(slots.size()) % 3;
  game.score = 123'456 * gameCode;
  game.bonus = 1000 * static_cast<int32_t>(6 - slots.size());
  game.colourSlots = slots;
  game.missCountdown = gameCode % 2;
  const int rows = gameCode == 6 ? 6 : 4;
  const auto colours = static_cast<int32_t>(slots.size());
  for (int i = 0; i < rows * 10; ++i) game.cells[i] = i % 7 == 3 ? -1 : (i * 5 + i / 10) % colours;
  const int32_t third = gameCode == 5 ? -1 : slots.back();  // a Deuce figure has two balls
  game.figure = SavedGame::FigureColours{slots.front(), slots.back(), third};
  game.preview = SavedGame::FigureColours{slots.back(), slots.front(), third};
  return game;
}

using SavedGameFile = ProgramFolder;

TEST_F(SavedGameFile, EveryGameTypeComesBackBesideTheExecutable) {
  // Six, five and one colours: the full set, a set with slot 2 left out, and the smallest set.
  const std::vector<std::vector<int32_t>> slotSets = {{0, 1, 2, 3, 4, 5}, {0, 1, 5, 3, 4}, {4}};
  for (int gameCode : {4, 5, 6}) {
    for (const auto& slots : slotSets) {
      const SavedGame saved = PlayedGame(gameCode, slots);
      WriteSavedGame(saved, gameCode);
      const std::string name = "save" + std::to_string(gameCode) + ".dat";
      EXPECT_EQ(SavedGamePath(gameCode), PathOf("bin/" + name));
      EXPECT_TRUE(std::filesystem::exists(folder / "bin" / name));
      SavedGame expected = saved;
      if (gameCode == 5) (*expected.figure)[2] = (*expected.preview)[2] = 0;  // -1 reads as 0
      EXPECT_EQ(ReadSavedGame(gameCode), expected) << name << ' ' << slots.size() << " colours";
    }
  }
  EXPECT_TRUE(NothingWhereStarted());
}

TEST_F(SavedGameFile, MissingDamagedOrAbandonedFilesGiveNoGame) {
  EXPECT_EQ(ReadSavedGame(4), std::nullopt);
  // A missing file, an empty sealed text, a text cut after 100 cells and a file with one flipped
  // bit each give nullopt; the flipped bit also prints the CRC message.
  TScoresTable().WriteSealedFile(SavedGamePath(4), "");
  EXPECT_EQ(ReadSavedGame(4), std::nullopt);
  FileText cut;
  cut.cells.resize(100);
  TScoresTable().WriteSealedFile(SavedGamePath(4), cut.Text());
  EXPECT_EQ(ReadSavedGame(4), std::nullopt);
  WriteSavedGame(FileRecord(), 4);
  std::vector<uint8_t> bytes = ReadBytes(SavedGamePath(4));
  bytes[3] ^= 0x40;
  WriteBytes(SavedGamePath(4), bytes);
  testing::internal::CaptureStdout();
  EXPECT_EQ(ReadSavedGame(4), std::nullopt);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("CRC error! "), std::string::npos);
  EXPECT_EQ(ReadSavedGame(5), std::nullopt);  // one file per game code
}

}  // namespace
