// clptool and assetgen run as built programs: unpacking and packing keeps a clip as it was, and
// drawing the assets twice gives the same bytes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/ClipBuilder.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  std::string out;
};

// Builds a shell command with the program path in single quotes, so the caller must quote its own
// arguments (see Quote). Only stdout is captured, since stderr goes to /dev/null.
Outcome Execute(const std::string& program, const std::string& args) {
  const std::string command =
      std::string("'") + MORVANE_BIN_DIR + "/" + program + "' " + args + " 2>/dev/null";
  // If popen fails, status stays -1 and out stays empty, so every status check against 0 fails.
  Outcome run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  // Reads in 4096-byte pieces until fread returns 0, at end of output or on a read error.
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  // pclose returns the wait status rather than the exit code; it is 0 only when the program exited
  // normally with 0, which is all the tests check.
  run.status = ::pclose(pipe);
  return run;
}

// Single quotes keep spaces in temporary paths from splitting shell arguments.
std::string Quote(const fs::path& p) {
  return "'" + p.string() + "'";
}

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class Tools : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name make the folder distinct for each test and for runs in
    // parallel.
    folder = fs::temp_directory_path() /
             ("morvane-clptool-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // info of a clip, then unpack, pack and info of the result.
  void ExpectRoundTrip(const fs::path& clip) {
    SCOPED_TRACE(clip.string());
    Outcome before = Execute("clptool", "info " + Quote(clip));
    ASSERT_EQ(before.status, 0);
    // Unpack fills a folder named after the clip's stem; pack then reads the clip.txt manifest
    // written there.
    const fs::path dir = folder / clip.stem();
    ASSERT_EQ(Execute("clptool", "unpack " + Quote(clip) + " " + Quote(dir)).status, 0);
    // The "-packed" suffix keeps the repacked clip apart from the source and from the unpack
    // folder.
    const fs::path packed = folder / (clip.stem().string() + "-packed.clp");
    ASSERT_EQ(Execute("clptool", "pack " + Quote(dir / "clip.txt") + " " + Quote(packed)).status,
              0);
    Outcome after = Execute("clptool", "info " + Quote(packed));
    ASSERT_EQ(after.status, 0);
    EXPECT_EQ(before.out, after.out);
  }

  fs::path folder;
};

TEST_F(Tools, UnpackThenPackGivesTheSameClip) {
  const fs::path clp = fs::path(MORVANE_BIN_DIR) / "clp";
  // The clips are taken from the build directory's clp folder.
  for (const char* name : {"balls/ball3.clp", "buttons/8.clp", "int_note.clp", "def_cbox.clp"}) {
    ExpectRoundTrip(clp / name);
  }
}

TEST_F(Tools, RoundTripKeepsCommandsSharedBitmapsAndDepths) {
  testsupport::ClipBuilder b;
  b.SetFrameRate(12.0f);
  int red = b.AddBitmap(3, 2, 0x00FF0000, 0x0000FF00);
  int blue = b.AddBitmap(2, 4, 0x000000FF, 0x00123456);
  b.AddFrame(int16_t(red), 1.5, -2, 3, {3, 2});
  b.AddFrame(int16_t(blue), 0, 0, -1, {});
  // The third frame reuses the first bitmap; info must show it as bitmap 0 with the commands 4, 0
  // and 1 in order.
  b.AddFrame(int16_t(red), 4, 4, 0, {4, 0, 1});
  const fs::path clip = folder / "made.clp";
  // The temporary stream is flushed and closed at the end of this statement, before clptool reads
  // the file.
  std::ofstream(clip, std::ios::binary) << b.Build();
  Outcome info = Execute("clptool", "info " + Quote(clip));
  ASSERT_EQ(info.status, 0);
  EXPECT_NE(info.out.find("\"frameRate\": 12"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("{\"x\": 4, \"y\": 4, \"z\": 0, \"bitmap\": 0, \"commands\": [4, 0, 1]}"),
            std::string::npos)
      << info.out;
  EXPECT_NE(info.out.find("\"key\": \"#123456\""), std::string::npos) << info.out;
  ExpectRoundTrip(clip);
}

TEST_F(Tools, RefusesWhatItCannotUse) {
  const fs::path junk = folder / "junk.clp";
  std::ofstream(junk, std::ios::binary) << "not a clip";
  EXPECT_NE(Execute("clptool", "info " + Quote(junk)).status, 0);
  EXPECT_NE(Execute("clptool", "unpack " + Quote(junk) + " " + Quote(folder / "x")).status, 0);
  const fs::path manifest = folder / "clip.txt";
  // The manifest names a picture that does not exist, so pack must fail.
  std::ofstream(manifest) << "rate 5\nframe missing.png 0 0 0 FF00FF\n";
  EXPECT_NE(Execute("clptool", "pack " + Quote(manifest) + " " + Quote(folder / "o.clp")).status,
            0);
  EXPECT_NE(Execute("clptool", "frobnicate x").status, 0);
}

TEST_F(Tools, SheetShowsEveryClipOfAFolder) {
  const fs::path sheet = folder / "sheet.png";
  const fs::path balls = fs::path(MORVANE_BIN_DIR) / "clp" / "balls";
  ASSERT_EQ(Execute("clptool", "sheet " + Quote(balls) + " " + Quote(sheet)).status, 0);
  const std::string png = ReadFile(sheet);
  // More than 24 bytes are needed so that the width at offset 16 and the height at offset 20 of
  // the IHDR chunk can be read.
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  // Reads four bytes as a big-endian number, the byte order PNG uses.
  auto be32 = [&](size_t at) {
    return uint32_t(uint8_t(png[at])) << 24 | uint32_t(uint8_t(png[at + 1])) << 16 |
           uint32_t(uint8_t(png[at + 2])) << 8 | uint8_t(png[at + 3]);
  };
  // Seven clips of ten frames in 32-pixel cells: a clip's frames stand side by side, and the
  // sheet has room for all seventy.
  EXPECT_GT(be32(16), 10u * 32u);
  // The product is taken in 64 bits so that a large width times height cannot wrap around.
  EXPECT_GT(uint64_t(be32(16)) * be32(20), 70u * 32u * 32u);
}

TEST_F(Tools, AssetgenGivesTheSameBytesEveryRun) {
  const fs::path first = folder / "first", second = folder / "second";
  ASSERT_EQ(Execute("assetgen", Quote(first)).status, 0);
  ASSERT_EQ(Execute("assetgen", Quote(second)).status, 0);
  size_t files = 0;
  for (const auto& item : fs::recursive_directory_iterator(first)) {
    if (!item.is_regular_file()) continue;
    const fs::path relative = fs::relative(item.path(), first);
    EXPECT_EQ(ReadFile(item.path()), ReadFile(second / relative)) << relative;
    // Each freshly generated file must also match the copy of it in the build directory.
    EXPECT_EQ(ReadFile(item.path()), ReadFile(fs::path(MORVANE_BIN_DIR) / relative))
        << relative << " differs from the build's copy";
    ++files;
  }
  // The count guards against an empty or partial output directory, which would otherwise pass with
  // no comparisons.
  EXPECT_GT(files, 90u);
}

}  // namespace
