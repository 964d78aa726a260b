/*
 * Checks WriteZoomWidth and ReadZoomWidth, which keep a width in a file sealed like the score
 * table, as its decimal digits followed by a tab. A missing, empty, tab-only, damaged or unsealed
 * file reads as 0.
 */
#include "data/Zoomfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataFolder.h"
#include "data/Tscorestable.h"

namespace {

class ZoomFile : public DataFolder {
 protected:
  std::string Path() const { return PathOf("zoom.dat"); }
};

TEST_F(ZoomFile, KeepsTheWidthSealed) {
  for (const int width : {512, 640, 800, 1200, 1600}) {
    WriteZoomWidth(width, Path());
    // Each write replaces the last, so reading returns the width just written.
    EXPECT_EQ(ReadZoomWidth(Path()), width);
  }
  std::string text;
  ASSERT_TRUE(TScoresTable().ReadSealedFile(Path(), text));
  // Only the last width remains, as its digits and a tab.
  EXPECT_EQ(text, "1600\t");
  EXPECT_EQ(Entries(), std::vector<std::string>{"zoom.dat"}) << "nothing else is left behind";
}

TEST_F(ZoomFile, MissingDamagedOrEmptyKeepsNothing) {
  EXPECT_EQ(ReadZoomWidth(Path()), 0);
  TScoresTable().WriteSealedFile(Path(), "");
  EXPECT_EQ(ReadZoomWidth(Path()), 0);
  // A tab with no digits before it gives no width.
  TScoresTable().WriteSealedFile(Path(), "\t");
  EXPECT_EQ(ReadZoomWidth(Path()), 0);
  WriteBytes(Path(), std::vector<uint8_t>(16, 1));
  testing::internal::CaptureStdout();
  EXPECT_EQ(ReadZoomWidth(Path()), 0);
  testing::internal::GetCapturedStdout();
  // A plain text file is no sealed file either.
  WriteBytes(Path(), {'1', '2', '0', '0', '\t'});
  testing::internal::CaptureStdout();
  EXPECT_EQ(ReadZoomWidth(Path()), 0);
  testing::internal::GetCapturedStdout();
}

}  // namespace
