/*
 * Tests the clip loader: `OClip::Load` reading a clip from a stream, `LoadFile` and
 * `PlaceFileName` finding a named file beside the program or in an installed layout, and
 * `LoadClipFile`/`LoadClip`, which throw `LoadFileError`. `ClipBuilder` writes the bytes; the
 * valid sample, and every damaged form made from it by one edit, also seed the fuzz corpus that
 * the last test checks. The fixture records `OGraph::LiveCount()` before each test and destroys
 * what the test made, so every test, including failed loads, must leave no object behind.
 */
#include "graphics/Clipfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/platform/Platform.h"
#include "engine/platform/headless/Headless.h"
#include "graphics/Obitmap.h"
#include "graphics/Oclip.h"
#include "support/ClipBuilder.h"
#include "support/GoldenImage.h"

namespace {

using testsupport::ClipBuilder;

// Colours are 0x00RRGGBB words, compared as they are against the loaded bitmaps' pixels.
constexpr uint32_t kRed = 0x00FF0000;
constexpr uint32_t kGreen = 0x0000FF00;
constexpr uint32_t kBlue = 0x000000FF;

// Two bitmaps (4 x 3 red, 2 x 2 green) around a resource of another type, and three frames.
ClipBuilder SampleBuilder() {
  // The first bitmap's last argument becomes its `KeyColour`. Each `AddFrame` takes a bitmap
  // number, x, y, z and then the frame's command words. The second frame's 1 picks the green
  // bitmap: bitmaps are counted apart from the type-7 resource between them, as the unused-bitmap
  // test shows.
  ClipBuilder b;
  b.SetFrameRate(15.0f);
  b.AddBitmap(4, 3, kRed, kBlue);
  b.AddOtherResource(7, std::string(40, 'x'));
  b.AddBitmap(2, 2, kGreen);
  b.AddFrame(0, 0, 0, 0);
  b.AddFrame(1, 10, 5, 1, {OClip::CmdGoto, 0});
  b.AddFrame(0, 2, 2, 0, {OClip::CmdStop});
  return b;
}

// `bytes` is a function, so each damaged form is built fresh whenever a test asks for it.
struct Damage {
  const char* name;
  std::function<std::string()> bytes;
};

std::string Sample() {
  return SampleBuilder().Build();
}

// Every damaged form the loader must refuse, each made from the sample by one change.
std::vector<Damage> DamagedForms() {
  // These offsets come from a builder identical to the one behind `Sample()`, so they point into
  // the same layout.
  const ClipBuilder b = SampleBuilder();
  const size_t frame0 = b.FrameOffset(0), frame1 = b.FrameOffset(1);
  const size_t bitmap0 = b.ResourceDataOffset(0);
  // Wraps a one-change edit into a maker that builds the sample again and applies the change, so
  // no form sees another's edit.
  auto edit = [](std::function<void(std::string&)> change) {
    return [change] {
      std::string s = Sample();
      change(s);
      return s;
    };
  };
  // The header holds 32-bit fields: the magic number at 0, the index size at 8, the entry count at
  // 24 and the frame count at 28. A frame record names its bitmap in a 16-bit field 24 bytes in. A
  // resource entry holds its offset, then its size 4 bytes later. A bitmap's data starts with its
  // width, then its height at +4, and its channel bit counts at bytes 12 to 14. The two
  // index-too-short forms end the index 8 and then 36 bytes into the second frame's record.
  return {
      {"wrong_magic", edit([](std::string& s) { ClipBuilder::PutI32(s, 0, 138); })},
      {"short_header", edit([](std::string& s) { s.resize(20); })},
      {"empty_file", [] { return std::string(); }},
      {"index_past_file", edit([](std::string& s) { ClipBuilder::PutI32(s, 8, 100000); })},
      {"negative_index_size", edit([](std::string& s) { ClipBuilder::PutI32(s, 8, -4); })},
      {"index_too_short_for_entries", edit([](std::string& s) { ClipBuilder::PutI32(s, 8, 20); })},
      {"index_too_short_for_frames",
       edit([=](std::string& s) { ClipBuilder::PutI32(s, 8, int32_t(frame1 - 32 + 8)); })},
      {"index_too_short_for_words",
       edit([=](std::string& s) { ClipBuilder::PutI32(s, 8, int32_t(frame1 - 32 + 36)); })},
      {"negative_entry_count", edit([](std::string& s) { ClipBuilder::PutI32(s, 24, -1); })},
      {"negative_frame_count", edit([](std::string& s) { ClipBuilder::PutI32(s, 28, -3); })},
      {"huge_frame_count", edit([](std::string& s) { ClipBuilder::PutI32(s, 28, 0x7FFFFFFF); })},
      {"frame_names_missing_bitmap",
       edit([=](std::string& s) { ClipBuilder::PutI16(s, frame0 + 24, 2); })},
      {"frame_names_skipped_resource",
       edit([=](std::string& s) { ClipBuilder::PutI16(s, frame1 + 24, 5); })},
      {"frame_names_negative_bitmap",
       edit([=](std::string& s) { ClipBuilder::PutI16(s, frame0 + 24, -1); })},
      {"resource_offset_negative",
       edit([=](std::string& s) { ClipBuilder::PutI32(s, b.EntryOffset(0), -16); })},
      {"resource_offset_past_file",
       edit([=](std::string& s) { ClipBuilder::PutI32(s, b.EntryOffset(2), 1 << 30); })},
      {"resource_size_negative",
       edit([=](std::string& s) { ClipBuilder::PutI32(s, b.EntryOffset(0) + 4, -1); })},
      {"bitmap_of_16_bytes",
       edit([=](std::string& s) { ClipBuilder::PutI32(s, b.EntryOffset(0) + 4, 16); })},
      {"pixels_past_file", edit([](std::string& s) { s.resize(s.size() - 3); })},
      {"pixels_claimed_huge",
       edit([=](std::string& s) { ClipBuilder::PutI32(s, bitmap0 + 4, 0x7FFFFFFF); })},
      {"pixels_wide_and_tall", edit([=](std::string& s) {
         // The width is the largest int32 and the height its negative, which stands for top-down
         // rows, so rows times width cannot fit.
         ClipBuilder::PutI32(s, bitmap0, 0x7FFFFFFF);
         ClipBuilder::PutI32(s, bitmap0 + 4, -0x7FFFFFFF);
       })},
      {"negative_width", edit([=](std::string& s) { ClipBuilder::PutI32(s, bitmap0, -4); })},
      {"channels_32_bits", edit([=](std::string& s) {
         // Sets the channel bit counts to 16, 8 and 8, 32 bits in all.
         s[bitmap0 + 12] = 16;
         s[bitmap0 + 13] = 8;
         s[bitmap0 + 14] = 8;
       })},
  };
}

// The seeds of the clip loader's fuzz corpus: valid clips and every damaged form.
std::vector<std::pair<std::string, std::string>> Seeds() {
  // Three clips that load and then all damaged forms; the names become the corpus file names.
  std::vector<std::pair<std::string, std::string>> seeds;
  seeds.emplace_back("sample", Sample());
  seeds.emplace_back("empty_clip", ClipBuilder().Build());
  ClipBuilder shared;
  // A top-down bitmap (height -2) with a key colour of 0, shown by three frames that each jump
  // with `CmdGotoAndStop`.
  shared.AddBitmap(
      3, -2, [](int x, int y) { return uint32_t(x * 40 + y * 100); }, 0);
  for (int i = 0; i < 3; ++i) shared.AddFrame(0, i, 0, 0, {OClip::CmdGotoAndStop, 2});
  seeds.emplace_back("shared_top_down", shared.Build());
  for (const Damage& d : DamagedForms()) seeds.emplace_back(d.name, d.bytes());
  return seeds;
}

// Each object a test creates goes into `made`. `TearDown` destroys those still live and then
// expects the live count to be back where `SetUp` found it.
class ClipFileTest : public ::testing::Test {
 protected:
  void SetUp() override { liveBefore = OGraph::LiveCount(); }
  void TearDown() override {
    for (OGraph* object : made) {
      if (OGraph::IsLive(object)) object->Destroy();
    }
    EXPECT_EQ(OGraph::LiveCount(), liveBefore);
  }

  // Loads from a fresh stream and expects `Load` to return `expected`; the clip is kept for
  // `TearDown` either way.
  OClip* Loaded(const std::string& bytes, bool expected = true) {
    auto* clip = new OClip;
    made.push_back(clip);
    std::istringstream in(bytes);
    EXPECT_EQ(clip->Load(in, -1), expected);
    return clip;
  }

  // Gives null when the child is not an `OBitmap`.
  static OBitmap* Frame(OClip* clip, int i) { return dynamic_cast<OBitmap*>(clip->Children[i]); }

  std::vector<OGraph*> made;
  size_t liveBefore = 0;
};

TEST_F(ClipFileTest, LoadsFramesInFileOrder) {
  OClip* clip = Loaded(Sample());
  ASSERT_EQ(clip->ChildCount, 3);
  EXPECT_EQ(clip->FrameRate, 15);
  OBitmap* first = Frame(clip, 0);
  OBitmap* second = Frame(clip, 1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->Size.W, 4);
  EXPECT_EQ(first->Size.H, 3);
  EXPECT_EQ(first->KeyColour, kBlue);
  EXPECT_EQ(first->GetPixel(0, 0), kRed);
  EXPECT_EQ(second->Size.W, 2);
  EXPECT_EQ(second->GetPixel(1, 1), kGreen);
  EXPECT_EQ(second->Offset.X, 10);
  EXPECT_EQ(second->Offset.Y, 5);
  EXPECT_EQ(second->Offset.Z, 1);
  EXPECT_EQ(second->Params, (std::vector<int32_t>{OClip::CmdGoto, 0}));
  EXPECT_EQ(clip->Children[2]->Params, (std::vector<int32_t>{OClip::CmdStop}));
  // Only the first frame starts visible.
  EXPECT_TRUE(first->Visible);
  EXPECT_FALSE(second->Visible);
  // The clip's size covers every frame: 10 + 2 = 12 wide, and 5 + 2 = 7 high from the second frame
  // at y 5, against 3 for the first frame.
  EXPECT_EQ(clip->Size.W, 12);  // covers the frame at 10 that is 2 wide
  EXPECT_EQ(clip->Size.H, 7);
}

// One bitmap shown by three frames: the first frame owns the pixels and the other two are clones
// sharing them.
TEST_F(ClipFileTest, FramesThatShareABitmapGetClones) {
  ClipBuilder b;
  b.AddBitmap(5, 5, kGreen);
  for (int i = 0; i < 3; ++i) b.AddFrame(0, i, 0, 0, {i});
  OClip* clip = Loaded(b.Build());
  ASSERT_EQ(clip->ChildCount, 3);
  OBitmap* first = Frame(clip, 0);
  EXPECT_EQ(first->Source, nullptr);
  // Two clones rely on the first frame's pixels.
  EXPECT_EQ(first->ShareCount, 2);
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(Frame(clip, i)->Source, first);
    EXPECT_EQ(Frame(clip, i)->Pixels, first->Pixels);
    EXPECT_EQ(Frame(clip, i)->Params, (std::vector<int32_t>{i}));
    EXPECT_EQ(Frame(clip, i)->Offset.X, i);
  }
}

// Bitmap 1 is the 6 x 1 green one; the red bitmap, which no frame names, must not stay live.
TEST_F(ClipFileTest, UnusedBitmapsAreDestroyedAndOtherResourcesSkipped) {
  ClipBuilder b;
  b.AddBitmap(4, 4, kRed);
  b.AddOtherResource(2, std::string(8, 'z'));
  b.AddBitmap(6, 1, kGreen);
  b.AddFrame(1, 0, 0, 0);
  OClip* clip = Loaded(b.Build());
  ASSERT_EQ(clip->ChildCount, 1);
  EXPECT_EQ(Frame(clip, 0)->Size.W, 6);
  EXPECT_EQ(OGraph::LiveCount(), liveBefore + 2);  // the clip and one frame
}

// An empty clip loads with no frames and leaves a size set earlier as it was.
TEST_F(ClipFileTest, EmptyClipLoadsAndKeepsItsSize) {
  auto* clip = new OClip;
  made.push_back(clip);
  clip->SetSize(5, 6, 0);
  std::istringstream in(ClipBuilder().Build());
  EXPECT_TRUE(clip->Load(in, -1));
  EXPECT_EQ(clip->ChildCount, 0);
  EXPECT_EQ(clip->Size.W, 5);
  EXPECT_EQ(clip->Size.H, 6);
}

TEST_F(ClipFileTest, FrameRateIsTruncatedAndNeverNegative) {
  const struct {
    float rate;
    int expected;
  } cases[] = {{12.9f, 12}, {-3.0f, 0}, {0.5f, 0}, {60.0f, 60}, {1e20f, 2147483647}};
  for (const auto& c : cases) {
    ClipBuilder b;
    b.SetFrameRate(c.rate);
    EXPECT_EQ(Loaded(b.Build())->FrameRate, c.expected) << c.rate;
  }
}

// The same picture, stored bottom-up (height 2) and top-down (height -2), must load as identical
// frames of height 2.
TEST_F(ClipFileTest, BothRowOrdersLoadTheSamePicture) {
  auto colour = [](int x, int y) { return uint32_t(y == 0 ? kRed : kGreen) + uint32_t(x); };
  OBitmap* frames[2];
  for (int32_t height : {2, -2}) {
    ClipBuilder b;
    b.AddBitmap(3, height, colour, 0);
    b.AddFrame(0, 0, 0, 0);
    OClip* clip = Loaded(b.Build());
    ASSERT_EQ(clip->ChildCount, 1);
    EXPECT_EQ(clip->Children[0]->Size.H, 2);
    frames[height > 0 ? 0 : 1] = Frame(clip, 0);
  }
  // GetPixel counts rows from the bottom of the picture in either order.
  for (int x = 0; x < 3; ++x) {
    EXPECT_EQ(frames[0]->GetPixel(x, 1), kRed + uint32_t(x));
    EXPECT_EQ(frames[1]->GetPixel(x, 1), kRed + uint32_t(x));
    EXPECT_EQ(frames[1]->GetPixel(x, 0), kGreen + uint32_t(x));
  }
}

TEST_F(ClipFileTest, SixteenBitBitmapsBecomeTwentyFourBits) {
  ClipBuilder b;
  // A 2 x 1 bitmap with 5-6-5 channels, whose two pixels the test expects as red and blue.
  b.AddRawBitmap(ClipBuilder::BitmapBytes(2, 1, 0, 5, 6, 5, std::string("\x00\xF8\x1F\x00", 4)));
  b.AddFrame(0, 0, 0, 0);
  OClip* clip = Loaded(b.Build());
  ASSERT_EQ(clip->ChildCount, 1);
  EXPECT_EQ(Frame(clip, 0)->BitsPerPixel(), 24);
  EXPECT_EQ(Frame(clip, 0)->GetPixel(0, 0), kRed);
  EXPECT_EQ(Frame(clip, 0)->GetPixel(1, 0), kBlue);
}

TEST_F(ClipFileTest, EveryDamagedFormFailsWithoutFramesOrLeaks) {
  for (const Damage& d : DamagedForms()) {
    SCOPED_TRACE(d.name);
    const size_t before = OGraph::LiveCount();
    // Each damaged form must fail and leave only the clip live, with no frame partly built.
    OClip* clip = Loaded(d.bytes(), false);
    EXPECT_EQ(clip->ChildCount, 0);
    EXPECT_TRUE(clip->Children.empty());
    EXPECT_EQ(OGraph::LiveCount(), before + 1);  // only the clip
  }
}

TEST_F(ClipFileTest, AFailedLoadDropsTheFramesOfAnEarlierOne) {
  OClip* clip = Loaded(Sample());
  ASSERT_EQ(clip->ChildCount, 3);
  std::string broken = Sample();
  // Cutting off the last byte leaves the pixel data short, so the second load fails and takes the
  // three earlier frames with it.
  broken.resize(broken.size() - 1);
  std::istringstream in(broken);
  EXPECT_FALSE(clip->Load(in, -1));
  EXPECT_EQ(clip->ChildCount, 0);
  EXPECT_EQ(OGraph::LiveCount(), liveBefore + 1);
}

TEST_F(ClipFileTest, ASharedClipIsNotReloaded) {
  OClip* model = Loaded(Sample());
  OClip* clone = model->Clone();
  ASSERT_NE(clone, nullptr);
  // Put first in `made`, so that `TearDown` destroys the clone before the model whose frames it
  // shares.
  made.insert(made.begin(), clone);
  std::istringstream in(ClipBuilder().Build());
  // The empty clip still loads "successfully", but a model that has a clone keeps its three
  // frames. The clone's second frame still shares the model's pixels.
  EXPECT_TRUE(model->Load(in, -1));
  EXPECT_EQ(model->ChildCount, 3);
  EXPECT_EQ(clone->ChildCount, 3);
  EXPECT_EQ(dynamic_cast<OBitmap*>(clone->Children[1])->Pixels, Frame(model, 1)->Pixels);
}

TEST_F(ClipFileTest, AClonedClipShowsTheFrameItsModelShows) {
  OClip* model = Loaded(Sample());
  model->SetFrame(2, true);
  OClip* clone = model->Clone();
  ASSERT_NE(clone, nullptr);
  made.insert(made.begin(), clone);
  ASSERT_EQ(clone->ChildCount, 3);
  // The clone copies the model's current frame 2 with no pending frame, and the same visibility of
  // each child.
  EXPECT_EQ(clone->CurrentFrame, 2);
  EXPECT_EQ(clone->NextFrame, -1);
  EXPECT_EQ(clone->FrameRate, 15);
  EXPECT_FALSE(clone->Children[0]->Visible);
  EXPECT_TRUE(clone->Children[2]->Visible);
  EXPECT_EQ(clone->Children[2]->Params, (std::vector<int32_t>{OClip::CmdStop}));
}

TEST_F(ClipFileTest, OffsetsCountFromTheStartOfTheStream) {
  // A clip inside a larger stream, read from its start, as a clip stored in another file.
  const std::string bytes = Sample();
  std::istringstream in(bytes + std::string(10, '\0'));
  auto* clip = new OClip;
  made.push_back(clip);
  // The size passed in is the clip's own size; the stream holds 10 more bytes after it.
  EXPECT_TRUE(clip->Load(in, static_cast<int>(bytes.size())));
  EXPECT_EQ(clip->ChildCount, 3);
}

// The clips lie beside a stand-in executable in a folder of the test's own: tests running at
// the same time never remove each other's files.
class ClipFileOnDiskTest : public ClipFileTest {
 protected:
  void SetUp() override {
    ClipFileTest::SetUp();
    // The folder name joins the process id and the test's name. `SetExecutablePath` then makes
    // this folder where names are looked up.
    program = std::filesystem::temp_directory_path() /
              ("morvane-clips-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    folder = (program / "scene_clip_test").string();
    std::filesystem::create_directories(folder);
    headless::SetExecutablePath((program / "morvane").string());
    ASSERT_TRUE(testsupport::WriteBytes(folder + "/good.clp", Sample()));
    ASSERT_TRUE(testsupport::WriteBytes(folder + "/bad.clp", "broken"));
  }
  void TearDown() override {
    // Clears the executable path before removing the folder, and only then runs the base check of
    // live objects.
    headless::SetExecutablePath("");
    std::filesystem::remove_all(program);
    ClipFileTest::TearDown();
  }
  std::filesystem::path program;
  std::string folder;
};

TEST_F(ClipFileOnDiskTest, NamesArePlacedBesideTheProgram) {
  // Backslashes, a leading backslash and a different letter case must all find the same file.
  for (const char* name :
       {"scene_clip_test\\good.clp", "\\scene_clip_test\\good.clp", "SCENE_CLIP_TEST\\Good.CLP"}) {
    auto* clip = new OClip;
    made.push_back(clip);
    EXPECT_TRUE(clip->LoadFile(name)) << name;
    EXPECT_EQ(clip->ChildCount, 3) << name;
  }
  EXPECT_EQ(PlaceFileName("scene_clip_test\\good.clp"),
            PlaceFileName("\\scene_clip_test\\good.clp"));
}

// An installed copy: the executable in <prefix>/bin (or games), its pictures under
// <prefix>/share; a copy with pictures beside it is portable and reads those.
TEST_F(ClipFileTest, AnInstalledProgramReadsItsPicturesFromTheSharedFolder) {
  // Uses the plain fixture and sets and clears the executable path itself, because each layout
  // needs its own prefix.
  const std::filesystem::path prefix =
      std::filesystem::temp_directory_path() / ("morvane-prefix-" + std::to_string(::getpid()));
  const struct {
    const char *bin, *pictures;
  } layouts[] = {
      {"bin", "share/morvane/clp"}, {"games", "share/games/morvane/clp"}, {"bin", "bin/clp"}};
  for (const auto& layout : layouts) {
    // Each layout starts from an empty prefix, so a file left by an earlier layout cannot satisfy
    // the next one.
    std::filesystem::remove_all(prefix);
    std::filesystem::create_directories(prefix / layout.bin);
    std::filesystem::create_directories(prefix / layout.pictures);
    ASSERT_TRUE(
        testsupport::WriteBytes((prefix / layout.pictures / "good.clp").string(), Sample()));
    headless::SetExecutablePath((prefix / layout.bin / "morvane").string());
    for (const char* name : {"clp\\good.clp", "CLP\\Good.clp"}) {
      auto* clip = new OClip;
      made.push_back(clip);
      EXPECT_TRUE(clip->LoadFile(name)) << layout.pictures << " " << name;
      EXPECT_EQ(clip->ChildCount, 3) << layout.pictures << " " << name;
    }
  }
  headless::SetExecutablePath("");
  std::filesystem::remove_all(prefix);
}

TEST_F(ClipFileOnDiskTest, AbsoluteAndEmptyNames) {
  // An empty name and a one-letter name resolve to nothing. Drive and network paths go to
  // `plat::ResolvePath` as they are.
  EXPECT_EQ(PlaceFileName(""), "");
  EXPECT_EQ(PlaceFileName("a"), "");
  EXPECT_EQ(PlaceFileName("C:\\games\\x.clp"), plat::ResolvePath("C:\\games\\x.clp"));
  EXPECT_EQ(PlaceFileName("\\\\server\\x.clp"), plat::ResolvePath("\\\\server\\x.clp"));
  auto* clip = new OClip;
  made.push_back(clip);
  EXPECT_FALSE(clip->LoadFile("x"));
  EXPECT_FALSE(clip->LoadFile("scene_clip_test\\missing.clp"));
}

TEST_F(ClipFileOnDiskTest, LoadClipFileThrowsWithTheGivenNameAndDestroysTheClip) {
  auto* clip = new OClip;
  try {
    LoadClipFile(clip, "scene_clip_test\\bad.clp");
    ADD_FAILURE() << "no LoadFileError";
  } catch (const LoadFileError& error) {
    // The error carries the name as the caller gave it, not the resolved path. The clip passed in
    // is destroyed by the failed load.
    EXPECT_EQ(error.FileName(), "scene_clip_test\\bad.clp");
  }
  EXPECT_FALSE(OGraph::IsLive(clip));
  EXPECT_THROW(LoadClip("scene_clip_test\\missing.clp"), LoadFileError);
}

TEST_F(ClipFileOnDiskTest, LoadClipStandsStillAndShows) {
  OClip* clip = LoadClip("scene_clip_test\\good.clp");
  made.push_back(clip);
  EXPECT_EQ(clip->ChildCount, 3);
  // The file says 15 frames a second, but `LoadClip` hands the clip back standing still and
  // visible.
  EXPECT_EQ(clip->FrameRate, 0);
  EXPECT_TRUE(clip->Visible);
}

// The fuzz corpus of the clip loader is these seeds; MORVANE_REBASELINE=1 writes them anew. The
// fuzzer starts from both sides of the loader's checks: every file in the corpus folder is either
// a clip it loads or a damaged one it refuses without leaving an object behind.
TEST(ClipFileCorpus, SeedCorpusMatchesTheSeeds) {
  // The corpus lives in the source tree, so rebaselining rewrites the checked-in files.
  const std::string dir = testsupport::SourcePath("fuzz/corpus/clipfile_fuzz");
  const char* rebaseline = std::getenv("MORVANE_REBASELINE");
  // Writing happens only when the variable is exactly "1".
  const bool write = rebaseline != nullptr && std::string(rebaseline) == "1";
  if (write) std::filesystem::create_directories(dir);
  std::map<std::string, std::string> seeds;
  for (const auto& [name, bytes] : Seeds()) {
    seeds[name + ".clp"] = bytes;
    if (write) {
      ASSERT_TRUE(testsupport::WriteBytes(dir + "/" + name + ".clp", bytes));
    }
  }
  const std::set<std::string> loadable = {"sample.clp", "empty_clip.clp", "shared_top_down.clp"};
  std::map<std::string, std::string> files;
  const size_t liveBefore = OGraph::LiveCount();
  // Every file in the folder is loaded, not only the seeds, so an extra file must also load or
  // fail as its name says.
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    std::ifstream file(entry.path(), std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    const std::string& bytes = files[name] = content.str();
    auto* clip = new OClip;
    std::istringstream in(bytes);
    // Loaded with its own size as the limit. Only the three valid seeds may load, and no object
    // may outlive the clip's destruction.
    EXPECT_EQ(clip->Load(in, static_cast<int>(bytes.size())), loadable.contains(name)) << name;
    if (OGraph::IsLive(clip)) clip->Destroy();
    EXPECT_EQ(OGraph::LiveCount(), liveBefore) << name;
  }
  // The names and bytes on disk must equal the seeds exactly: a missing, extra or changed file
  // fails.
  EXPECT_TRUE(files == seeds) << "stale corpus: rerun with MORVANE_REBASELINE=1";
}

}  // namespace
