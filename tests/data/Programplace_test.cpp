// The data files of the running program: beside its executable in a build tree or a portable
// copy, in the player's own folder for an installed copy; dated by the local calendar.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "data/DataFolder.h"
#include "data/Keybindings.h"
#include "data/Savedgame.h"
#include "data/Settings.h"
#include "data/Top10.h"
#include "engine/platform/headless/Headless.h"

namespace {

class ProgramFiles : public DataFolder {
 protected:
  void SetUp() override {
    DataFolder::SetUp();
    headless::Reset();
    headless::SetExecutablePath(PathOf("morvane"));
    headless::SetLocalDate({2002, 7, 5});
  }
  void TearDown() override {
    headless::Reset();
    DataFolder::TearDown();
  }
};

TEST_F(ProgramFiles, SettingsLieBesideTheExecutable) {
  EXPECT_EQ(DataFilePath("state0.dat"), PathOf("state0.dat"));
  EXPECT_EQ(ReadSettings(), Settings{});
  WriteSettings({4, false, true, false});
  EXPECT_EQ(Entries(), std::vector<std::string>{"state0.dat"});
  EXPECT_EQ(ReadSettings(PathOf("state0.dat")), (Settings{4, false, true, false}));
  EXPECT_EQ(ReadSettings(), (Settings{4, false, true, false}));
}

TEST_F(ProgramFiles, ResultsAreDatedTodayInTheTableBesideTheExecutable) {
  EXPECT_EQ(TableFilePath(), PathOf("table.dat"));
  AddResult(6, 2, 777, "Anna");
  std::string text;
  EXPECT_TRUE(TScoresTable().ReadSealedFile(PathOf("table.dat"), text));
  EXPECT_EQ(text, "2002-7-5\tAnna\t63\t777\n");
}

// Sets an environment variable for one test and puts back what was there.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~ScopedVariable() { Set(old_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  void Set(const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name_, value->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  const char* name_;
  std::optional<std::string> old_;
};

// A program installed under prefix/: the executable in bin/ or games/, its pictures in
// share/morvane/clp or share/games/morvane/clp; the player's home in home/.
class InstalledProgram : public DataFolder {
 protected:
  void SetUp() override {
    DataFolder::SetUp();
    headless::Reset();
    home.emplace("HOME", PathOf("home"));
    dataHome.emplace("XDG_DATA_HOME", std::nullopt);
  }
  void TearDown() override {
    dataHome.reset();
    home.reset();
    headless::Reset();
    DataFolder::TearDown();
  }
  void Install(const std::string& binFolder, const std::string& pictureFolder) {
    std::filesystem::create_directories(folder / "prefix" / binFolder);
    std::filesystem::create_directories(folder / "prefix" / pictureFolder / "clp");
    headless::SetExecutablePath(PathOf("prefix/" + binFolder + "/morvane"));
  }
  std::optional<ScopedVariable> home, dataHome;
};

TEST_F(InstalledProgram, DataFilesGoToThePlayersFolderMadeOnFirstWrite) {
  const struct {
    const char* bin;
    const char* pictures;
  } layouts[] = {{"bin", "share/morvane"}, {"games", "share/games/morvane"}};
  for (const auto& layout : layouts) {
    std::filesystem::remove_all(folder / "home");
    Install(layout.bin, layout.pictures);
    const std::string own = PathOf("home/.local/share/morvane/");
    EXPECT_EQ(ProgramDataFolder(), own) << layout.bin;
    EXPECT_FALSE(std::filesystem::exists(own)) << "made only when a file is written";
    const std::optional<SavedGame> none = ReadSavedGame(4);
    EXPECT_FALSE(none.has_value());
    EXPECT_FALSE(std::filesystem::exists(own)) << "reading makes no folder";

    WriteSettings({5, true, false, true});
    EXPECT_EQ(ReadSettings(own + "state0.dat"), (Settings{5, true, false, true})) << layout.bin;
    EXPECT_EQ(KeysFilePath(), own + "keys.dat");
    EXPECT_EQ(SavedGamePath(6), own + "save6.dat");
    EXPECT_EQ(TableFilePath(), own + "table.dat");
    EXPECT_TRUE(AddResult(4, 0, 120, "Bo"));
    EXPECT_TRUE(std::filesystem::exists(own + "table.dat"));
    EXPECT_FALSE(
        std::filesystem::exists(PathOf("prefix/" + std::string(layout.bin) + "/state0.dat")));
  }
}

TEST_F(InstalledProgram, TheDataHomeVariableWinsWhenItIsAnAbsolutePath) {
  Install("bin", "share/morvane");
  {
    ScopedVariable set{"XDG_DATA_HOME", PathOf("data")};
    EXPECT_EQ(DataFilePath("keys.dat"), PathOf("data/morvane/keys.dat"));
    WriteKeyBindings(KeyBindings{});
    EXPECT_TRUE(std::filesystem::exists(PathOf("data/morvane/keys.dat")));
  }
  // A relative value is not a folder the data-home rule accepts: the home default applies.
  ScopedVariable relative{"XDG_DATA_HOME", "data"};
  EXPECT_EQ(DataFilePath("keys.dat"), PathOf("home/.local/share/morvane/keys.dat"));
}

TEST_F(InstalledProgram, PlacedNamesAndAHomelessPlayerKeepTheirPaths) {
  Install("bin", "share/morvane");
  EXPECT_EQ(DataFilePath("C:\\games\\state0.dat"), "C:\\games\\state0.dat");
  EXPECT_EQ(DataFilePath("\\\\server\\state0.dat"), "\\\\server\\state0.dat");
  // With no folder of the player's to go to, the files stay beside the executable.
  ScopedVariable noHome{"HOME", std::nullopt};
  EXPECT_EQ(DataFilePath("state0.dat"), PathOf("prefix/bin/state0.dat"));
}

TEST_F(InstalledProgram, PicturesBesideTheExecutableMakeItAPortableCopy) {
  // Pictures in both places: the copy beside the executable is the one that runs.
  Install("bin", "share/morvane");
  std::filesystem::create_directories(folder / "prefix" / "bin" / "clp");
  EXPECT_EQ(DataFilePath("state0.dat"), PathOf("prefix/bin/state0.dat"));
  WriteSettings({4, true, true, true});
  EXPECT_TRUE(std::filesystem::exists(PathOf("prefix/bin/state0.dat")));
  EXPECT_FALSE(std::filesystem::exists(PathOf("home/.local")));
}

}  // namespace
