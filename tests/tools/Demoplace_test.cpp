// The folder the demo and the soak run the program in: the pictures and sounds are found for a
// build tree and for an installed copy, and the program's files land in the folder, not beside
// the real executable.
#include "tools/demo/Demoplace.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/Settings.h"
#include "engine/platform/Platform.h"
#include "engine/platform/headless/Headless.h"
#include "support/EngineReset.h"

namespace {

namespace fs = std::filesystem;

class DemoPlace : public ::testing::Test {
 protected:
  // The engine is reset before and after each test, so the executable folder and settings set by
  // one test do not carry into the next.
  void SetUp() override {
    testsupport::FreshEngine();
    folder = fs::temp_directory_path() /
             ("morvane-demoplace-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
  }
  void TearDown() override {
    testsupport::FreshEngine();
    fs::remove_all(folder);
  }

  // A folder counts as holding assets here once it has clp and wav subfolders; they can stay
  // empty.
  void MakeAssets(const fs::path& at) const {
    fs::create_directories(at / "clp");
    fs::create_directories(at / "wav");
  }

  fs::path folder;
};

struct Layout {
  const char* what;
  // When this is null, no assets are made anywhere, and the expected result is an empty string.
  const char* assetsAt;  // relative to the test's folder; null for none
  const char* binary;    // the executable's folder, relative to the test's folder
  const char* found;     // relative to the test's folder; empty for none
};

class AssetLayouts : public DemoPlace, public ::testing::WithParamInterface<Layout> {};

TEST_P(AssetLayouts, FindsThePicturesAndSounds) {
  const Layout& c = GetParam();
  if (c.assetsAt != nullptr) MakeAssets(folder / c.assetsAt);
  fs::create_directories(folder / c.binary);
  // weakly_canonical normalises the expected path the same way for every layout; an empty found
  // means AssetFolder must return an empty string.
  const std::string expected =
      std::string(c.found).empty() ? "" : fs::weakly_canonical(folder / c.found).string();
  // The executable folder is passed with a trailing slash.
  EXPECT_EQ(demo::AssetFolder((folder / c.binary).string() + "/"), expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Layouts, AssetLayouts,
                         ::testing::Values(Layout{"build tree", "bin", "bin", "bin"},
                                           Layout{"installed", "usr/share/morvane", "usr/bin",
                                                  "usr/share/morvane"},
                                           Layout{"installed as a game", "usr/share/morvane",
                                                  "usr/games", "usr/share/morvane"},
                                           Layout{"the Debian package", "usr/share/games/morvane",
                                                  "usr/games", "usr/share/games/morvane"},
                                           Layout{"beside wins", "usr/bin", "usr/bin", "usr/bin"},
                                           Layout{"neither", nullptr, "bin", ""}));

TEST_F(DemoPlace, TheProgramFolderLinksTheAssetsAndReceivesTheDataFiles) {
  MakeAssets(folder / "real");
  std::ofstream(folder / "real" / "clp" / "def_cbox.clp") << "clip";
  std::string error;
  const fs::path program = folder / "run" / "program";
  ASSERT_TRUE(demo::PrepareProgramFolder(program.string(), (folder / "real").string(), error))
      << error;
  // is_regular_file follows links, so this holds whether clp is linked or copied, as long as the
  // real clip shows through.
  EXPECT_TRUE(fs::is_regular_file(program / "clp" / "def_cbox.clp"));
  EXPECT_TRUE(fs::is_symlink(program / "wav"));
  // Appending an empty path gives the program folder with a trailing separator, the form
  // ExecutableFolder is expected to return.
  EXPECT_EQ(fs::path(plat::ExecutableFolder()), program / "");
  WriteSettings(Settings{5, false, true, false});
  // WriteSettings writes state0.dat into the program folder, not into the folder the assets came
  // from.
  EXPECT_TRUE(fs::exists(program / "state0.dat"));
  EXPECT_FALSE(fs::exists(folder / "real" / "state0.dat"));
  // A second run in the same folder keeps its links and files.
  ASSERT_TRUE(demo::PrepareProgramFolder(program.string(), (folder / "real").string(), error));
  // Settings written before the second PrepareProgramFolder must read back unchanged afterwards.
  EXPECT_EQ(ReadSettings(), (Settings{5, false, true, false}));
}

TEST_F(DemoPlace, AFolderThatCannotBeMadeIsAnError) {
  // A regular file in the path blocks directory creation, and the error text must say "cannot
  // make".
  std::ofstream(folder / "file") << "in the way";
  std::string error;
  EXPECT_FALSE(demo::PrepareProgramFolder((folder / "file" / "program").string(),
                                          (folder / "real").string(), error));
  EXPECT_NE(error.find("cannot make"), std::string::npos) << error;
}

TEST_F(DemoPlace, TemporaryFoldersAreNewAndEmpty) {
  const std::string a = demo::NewTemporaryFolder("morvane-demoplace-test");
  // Two calls with the same prefix must return different, newly made empty folders.
  const std::string b = demo::NewTemporaryFolder("morvane-demoplace-test");
  ASSERT_FALSE(a.empty());
  EXPECT_NE(a, b);
  EXPECT_TRUE(fs::is_empty(a));
  // The test removes these folders itself, since they are not under the fixture's folder.
  fs::remove_all(a);
  fs::remove_all(b);
}

}  // namespace
