/*
 * Tests the settings file state0.dat, which holds four tab-separated fields: the game code, then
 * the sound, save-game and effects flags. ReadSettings reads them and WriteSettings writes them,
 * sealed by TScoresTable. A missing or damaged file gives the defaults.
 */
#include "data/Settings.h"

#include <gtest/gtest.h>

#include <string>

#include "data/DataFolder.h"
#include "data/Tscorestable.h"

// Prints the game code as a number, then the three flags as 0 or 1.
void PrintTo(const Settings& s, std::ostream* out) {
  *out << int{s.gameCode} << '/' << s.soundOn << s.saveGameOn << s.effectsOn;
}

namespace {

class SettingsFile : public DataFolder {
 protected:
  // Seals the text into state0.dat and reads it back, so each case goes through the same file path
  // the game uses.
  Settings ReadText(const std::string& text) {
    TScoresTable().WriteSealedFile(Path(), text);
    return ReadSettings(Path());
  }
  std::string WrittenText(const Settings& settings) {
    WriteSettings(settings, Path());
    std::string text;
    EXPECT_TRUE(TScoresTable().ReadSealedFile(Path(), text));
    return text;
  }
  std::string Path() const { return PathOf("state0.dat"); }
};

// As read here, codes 9 and -2 become -1 while 7 is kept. A flag reads false only for 0, so 2 and
// -1 read true and "x" reads false. An empty or missing flag field keeps true, and any field after
// the fourth is ignored.
TEST_F(SettingsFile, TextsReadAsTheGameExpects) {
  const struct {
    std::string text;
    Settings settings;
  } cases[] = {
      {"5\t1\t0\t1\t", {5, true, false, true}},
      {"9\t", {-1, true, true, true}},
      {"-2\t0\t0\t0\t", {-1, false, false, false}},
      {"7\t", {7, true, true, true}},
      {"4\t0\t\t1\t", {4, false, true, true}},
      {"\t0\t", {0, false, true, true}},  // an empty field keeps the start value 0
      {"6\t2\t-1\tx\t", {6, true, true, false}},
      {"6\t0\t0\t0", {6, false, false, false}},  // the closing tab is optional
      {"6\t0\t0\t0\t1\t", {6, false, false, false}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadText(c.text), c.settings) << c.text;
}

// A missing file, an empty text and 16 bytes that do not unseal all give the defaults; the message
// from the failed unseal is captured.
TEST_F(SettingsFile, MissingDamagedOrEmptyGivesTheDefaults) {
  const Settings defaults{-1, true, true, true};
  EXPECT_EQ(ReadSettings(Path()), defaults);
  EXPECT_EQ(ReadText(""), defaults);
  WriteBytes(Path(), std::vector<uint8_t>(16, 1));
  testing::internal::CaptureStdout();
  EXPECT_EQ(ReadSettings(Path()), defaults);
  testing::internal::GetCapturedStdout();
}

// Each value against its text written out by hand, both ways: every field flips alone once.
TEST_F(SettingsFile, WrittenTextAndRoundTrip) {
  const struct {
    Settings settings;
    std::string text;
  } cases[] = {
      {{-1, true, true, true}, "-1\t1\t1\t1\t"},
      {{4, false, true, true}, "4\t0\t1\t1\t"},
      {{5, true, false, true}, "5\t1\t0\t1\t"},
      {{6, true, true, false}, "6\t1\t1\t0\t"},
  };
  // Writing must give the exact text, and reading that text must give the settings back.
  for (const auto& c : cases) {
    EXPECT_EQ(WrittenText(c.settings), c.text);
    EXPECT_EQ(ReadText(c.text), c.settings) << c.text;
  }
}

// With a folder given, a bare name goes into it and a leading backslash is dropped. Drive, UNC and
// absolute paths are kept as they are.
TEST(DataFilePath, PlacesBareNamesInTheFolder) {
  const struct {
    std::string_view name, path;
  } cases[] = {
      {"state0.dat", "/opt/morvane/state0.dat"},
      {"\\table.dat", "/opt/morvane/table.dat"},
      {"C:\\games\\state0.dat", "C:\\games\\state0.dat"},
      {"\\\\server\\share\\state0.dat", "\\\\server\\share\\state0.dat"},
      {"/var/games/state0.dat", "/var/games/state0.dat"},
      {"x", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DataFilePath(c.name, "/opt/morvane/"), c.path) << c.name;
}

}  // namespace
