// The clock, the frame thread, sounds, the clipboard and file names on the Win32 backend.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Win32Fixture.h"
#include "support/WaitFor.h"

namespace win32test {
namespace {

using namespace plat;
using plat::HWND;  // the layer's handle, not the system's
namespace fs = std::filesystem;

TEST(Win32Services, TheClockCountsMilliseconds) {
  const uint32_t before = TimeMs();
  ::Sleep(100);
  // The difference is taken in uint32_t, so it stays right even if the counter rolls over between
  // the two reads.
  const uint32_t passed = TimeMs() - before;
  EXPECT_GE(passed, 90u);
  // A clock counting in microseconds would give about 100000 here, far above this bound.
  EXPECT_LT(passed, 5000u);
}

TEST(Win32Services, TheFrameThreadPassesUntilStoppedAndEndsOnItsOwnThread) {
  std::atomic<int> passes{0};
  std::atomic<bool> exitedElsewhere{false};
  const auto test = std::this_thread::get_id();
  ASSERT_TRUE(
      StartFrameThread({[&] {
                          ++passes;
                          return uint32_t{2};
                        },
                        [&] { exitedElsewhere = std::this_thread::get_id() != test; }, nullptr}));
  EXPECT_TRUE(FrameThreadRunning());
  EXPECT_TRUE(testsupport::WaitFor([&] { return passes >= 5; }));
  // Stopping waits up to 1000 ms; only after it returns true may exitedElsewhere be read.
  EXPECT_TRUE(StopFrameThread(1000));
  EXPECT_FALSE(FrameThreadRunning());
  EXPECT_TRUE(exitedElsewhere);
}

std::vector<uint8_t> Wav(uint32_t samples) {
  auto le = [](std::vector<uint8_t>& v, uint32_t x, int bytes) {
    for (int i = 0; i < bytes; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
  };
  // A minimal 8-bit mono PCM WAV at 8000 samples a second: 44 header bytes, then the samples. The
  // RIFF size, 36 + samples, counts everything after its own 8 bytes. Each sample is 0x80, the
  // midpoint of unsigned 8-bit sound, and le writes the low byte first.
  std::vector<uint8_t> v{'R', 'I', 'F', 'F'};
  le(v, 36 + samples, 4);
  for (char c : std::string("WAVEfmt ")) v.push_back(static_cast<uint8_t>(c));
  le(v, 16, 4);
  le(v, 1, 2);     // PCM
  le(v, 1, 2);     // mono
  le(v, 8000, 4);  // samples a second
  le(v, 8000, 4);  // bytes a second
  le(v, 1, 2);
  le(v, 8, 2);
  for (char c : std::string("data")) v.push_back(static_cast<uint8_t>(c));
  le(v, samples, 4);
  v.resize(v.size() + samples, 0x80);
  return v;
}

TEST(Win32Services, SoundsNeverCutEachOtherAndNoDeviceIsNoFailure) {
  // Data that is not a RIFF WAV is refused.
  EXPECT_FALSE(PlaySoundData({'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e'}));
  const std::vector<uint8_t> second = Wav(8000);  // a second long
  // Without a sound device nothing plays, and the call still returns at once.
  if (PlaySoundData(second)) {
    EXPECT_FALSE(PlaySoundData(Wav(80))) << "a sound still playing is not cut off";
  }
  EXPECT_FALSE(PlaySoundFile("no such file.wav"));
}

TEST(Win32Services, OemTextGoesThroughTheClipboardUnchanged) {
  // A tab, a dot, digits and a space must all come back byte for byte.
  const std::string name = "Ann\tB. 42";
  ASSERT_TRUE(SetClipboardText(name));
  EXPECT_EQ(GetClipboardText(), name);
}

TEST(Win32Services, TheExecutablesPathAndFolderUseOneSeparator) {
  const std::string path = ExecutablePath(), folder = ExecutableFolder();
  EXPECT_NE(path.find("win32_tests.exe"), std::string::npos) << path;
  EXPECT_EQ(path.find('\\'), std::string::npos) << path;
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  // rfind(folder, 0) == 0 means the path starts with the folder.
  EXPECT_EQ(path.rfind(folder, 0), 0u);
  EXPECT_TRUE(fs::exists(path));
}

TEST(Win32Services, GameFileNamesWithBackslashesAreFound) {
  const fs::path root =
      fs::temp_directory_path() / ("win32-resolve-" + std::to_string(::GetCurrentProcessId()));
  fs::create_directories(root / "clp" / "Balls");
  std::ofstream(root / "clp" / "Balls" / "ball0.clp") << "x";
  const std::string base = root.generic_string() + "/";
  // The disk holds clp/Balls/ball0.clp, so the name is found through backslashes and other letter
  // cases.
  EXPECT_TRUE(fs::exists(ResolvePath("CLP\\BALLS\\Ball0.clp", base)));
  EXPECT_TRUE(fs::exists(ResolvePath("clp\\Balls\\ball0.clp", base)));
  // A name with no file behind it resolves to a path that does not exist.
  EXPECT_FALSE(fs::exists(ResolvePath("clp\\Balls\\ball9.clp", base)));
  fs::remove_all(root);
}

}  // namespace
}  // namespace win32test
