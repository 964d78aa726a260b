// Sound, the browser, the clipboard, message boxes, the executable's path and the work area.
#include <fstream>

#include "HeadlessFixture.h"
#include "engine/platform/common/Latin1.h"
#include "engine/platform/common/Wav.h"
#include "engine/platform/common/WebAddress.h"

namespace platformtest {
namespace {

using namespace plat;

// Little-endian, lowest byte first: 16000 (0x3E80) becomes 80 3E 00 00.
void Put32(std::vector<uint8_t>& v, uint32_t x) {
  for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}
void Put16(std::vector<uint8_t>& v, uint16_t x) {
  v.push_back(static_cast<uint8_t>(x));
  v.push_back(static_cast<uint8_t>(x >> 8));
}
// Copies exactly four characters and no terminator.
void PutId(std::vector<uint8_t>& v, const char* id) {
  v.insert(v.end(), id, id + 4);
}

// A PCM WAV of `ms` milliseconds: 8 kHz, 16-bit mono, with an odd-sized chunk before the data.
std::vector<uint8_t> Wav(uint32_t ms) {
  // 8000 samples a second at 2 bytes each is 16000 bytes a second, or 16 bytes per millisecond.
  // For example, 250 ms gives 4000 data bytes.
  uint32_t bytes = ms * 16;
  std::vector<uint8_t> v;
  PutId(v, "RIFF");
  // The RIFF size is left as 0, and ParseWav still accepts these files in the tests below.
  Put32(v, 0);
  PutId(v, "WAVE");
  PutId(v, "fmt ");
  // The fmt body in order: size 16, format 1 (PCM), 1 channel, 8000 Hz, 16000 bytes a second,
  // block align 2, 16 bits.
  Put32(v, 16);
  Put16(v, 1);
  Put16(v, 1);
  Put32(v, 8000);
  Put32(v, 16000);
  Put16(v, 2);
  Put16(v, 16);
  PutId(v, "LIST");
  // The LIST chunk declares 3 bytes but occupies 4, so a parser has to round odd chunk sizes up to
  // find "data".
  Put32(v, 3);
  v.insert(v.end(), {'a', 'b', 'c', 0});  // padded to even
  PutId(v, "data");
  Put32(v, bytes);
  v.resize(v.size() + bytes, 0);
  return v;
}

TEST(WavTest, LengthComesFromTheDataAndTheByteRate) {
  auto info = common::ParseWav(Wav(250));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->durationMs, 250u);
  EXPECT_EQ(info->channels, 1);
  EXPECT_EQ(info->bitsPerSample, 16);
  auto cut = Wav(250);
  // Cutting 1600 bytes removes 100 ms of the 4000-byte data, leaving 2400 bytes at 16 bytes per
  // millisecond, which is 150 ms.
  cut.resize(cut.size() - 1600);  // a data chunk longer than the file: only what is there
  EXPECT_EQ(common::ParseWav(cut)->durationMs, 150u);
}

TEST(WavTest, WhatIsNotAWavIsRejected) {
  auto noFormat = Wav(10);
  // Offset 12 is the "fmt " id (after "RIFF", the size and "WAVE"). Offset 16 is its size, and
  // offset 28 is the byte rate (body at 20: format 2, channels 2, rate 4).
  std::copy_n("fmtX", 4, noFormat.begin() + 12);
  auto zeroRate = Wav(10);
  std::fill_n(zeroRate.begin() + 28, 4, 0);
  auto hugeChunk = Wav(10);
  std::fill_n(hugeChunk.begin() + 16, 4, 0xFF);  // "fmt " claims 4 GB
  std::vector<std::vector<uint8_t>> bad = {
      {}, {'R', 'I', 'F', 'F'}, std::vector<uint8_t>(44, 0), noFormat, zeroRate, hugeChunk};
  for (const auto& bytes : bad) EXPECT_FALSE(common::ParseWav(bytes)) << bytes.size();
}

TEST(WavTest, TheGateIsBusyUntilTheSoundEndsAcrossTheWrap) {
  common::SoundGate gate;
  // 0xFFFFFF00 + 0x200 wraps to 0x100. Times 0x50 and 0xFF are still inside the sound, and a new
  // one may start at exactly 0x100.
  EXPECT_TRUE(gate.TryStart(0xFFFFFF00u, 0x200));
  EXPECT_FALSE(gate.TryStart(0x50, 10));
  EXPECT_TRUE(gate.Busy(0xFF));
  EXPECT_TRUE(gate.TryStart(0x100, 10));
}

class ServicesTest : public HeadlessTest {};

// The first sound starts at the clock's 1000 ms and still plays 50 ms later. After another 50 ms
// it has ended, so the file may play. Rejected attempts leave no record, and a file record carries
// its path with bytes 0.
TEST_F(ServicesTest, ASoundStillPlayingIsNotCutOff) {
  EXPECT_TRUE(PlaySoundData(Wav(100)));
  headless::Advance(50);
  EXPECT_FALSE(PlaySoundData(Wav(10))) << "the first still plays";
  headless::Advance(50);
  std::string path = std::string(MORVANE_BIN_DIR) + "/services_test.wav";
  auto wav = Wav(20);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  EXPECT_TRUE(PlaySoundFile(path));
  headless::Advance(20);
  EXPECT_FALSE(PlaySoundData({1, 2, 3})) << "not a sound";
  EXPECT_FALSE(PlaySoundFile(path + ".missing"));
  auto sounds = headless::SoundsPlayed();
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_EQ(sounds[0].timeMs, 1000u);
  EXPECT_EQ(sounds[0].bytes, Wav(100).size());
  EXPECT_EQ(sounds[1].file, path);
  EXPECT_EQ(sounds[1].bytes, 0u);
}

// Only http and https with a host are opened, matched case-insensitively on the scheme. Rejected
// addresses are not recorded, which leaves exactly the two accepted ones.
TEST_F(ServicesTest, OnlyWebAddressesAreOpened) {
  EXPECT_TRUE(OpenUrl("http://example.com/cgi-bin/gameres.pl?g=4&e=x"));
  EXPECT_TRUE(OpenUrl("HTTPS://example.com"));
  for (const char* bad : {"file:///etc/passwd", "/usr/bin/xterm", "-e http://x", "http://",
                          "http:///path", "http://a b", "javascript:alert(1)", ""}) {
    EXPECT_FALSE(OpenUrl(bad)) << bad;
  }
  EXPECT_EQ(headless::UrlsOpened().size(), 2u);
}

TEST_F(ServicesTest, ARefusedClipboardKeepsWhatItHeld) {
  // A non-ASCII byte must come back unchanged.
  EXPECT_TRUE(SetClipboardText("Top10 \xE9"));
  EXPECT_EQ(GetClipboardText(), "Top10 \xE9");
  headless::SetClipboardRefused(true);
  EXPECT_FALSE(SetClipboardText("lost"));
  EXPECT_EQ(GetClipboardText(), "Top10 \xE9");
}

TEST_F(ServicesTest, MessageBoxesAreRecordedInOrder) {
  MessageBox("Could not read clip", "Error");
  MessageBox("Could not create the window", "Morvane");
  const auto boxes = headless::MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Could not read clip");
  EXPECT_EQ(boxes[0].caption, "Error");
  EXPECT_EQ(boxes[1].caption, "Morvane");
}

// The path is the running program's own until a test names another; its folder keeps the slash.
TEST_F(ServicesTest, ExecutablePathAndItsFolder) {
  // The test binary is named platform_tests, and the folder is the path up to and including the
  // last slash.
  EXPECT_EQ(ExecutablePath().substr(ExecutablePath().rfind('/') + 1), "platform_tests");
  EXPECT_EQ(ExecutableFolder(), ExecutablePath().substr(0, ExecutablePath().rfind('/') + 1));
  headless::SetExecutablePath("/opt/game/morvane");
  EXPECT_EQ(ExecutableFolder(), "/opt/game/");
}

// The whole screen is usable until a test takes a part away; a new screen size gives it back.
TEST_F(ServicesTest, TheWorkAreaIsTheScreenLessWhatATaskBarTakes) {
  // Setting the screen size resets the work area to the whole screen, discarding any part taken
  // away earlier.
  headless::SetScreenSize(640, 480);
  EXPECT_EQ(GetWorkArea(nullptr), (Rect{0, 0, 640, 480}));
  headless::SetWorkArea({0, 24, 640, 480});
  EXPECT_EQ(GetWorkArea(nullptr), (Rect{0, 24, 640, 480}));
  headless::SetScreenSize(1920, 1080);
  EXPECT_EQ(GetWorkArea(nullptr), (Rect{0, 0, 1920, 1080}));
}

// Each byte from 0x80 up becomes two UTF-8 bytes (0xE9 gives C3 A9), and the reverse maps them
// back. A character beyond Latin-1, a cut-short sequence, or a lead byte followed by a
// non-continuation byte becomes '?'. In that last case the following byte is kept, so "(x"
// survives.
TEST(Latin1Test, ConvertsBothWaysAndMarksWhatDoesNotFit) {
  EXPECT_EQ(common::Latin1ToUtf8("A\xE9\xFF"), "A\xC3\xA9\xC3\xBF");
  EXPECT_EQ(common::Utf8ToLatin1("A\xC3\xA9\xC3\xBF"), "A\xE9\xFF");
  EXPECT_EQ(common::Utf8ToLatin1("\xE2\x82\xAC!"), "?!");  // the euro sign
  EXPECT_EQ(common::Utf8ToLatin1("\xC3"), "?");            // cut short
  EXPECT_EQ(common::Utf8ToLatin1("\xC3(x"), "?(x");
}

}  // namespace
}  // namespace platformtest
