// sealtool, run as the built program.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "data/Tscorestable.h"

namespace {

// status is the tool's exit code, or -1 when popen fails or the tool did not exit normally; out is
// its standard output only.
struct Outcome {
  int status;
  std::string out;
};

class Sealtool : public ::testing::Test {
 protected:
  // The pid and the test's name give each test its own folder, so runs and tests do not clash.
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("morvane-sealtool-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::string PathOf(const std::string& name) const { return (folder / name).string(); }

  static Outcome RunTool(const std::string& args) {
    // Only the tool's path is quoted here; tests quote their own path arguments. Error output is
    // thrown away, so out holds standard output alone.
    const std::string command =
        std::string("'") + MORVANE_BIN_DIR + "/sealtool' " + args + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    Outcome run{-1, {}};
    if (!pipe) return run;
    char buffer[4096];
    // Each read appends exactly n bytes, so zero bytes in the tool's output are kept; the loop
    // ends when fread returns 0.
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    const int wait = ::pclose(pipe);
    // pclose returns a wait status; a tool killed by a signal counts as -1.
    run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    return run;
  }
  static void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path folder;
};

TEST_F(Sealtool, OpensWhatTheGameWrote) {
  const std::string text = "2002-7-5\tAnna\t52\t1200\n";
  TScoresTable().WriteSealedFile(PathOf("table.dat"), text);
  const Outcome run = RunTool("open '" + PathOf("table.dat") + "'");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, text);
}

TEST_F(Sealtool, SealsAnyBytesForTheGameToRead) {
  std::string bytes = "5\t1\t0\t1\t";
  // The length is given as 4 because a literal zero byte would end a plain C string at that point.
  bytes += std::string("\0\xff\r\n", 4);
  WriteFile(PathOf("plain.txt"), bytes);
  EXPECT_EQ(RunTool("seal '" + PathOf("plain.txt") + "' '" + PathOf("state0.dat") + "'").status, 0);
  std::string text;
  // The game's own reader must accept what the tool sealed, and opening it with the tool gives the
  // same bytes back.
  EXPECT_TRUE(TScoresTable().ReadSealedFile(PathOf("state0.dat"), text));
  EXPECT_EQ(text, bytes);
  EXPECT_EQ(RunTool("open '" + PathOf("state0.dat") + "'").out, bytes);
}

TEST_F(Sealtool, DamagedFileGivesStatusOneAndTheCrcLine) {
  TScoresTable().WriteSealedFile(PathOf("table.dat"), "abc");
  std::string bytes = ReadFile(PathOf("table.dat"));
  // Overwrites the last four bytes of the sealed file; the expected line is then compared in full.
  bytes.replace(bytes.size() - 4, 4, "\xff\xff\xff\xff");
  WriteFile(PathOf("table.dat"), bytes);
  const Outcome run = RunTool("open '" + PathOf("table.dat") + "'");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "CRC error! -1 != 1686944627\n");
}

// Status 1 is for an input that is missing or an output that cannot be written, and 2 for wrong
// usage; in no case does the tool print anything to standard output.
TEST_F(Sealtool, FailuresAndMisuse) {
  const struct {
    std::string args;
    int status;
  } cases[] = {
      {"open '" + PathOf("missing.dat") + "'", 1},
      {"seal '" + PathOf("missing.txt") + "' '" + PathOf("out.dat") + "'", 1},
      {"seal '" + PathOf("x") + "' '" + PathOf("no-folder/out.dat") + "'", 1},
      {"", 2},
      {"open", 2},
      {"unseal a b", 2},
  };
  // x exists before any case runs, so the third case fails only because the output folder is
  // missing.
  WriteFile(PathOf("x"), "x");
  for (const auto& c : cases) {
    const Outcome run = RunTool(c.args);
    EXPECT_EQ(run.status, c.status) << c.args;
    EXPECT_EQ(run.out, "") << c.args;
  }
  // No failed seal leaves an output file behind.
  EXPECT_FALSE(std::filesystem::exists(PathOf("out.dat")));
}

}  // namespace
