#pragma once
// Data files of the running program: its executable lies in bin/ of a fresh folder and it was
// started from elsewhere/, so a file that lands beside the executable, and nothing in the
// current folder, shows the path was taken from the executable.

#include <filesystem>

#include "data/DataFolder.h"
#include "engine/platform/headless/Headless.h"

class ProgramFolder : public DataFolder {
 protected:
  void SetUp() override {
    DataFolder::SetUp();
    headless::Reset();
    std::filesystem::create_directories(folder / "bin");
    std::filesystem::create_directories(folder / "elsewhere");
    headless::SetExecutablePath(PathOf("bin/morvane"));
    startFolder = std::filesystem::current_path();
    std::filesystem::current_path(folder / "elsewhere");
  }
  void TearDown() override {
    std::filesystem::current_path(startFolder);
    headless::Reset();
    DataFolder::TearDown();
  }
  bool NothingWhereStarted() const { return std::filesystem::is_empty(folder / "elsewhere"); }

  std::filesystem::path startFolder;
};
