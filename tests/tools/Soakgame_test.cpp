// One soak game through the whole program: a game left with saving on comes back in the next
// game of its type with the points it was left with, and each run leaves no scene object behind.
#include "tools/demo/Soakgame.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "data/Settings.h"
#include "engine/platform/headless/Headless.h"
#include "support/EngineReset.h"
#include "tools/demo/Demoplace.h"

namespace {

namespace fs = std::filesystem;

class SoakGameRun : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("morvane-soakgame-" + std::to_string(::getpid()));
    fs::remove_all(folder);
  }
  void TearDown() override {
    testsupport::CloseAllWindows();
    fs::remove_all(folder);
  }

  // One game in the shared program folder, with the switches the plan asks for.
  demo::SoakReport Play(const demo::SoakPlan& plan) {
    testsupport::FreshEngine();
    std::string error;
    const std::string assets = demo::AssetFolder(std::string(MORVANE_BIN_DIR) + "/");
    EXPECT_TRUE(demo::PrepareProgramFolder(folder.string(), assets, error)) << error;
    WriteSettings(Settings{-1, false, plan.saving, false});
    // Room for the design size and no larger zoom step: a first start plays at scale 1.
    headless::SetScreenSize(1024, 768);
    headless::SetIdleQuitAfter(1200000);
    demo::SoakGame game(plan);
    EXPECT_EQ(game.Run(), 0) << game.Failure();
    return game.Report();
  }

  fs::path folder;
};

TEST_F(SoakGameRun, AGameLeftWithSavingOnIsTakenUpWithItsPoints) {
  demo::SoakPlan plan;
  plan.type = 1;
  plan.speed = 4;
  plan.saving = true;
  // Careful play until the first points, then away.
  plan.carefulFigures = 60;
  plan.leaveAfter = 1;
  plan.name = "SOAK";
  const demo::SoakReport left = Play(plan);
  EXPECT_TRUE(left.left);
  ASSERT_GT(left.quitScore, 0) << "sixty figures of the bot without a group";
  EXPECT_EQ(left.startScore, 0);
  EXPECT_GT(left.ticks, 0);
  EXPECT_EQ(left.liveAfter, left.liveBefore);
  EXPECT_TRUE(fs::exists(folder / "save5.dat"));

  const demo::SoakReport resumed = Play(plan);
  EXPECT_EQ(resumed.startScore, left.quitScore);
  EXPECT_EQ(resumed.liveAfter, resumed.liveBefore) << left.Line() << "\n" << resumed.Line();
}

}  // namespace
