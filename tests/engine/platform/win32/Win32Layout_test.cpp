// Where an installed and a portable copy of the Windows build find their pictures and keep the
// player's files: told by where the pictures are, the player's files in %APPDATA%\Morvane.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/common/Layout.h"

namespace {

namespace fs = std::filesystem;
using plat::common::LayoutOf;
using plat::common::UserDataFolder;

// Sets APPDATA for one test and puts back what it was.
class AppData : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* was = std::getenv("APPDATA")) saved = was;
    root = fs::temp_directory_path() / "morvane-layout-test";
    fs::remove_all(root);
  }
  void TearDown() override {
    Set(saved.value_or(""));
    fs::remove_all(root);
  }
  static void Set(const std::string& value) { ::_putenv_s("APPDATA", value.c_str()); }
  // The folder as the layer writes it, '/' between the names and at the end.
  std::string Generic(const fs::path& path) const { return path.generic_string() + "/"; }

  std::optional<std::string> saved;
  fs::path root;
};

TEST_F(AppData, ThePlayersFolderIsMorvaneInTheRoamingApplicationData) {
  const struct {
    const char* appData;
    const char* expected;
  } cases[] = {
      {"C:\\users\\player\\AppData\\Roaming", "C:/users/player/AppData/Roaming/Morvane/"},
      {"D:/Profiles/p/", "D:/Profiles/p/Morvane/"},
      {"\\\\server\\share\\p", "//server/share/p/Morvane/"},
      {"Roaming", ""},  // relative: it would move with the working folder
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.appData);
    Set(c.appData);
    EXPECT_EQ(UserDataFolder(), c.expected);
  }
}

TEST_F(AppData, AnInstalledCopyHasItsPicturesUnderShareAPortableOneBesideIt) {
  const fs::path installed = root / "Program Files" / "Morvane";
  fs::create_directories(installed / "bin");
  fs::create_directories(installed / "share" / "morvane" / "clp");
  const auto asInstalled = LayoutOf(Generic(installed / "bin"));
  EXPECT_TRUE(asInstalled.installed);
  EXPECT_EQ(asInstalled.assets, Generic(installed / "share" / "morvane"));

  const fs::path portable = root / "Morvane portable";
  fs::create_directories(portable / "clp");
  const auto asPortable = LayoutOf(Generic(portable));
  EXPECT_FALSE(asPortable.installed);
  EXPECT_EQ(asPortable.assets, Generic(portable));
}

}  // namespace
