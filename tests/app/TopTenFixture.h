#pragma once
// Screens that read and write the Top10 table: the program's folder is a fresh temporary folder
// per test (where "table.dat" lives, with the clips linked in), and today is a fixed date.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "data/Top10.h"

class TopTenScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    folder = std::filesystem::temp_directory_path() /
             ("morvane-top10-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Clip files are found beside the executable, like the table.
    std::filesystem::create_directory_symlink(
        std::filesystem::path(plat::ExecutableFolder()) / "clp", folder / "clp");
    headless::SetExecutablePath((folder / "morvane").string());
    headless::SetLocalDate({2026, 7, 5});
  }

  void TearDown() override {
    ScreenTest::TearDown();
    std::filesystem::remove_all(folder);
  }

  static std::string Table() { return TableFilePath(); }
  static std::string BadTable() { return TableFilePath() + ".bad"; }

  // A record entered on 2002-7-5.
  static void Seed(int gameCode, int skillLevel, int32_t score, const std::string& name) {
    ASSERT_TRUE(AddResult(Table(), "2002-7-5", gameCode, skillLevel, score, name));
  }

  // Every line of the table file, in file order.
  static std::vector<std::string> TableLines() {
    std::string text;
    TScoresTable().ReadSealedFile(Table(), text);
    std::vector<std::string> lines;
    for (size_t start = 0, end; start < text.size(); start = end + 1) {
      end = text.find('\n', start);
      lines.push_back(text.substr(start, end - start));
    }
    return lines;
  }

  static std::vector<char> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path folder;
};
