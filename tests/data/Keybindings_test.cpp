/*
 * Tests the four key codes a KeyBindings holds, one per action. ParseKeyBindings reads
 * tab-separated codes into the action slots in order, and KeyBindingsText writes them back the
 * same way. ReadKeyBindings and WriteKeyBindings keep them in keys.dat beside the executable,
 * sealed by TScoresTable. A field replaces its slot only when it holds a code from 1 to 255, so
 * any other field leaves that slot's default.
 */
#include "data/Keybindings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "data/ProgramFolder.h"
#include "data/Tscorestable.h"

// Lets gtest print a failing KeyBindings as its four codes.
void PrintTo(const KeyBindings& k, std::ostream* out) {
  *out << k.codes[0] << ' ' << k.codes[1] << ' ' << k.codes[2] << ' ' << k.codes[3];
}

namespace {

// The default codes, the same value KeyBindings{} holds.
const KeyBindings kArrows = {{37, 39, 40, 38}};

// Take "65\t0\t-40\t87\t": 0 and -40 fall outside 1..255, so slots 1 and 2 keep 39 and 40 while 65
// and 87 bind slots 0 and 3. A fifth field is ignored.
TEST(KeyBindingsText, CodesInRangeBindTheOthersKeepTheArrows) {
  const struct {
    std::string_view text;
    KeyBindings keys;
  } cases[] = {
      {"", kArrows},
      {"65\t", {{65, 39, 40, 38}}},
      {"65", {{65, 39, 40, 38}}},
      {"0\t", kArrows},  // the wake-up's code
      {"-1\t", kArrows},
      {"256\t", kArrows},
      {"abc\t", kArrows},
      {"99999999999\t", kArrows},
      {"1\t255\t", {{1, 255, 40, 38}}},
      {"\t\t13\t112\t", {{37, 39, 13, 112}}},
      {"65\t0\t-40\t87\t", {{65, 39, 40, 87}}},
      {" 65x\t+68\t", {{65, 68, 40, 38}}},
      {"81\t87\t69\t82\t84\t", {{81, 87, 69, 82}}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseKeyBindings(c.text), c.keys) << c.text;
}

// Each binding against its text written out by hand, both ways: the codes go in the order of the
// actions, the edges of the range included.
TEST(KeyBindingsText, WrittenTextAndRoundTrip) {
  KeyBindings fastMoveOnly;
  // The action constants index codes: kFastMove is slot 3 and kRotate slot 2, as the written texts
  // below show.
  fastMoveOnly.codes[KeyBindings::kFastMove] = 70;
  KeyBindings rotateOnly;
  rotateOnly.codes[KeyBindings::kRotate] = 255;
  const struct {
    KeyBindings keys;
    std::string_view text;
  } cases[] = {
      {KeyBindings{}, "37\t39\t40\t38\t"},        {fastMoveOnly, "37\t39\t40\t70\t"},
      {rotateOnly, "37\t39\t255\t38\t"},          {{{65, 68, 87, 83}}, "65\t68\t87\t83\t"},
      {{{1, 255, 13, 112}}, "1\t255\t13\t112\t"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeyBindingsText(c.keys), c.text);
    EXPECT_EQ(ParseKeyBindings(c.text), c.keys) << c.text;
  }
  EXPECT_EQ(KeyBindings{}, kArrows);
}

// The program may be started from any folder: the keys stay beside the executable.
class KeysFile : public ProgramFolder {
 protected:
  // Unseals keys.dat with a fresh TScoresTable so the test sees the text as the program wrote it;
  // a file that does not unseal fails the test.
  std::string FileText() const {
    std::string text;
    EXPECT_TRUE(TScoresTable().ReadSealedFile(PathOf("bin/keys.dat"), text));
    return text;
  }
};

// NothingWhereStarted checks that the elsewhere/ start folder stayed empty, so the file was
// written only beside the executable.
TEST_F(KeysFile, NoFileGivesTheArrowsAndLeavingWritesThemBesideTheExecutable) {
  EXPECT_EQ(KeysFilePath(), PathOf("bin/keys.dat"));
  const KeyBindings keys = ReadKeyBindings();
  EXPECT_EQ(keys, kArrows);
  WriteKeyBindings(keys);
  EXPECT_EQ(FileText(), "37\t39\t40\t38\t");
  EXPECT_TRUE(NothingWhereStarted());
}

TEST_F(KeysFile, ARebindingSurvivesARestart) {
  KeyBindings keys = ReadKeyBindings();
  keys.codes[KeyBindings::kMoveLeft] = 65;
  keys.codes[KeyBindings::kRotate] = 87;
  WriteKeyBindings(keys);
  EXPECT_EQ(ReadKeyBindings(), (KeyBindings{{65, 39, 87, 38}}));
  EXPECT_EQ(FileText(), "65\t39\t87\t38\t");
}

// A sealed file with one field binds just the first slot. Flipping a bit of the last byte makes
// the file unreadable, so ReadKeyBindings falls back to the defaults; the message it prints is
// captured to keep the test output clean.
TEST_F(KeysFile, FilesOfOneFieldOrDamagedOnes) {
  TScoresTable().WriteSealedFile(KeysFilePath(), "65\t");
  EXPECT_EQ(ReadKeyBindings(), (KeyBindings{{65, 39, 40, 38}}));
  std::vector<uint8_t> bytes = ReadBytes(KeysFilePath());
  bytes.back() ^= 1;
  WriteBytes(KeysFilePath(), bytes);
  testing::internal::CaptureStdout();
  EXPECT_EQ(ReadKeyBindings(), kArrows);
  testing::internal::GetCapturedStdout();
}

}  // namespace
