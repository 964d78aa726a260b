/*
 * Checks the sealed file format TScoresTable writes. The text is cut into 8-byte blocks, and the
 * last block ends with a count byte holding how many text bytes it carries, from 0 to 7. The
 * blocks are chained from a zero vector and enciphered with TSealCipher under sealKey, and a
 * 4-byte little-endian CRC follows. SealBuffer and UnsealBuffer work in memory, OpenSealedBytes
 * checks a byte vector, and WriteSealedFile and ReadSealedFile add the file step. On every refusal
 * the text comes back empty.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "data/DataFolder.h"
#include "data/Tcrc32.h"
#include "data/Tscorestable.h"

namespace {

// Two different eight-byte keys; the second only shows that a file sealed under the first is
// refused.
const TSealCipher::Key kTestKey = {'T', 'e', 's', 't', 'K', 'e', 'y', 0};
const TSealCipher::Key kOtherKey = {'O', 't', 'h', 'e', 'r', 'K', 'y', 0};

// Swaps in a test key so these tests do not depend on the table's default key.
TScoresTable StoreWith(const TSealCipher::Key& key) {
  TScoresTable store;
  store.sealKey = key;
  return store;
}

// Bytes stepping by 37 modulo 256 from 250, so the text holds values above 0x7F and not only
// printable characters.
std::string BinaryText(size_t length) {
  std::string text;
  for (size_t i = 0; i < length; ++i) text += static_cast<char>((i * 37 + 250) & 0xFF);
  return text;
}

// The count byte as it lies in the last deciphered block.
uint8_t LastCountByte(const std::vector<uint8_t>& sealed, const TSealCipher::Key& key) {
  const TSealCipher cipher(key);
  const size_t last = sealed.size() - 8;
  // The block before the last, or zero when the last block is the first, is XORed after
  // deciphering to undo the chaining.
  const uint64_t previous = last == 0 ? 0 : TSealCipher::LoadBlock(sealed.data() + last - 8);
  // The eighth byte of a block is its lowest byte, because LoadBlock puts the first byte in the
  // most significant position.
  return static_cast<uint8_t>(cipher.Decipher(TSealCipher::LoadBlock(sealed.data() + last)) ^
                              previous);
}

// The sealed length is (length / 8 + 1) * 8 and the count is length % 8. Nine bytes give 16 with
// count 1. A whole multiple of 8, such as 16, still gets an extra block holding only the count 0,
// giving 24.
TEST(SealBuffer, LengthAndCountByteOfTheSealedText) {
  const struct {
    size_t length, sealed;
    uint8_t count;
  } cases[] = {{0, 8, 0}, {7, 8, 7}, {8, 16, 0}, {9, 16, 1}, {16, 24, 0}, {23, 24, 7}};
  const TScoresTable store = StoreWith(kTestKey);
  for (const auto& c : cases) {
    const std::vector<uint8_t> sealed = store.SealBuffer(BinaryText(c.length));
    ASSERT_EQ(sealed.size(), c.sealed) << c.length;
    EXPECT_EQ(LastCountByte(sealed, kTestKey), c.count) << c.length;
  }
}

TEST(SealBuffer, EveryLengthUnsealsToTheSameBytes) {
  const TScoresTable store = StoreWith(kTestKey);
  for (size_t length = 0; length <= 40; ++length) {
    const std::string text = BinaryText(length);
    std::string back = "stale";
    // back starts non-empty to show that UnsealBuffer replaces the text rather than appending to
    // it.
    ASSERT_TRUE(store.UnsealBuffer(store.SealBuffer(text), back)) << length;
    EXPECT_EQ(back, text) << length;
  }
}

TEST(SealBuffer, ChainsBlocksFromAZeroVector) {
  // Fifteen bytes fill both blocks completely (seven and the count 7), so no filler is involved.
  const TScoresTable store = StoreWith(kTestKey);
  const TSealCipher cipher(kTestKey);
  const std::vector<uint8_t> sealed = store.SealBuffer("ABCDEFGHijklmno");
  const uint8_t first[] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
  const uint8_t second[] = {'i', 'j', 'k', 'l', 'm', 'n', 'o', 7};
  // Enciphering the first block as it stands is chaining from a zero vector; the second block is
  // XORed with the first cipher block before it is enciphered.
  const uint64_t c0 = cipher.Encipher(TSealCipher::LoadBlock(first));
  const uint64_t c1 = cipher.Encipher(TSealCipher::LoadBlock(second) ^ c0);
  ASSERT_EQ(sealed.size(), 16u);
  EXPECT_EQ(TSealCipher::LoadBlock(sealed.data()), c0);
  EXPECT_EQ(TSealCipher::LoadBlock(sealed.data() + 8), c1);
}

// One block whose count byte deciphers to 200, behind a CRC that would fit an empty text.
std::vector<uint8_t> BadCountFile() {
  // The eighth byte is where the count sits, and 200 is above the highest count of 7.
  const uint8_t block[] = {1, 2, 3, 4, 5, 6, 7, 200};
  std::vector<uint8_t> bytes(8);
  TSealCipher::StoreBlock(TSealCipher(kTestKey).Encipher(TSealCipher::LoadBlock(block)),
                          bytes.data());
  // Four zero bytes stand where the CRC goes.
  bytes.insert(bytes.end(), 4, 0);
  return bytes;
}

class SealedFile : public DataFolder {
 protected:
  // A good file, then damaged by the test.
  std::vector<uint8_t> GoodFile(const std::string& text) {
    // Writes with kTestKey and reads the raw bytes back so the test can cut or alter them.
    StoreWith(kTestKey).WriteSealedFile(PathOf("good.dat"), text);
    return ReadBytes(PathOf("good.dat"));
  }
  // Reads through the store; returns the result and the text, which must be empty on failure.
  bool Read(const std::vector<uint8_t>& bytes, std::string& text,
            const TSealCipher::Key& key = kTestKey) {
    WriteBytes(PathOf("probe.dat"), bytes);
    // Preset so a refused read that fails to clear the text shows up.
    text = "stale";
    return StoreWith(key).ReadSealedFile(PathOf("probe.dat"), text);
  }
  const std::string kText = "2002-7-5\tAnna\t52\t1200\n2002-7-6\tBo\t41\t90\n";
};

// Players' files written by released builds must keep opening: a file sealed with the shipped
// key, committed with the tests, opens to its text (a changed default key or a changed cipher,
// checksum or layout would reset every player's scores and settings without a word).
TEST(ShippedSeal, ACommittedFileKeepsOpening) {
#ifndef MORVANE_SEALS_WITH_SHIPPED_KEY
  // A build sealing with its own key cannot open the committed file, so the test is skipped there.
  GTEST_SKIP() << "this build seals with a key of its own";
#endif
  const std::string path =
      std::string(MORVANE_SOURCE_DIR) + "/tests/data/sealed/table_shipped_key.dat";
  std::string text;
  // A default-constructed table uses the built-in key, which is the one the committed file needs.
  ASSERT_TRUE(TScoresTable().ReadSealedFile(path, text));
  EXPECT_EQ(text, "2026-12-14\tAnna\t41\t1200\n2026-12-13\tBo\t52\t900\n");
  TScoresTable table;
  table.LoadTable(path);
  ASSERT_EQ(table.records.size(), 2u);
  // LoadTable parses the same file: the records begin at the lowest key and the highest-keyed
  // record holds the first line's name.
  EXPECT_EQ(table.records.begin()->first, 900);
  EXPECT_EQ(table.records.rbegin()->second.name, "Anna");
}

TEST_F(SealedFile, LayoutIsCipherTextThenLittleEndianCrc) {
  const std::vector<uint8_t> bytes = GoodFile("abc");
  // Three bytes of text fit in one block with count 3, giving 8 cipher bytes plus the 4-byte CRC.
  ASSERT_EQ(bytes.size(), 12u);
  EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 4, bytes.end()),
            (std::vector<uint8_t>{0x73, 0xBB, 0x8C, 0x64}));
  std::string text;
  EXPECT_TRUE(Read(bytes, text));
  EXPECT_EQ(text, "abc");
}

TEST_F(SealedFile, EmptyTextIsTwelveBytesAndReadsBack) {
  // Even empty text gets one block holding only the count 0, plus the CRC.
  const std::vector<uint8_t> bytes = GoodFile("");
  EXPECT_EQ(bytes.size(), 12u);
  std::string text;
  EXPECT_TRUE(Read(bytes, text));
  EXPECT_EQ(text, "");
}

TEST_F(SealedFile, DamagedFormsAreRefused) {
  const std::vector<uint8_t> good = GoodFile(kText);
  // Drops the given number of bytes from the end, so the CRC no longer sits where the reader looks
  // for it.
  const auto cut = [&](size_t drop) {
    return std::vector<uint8_t>(good.begin(), good.end() - drop);
  };
  const struct {
    const char* form;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"truncated by one byte", cut(1)}, {"truncated by a block", cut(8)},       {"empty", {}},
      {"three bytes", {0, 0, 0}},        {"count byte above 7", BadCountFile()},
  };
  for (const auto& c : cases) {
    std::string text;
    testing::internal::CaptureStdout();
    // Each damaged form is refused and leaves the text empty; capturing stdout swallows any CRC
    // message.
    EXPECT_FALSE(Read(c.bytes, text)) << c.form;
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(text, "") << c.form;
  }
}

TEST_F(SealedFile, AnotherKeyOrAnyFlippedBitIsRefused) {
  const std::vector<uint8_t> good = GoodFile(kText);
  std::string text;
  testing::internal::CaptureStdout();
  // A file sealed under kTestKey is refused under kOtherKey, and the text is cleared.
  EXPECT_FALSE(Read(good, text, kOtherKey));
  EXPECT_EQ(text, "");
  // In memory: the file path is the same for every flip.
  const TScoresTable store = StoreWith(kTestKey);
  // Every single-bit change, in the cipher bytes or in the CRC, must be refused.
  for (size_t bit = 0; bit < good.size() * 8; ++bit) {
    std::vector<uint8_t> flipped = good;
    flipped[bit / 8] ^= static_cast<uint8_t>(1 << (bit % 8));
    text = "stale";
    EXPECT_FALSE(store.OpenSealedBytes(flipped, text)) << "bit " << bit;
    EXPECT_EQ(text, "") << "bit " << bit;
  }
  testing::internal::GetCapturedStdout();
}

TEST_F(SealedFile, ChecksumMismatchWritesTheOneLine) {
  std::vector<uint8_t> bytes = GoodFile("abc");
  // The stored CRC becomes all 0xFF bytes. The message prints the stored value read as a signed
  // 32-bit number (-1), then the computed one.
  std::fill(bytes.end() - 4, bytes.end(), 0xFF);
  std::string text;
  testing::internal::CaptureStdout();
  EXPECT_FALSE(Read(bytes, text));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "CRC error! -1 != 1686944627\n");
}

TEST_F(SealedFile, OtherRefusalsAreSilent) {
  std::string text;
  testing::internal::CaptureStdout();
  // A bad count byte, a missing file and a two-byte file are refused with nothing printed; of
  // these refusals, only a CRC mismatch writes the line.
  EXPECT_FALSE(Read(BadCountFile(), text));
  EXPECT_FALSE(StoreWith(kTestKey).ReadSealedFile(PathOf("missing.dat"), text));
  EXPECT_FALSE(Read({1, 2}, text));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(SealedFile, ShortFilesHoldTheEmptyTextWhenTheirCrcIsZero) {
  // Four to eleven bytes hold no whole cipher block, and whatever precedes the CRC is ignored. A
  // zero CRC then matches the empty text, and the read succeeds.
  for (size_t size = 4; size < 12; ++size) {
    std::vector<uint8_t> bytes(size, 0xA5);
    std::fill(bytes.end() - 4, bytes.end(), 0);
    std::string text;
    EXPECT_TRUE(Read(bytes, text)) << size;
    EXPECT_EQ(text, "");
    // With the last CRC byte set to 1, the little-endian stored value is 1 << 24 = 16777216,
    // against a computed 0.
    bytes.back() = 1;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Read(bytes, text)) << size;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CRC error! 16777216 != 0\n");
  }
}

// One to seven bytes inserted before the CRC make no whole block and are dropped, so the text
// still reads back unchanged.
TEST_F(SealedFile, StrayBytesBeforeTheCrcAreIgnored) {
  const std::vector<uint8_t> good = GoodFile(kText);
  for (size_t stray = 1; stray < 8; ++stray) {
    std::vector<uint8_t> bytes = good;
    bytes.insert(bytes.end() - 4, stray, 0x5A);
    std::string text;
    EXPECT_TRUE(Read(bytes, text)) << stray;
    EXPECT_EQ(text, kText);
  }
}

// A 5-byte seal written over a 100-byte one leaves exactly 12 bytes, so none of the old tail
// remains. No other file is left in the folder.
TEST_F(SealedFile, WritingReplacesTheWholeFileAndLeavesNothingElse) {
  const std::string path = PathOf("table.dat");
  const TScoresTable store = StoreWith(kTestKey);
  store.WriteSealedFile(path, std::string(100, 'x'));
  store.WriteSealedFile(path, "short");
  EXPECT_EQ(ReadBytes(path).size(), 12u);
  std::string text;
  EXPECT_TRUE(store.ReadSealedFile(path, text));
  EXPECT_EQ(text, "short");
  EXPECT_EQ(Entries(), std::vector<std::string>{"table.dat"});
}

// Writing into a folder that does not exist, or to an empty path, creates nothing. The working
// directory is switched to the scratch folder so a stray file from the empty path would show in
// Entries.
TEST_F(SealedFile, UnwritablePlacesWriteNothing) {
  const TScoresTable store = StoreWith(kTestKey);
  store.WriteSealedFile(PathOf("no-such-folder/table.dat"), "lost");
  const std::string before = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  store.WriteSealedFile("", "lost");  // an empty path names no file, not one beside the cwd
  std::filesystem::current_path(before);
  EXPECT_TRUE(Entries().empty());
}

// A file size limit makes the write fail halfway, as a full disk would.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // Saves the current limit and ignores SIGXFSZ, so going past the limit fails the write instead
    // of killing the test process.
    getrlimit(RLIMIT_FSIZE, &saved);
    previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Restores the saved limit and then the previous SIGXFSZ handler when the scope ends.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
  }

 private:
  rlimit saved{};
  void (*previousHandler)(int) = nullptr;
};

// Under a 64-byte file size limit, a 100000-byte seal cannot be written. The earlier file stays
// byte for byte, and no partial or extra file is left.
TEST_F(SealedFile, AFailedWriteKeepsTheOldFile) {
  const std::string path = PathOf("table.dat");
  const TScoresTable store = StoreWith(kTestKey);
  store.WriteSealedFile(path, kText);
  const std::vector<uint8_t> before = ReadBytes(path);
  {
    const FileSizeLimit limit(64);
    store.WriteSealedFile(path, std::string(100000, 'y'));
  }
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_EQ(Entries(), std::vector<std::string>{"table.dat"});
}

}  // namespace
