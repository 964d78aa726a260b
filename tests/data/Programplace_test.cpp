// The data files of the running program: beside its executable, dated by the local calendar.
#include <gtest/gtest.h>

#include "data/DataFolder.h"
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

}  // namespace
