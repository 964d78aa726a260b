// The program's icon as the desktop and headless backends find it: sized PNG pictures in the
// icon theme beside the executable, or in <prefix>/share/icons for an installed copy.
#include "engine/platform/common/ProgramIcon.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "HeadlessFixture.h"
#include "engine/platform/common/Layout.h"
#include "engine/platform/common/Png.h"

namespace {

namespace fs = std::filesystem;
using plat::common::IconImage;

// Each test gets its own folder under the system temp directory, named with the process id. It is
// emptied before use and removed afterwards, so a leftover folder cannot leak pictures into a
// test.
class ProgramIconTest : public platformtest::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    root = fs::temp_directory_path() / ("morvane-icon-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
  }
  // Teardown runs in the reverse order of SetUp: the folder goes before the fixture's own
  // teardown.
  void TearDown() override {
    fs::remove_all(root);
    HeadlessTest::TearDown();
  }
  // A size x size picture, grey `level` all over, as an RGB PNG (read back fully opaque).
  static void WriteSquare(const fs::path& path, int size, uint8_t level) {
    // Creating the parent folders lets a test write straight into a nested theme path.
    fs::create_directories(path.parent_path());
    plat::FrameBuffer square;
    square.Create(size, size);
    std::fill(square.bits.begin(), square.bits.end(), level);
    // A failed ASSERT here returns only from this helper, and the test goes on.
    ASSERT_TRUE(plat::common::WritePng(square, path.string()));
  }
  fs::path root;
};

TEST_F(ProgramIconTest, OnlyAReadablePictureOfTheAskedSizeIsAnIcon) {
  WriteSquare(root / "32.png", 32, 0x40);
  WriteSquare(root / "wide.png", 32, 0x40);
  std::ofstream(root / "damaged.png") << "not a picture";
  const struct {
    const char* file;
    int size;
    bool read;
  } cases[] = {
      {"32.png", 32, true},       {"32.png", 16, false}, {"missing.png", 32, false},
      {"damaged.png", 32, false}, {"32.png", 0, false},
  };
  for (const auto& c : cases) {
    // The icon is pre-filled with marker values, so a failed read can be seen to have left it
    // untouched.
    IconImage icon{7, {1, 2, 3}};
    // A read succeeds only for an existing, decodable PNG whose size equals the requested one. A
    // request for size 0 fails even against a real 32-pixel picture.
    EXPECT_EQ(plat::common::ReadIconPng((root / c.file).string(), c.size, icon), c.read)
        << c.file << " " << c.size;
    if (c.read) {
      ASSERT_EQ(icon.size, 32);
      ASSERT_EQ(icon.rgba.size(), 32u * 32u * 4u);
      EXPECT_EQ(icon.rgba[0], 0x40);
      EXPECT_EQ(icon.rgba[3], 0xFF) << "an opaque picture stays opaque";
    } else {
      EXPECT_EQ(icon, (IconImage{7, {1, 2, 3}})) << "a failed read leaves the icon alone";
    }
  }
}

TEST_F(ProgramIconTest, AnInstalledProgramTakesItsIconFromTheSharedTheme) {
  fs::create_directories(root / "bin");
  fs::create_directories(root / "share/morvane/clp");
  WriteSquare(root / "share/icons/hicolor/32x32/apps/morvane.png", 32, 0x80);
  WriteSquare(root / "share/icons/hicolor/16x16/apps/morvane.png", 16, 0x20);
  // With no pictures beside bin/, the icons come from <prefix>/share/icons/hicolor/<n>x<n>/apps,
  // where the prefix is the folder above bin. They are returned 32 first, then 16.
  const std::vector<IconImage> icons = plat::common::ReadProgramIcons((root / "bin/").string());
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_EQ(icons[0].size, 32);
  EXPECT_EQ(icons[0].rgba[0], 0x80);
  EXPECT_EQ(icons[1].size, 16);
  EXPECT_EQ(icons[1].rgba[0], 0x20);

  // The same program as a portable copy: pictures and icons beside the executable win.
  fs::create_directories(root / "bin/clp");
  // With bin/clp and a theme in bin/icons present, only that theme is read. Its one 32-pixel
  // picture is returned, and share's 16-pixel picture is not mixed in.
  WriteSquare(root / "bin/icons/hicolor/32x32/apps/morvane.png", 32, 0x10);
  const std::vector<IconImage> portable = plat::common::ReadProgramIcons((root / "bin/").string());
  ASSERT_EQ(portable.size(), 1u) << "a size that is missing is left out";
  EXPECT_EQ(portable[0].rgba[0], 0x10);
}

TEST_F(ProgramIconTest, TheHeadlessWindowKeepsTheIconItWasGiven) {
  const plat::HWND window = Make();
  // SetProgramIcon looks in the folder of the executable path, here root/. It fails while that
  // folder has no theme and leaves the window without icons.
  headless::SetExecutablePath((root / "morvane").string());  // no icons there
  EXPECT_FALSE(plat::SetProgramIcon(window));
  EXPECT_TRUE(headless::IconOf(window).empty());

  WriteSquare(root / "icons/hicolor/32x32/apps/morvane.png", 32, 0x55);
  WriteSquare(root / "icons/hicolor/16x16/apps/morvane.png", 16, 0x66);
  EXPECT_TRUE(plat::SetProgramIcon(window));
  const std::vector<IconImage> icons = headless::IconOf(window);
  ASSERT_EQ(icons.size(), 2u);
  // The window keeps exactly what ReadProgramIcons finds in the same folder, and a null window is
  // refused.
  EXPECT_EQ(icons, plat::common::ReadProgramIcons((root / "").string()));
  EXPECT_FALSE(plat::SetProgramIcon(nullptr));
}

}  // namespace
