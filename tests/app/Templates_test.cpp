/*
 * Checks start-up template loading. LoadTemplates fills the global alphabet, dialog, window,
 * button, ball and sound tables from the clp and wav folders beside the executable, and
 * FreeTemplates empties them again. The fixture resets the headless platform around every test.
 * ProgramFolderWithout copies the generated folders to a temporary program folder with one file
 * deleted, so the tests can see how the load fails. The sound tests load everything first and then
 * read what the headless platform records as played.
 */
#include "app/Templates.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/Globals.h"
#include "controls/Obutton.h"
#include "engine/EngineGlobals.h"
#include "engine/platform/headless/Headless.h"
#include "game/Aballstr.h"
#include "game/Atetrisball.h"
#include "game/Okillball.h"
#include "graphics/Clipfile.h"
#include "graphics/Oclip.h"
#include "support/ClipBuilder.h"

namespace fs = std::filesystem;

namespace {

// The generated clp/ and wav/ folders, beside the test program.
fs::path GeneratedFolder() {
  // ProgramFolderWithout moves this folder by changing the headless executable path.
  return fs::path(plat::ExecutableFolder());
}

class Templates : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set-up and tear-down both reset the headless platform, so no window, recorded sound or
    // executable path carries over from one test to the next.
    headless::Reset(1000);
    SoundOn = true;
  }
  void TearDown() override {
    // Freeing before the reset empties the tables even when a test's load threw part-way through.
    FreeTemplates();
    headless::Reset(1000);
  }

  // A copy of the generated folders without one file, as a program folder of its own.
  fs::path ProgramFolderWithout(const fs::path& missing) {
    // The process id in the name keeps concurrent test runs apart. The remove_all below clears
    // anything left by an earlier run with the same id.
    const fs::path folder =
        fs::temp_directory_path() / ("morvane-templates-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const char* sub : {"clp", "wav"}) {
      fs::copy(GeneratedFolder() / sub, folder / sub, fs::copy_options::recursive);
    }
    // If the file to drop is not in the generated set, this fails the test instead of letting it
    // pass silently.
    EXPECT_TRUE(fs::remove(folder / missing)) << missing;
    // Only the folder of this path matters: loading then reads from the copy.
    headless::SetExecutablePath((folder / "morvane").string());
    return folder;
  }
};

TEST_F(Templates, LoadFillsEveryTableWithStillPersistentTemplates) {
  // The count taken before loading lets the last check prove that FreeTemplates releases every
  // object the load created.
  const size_t liveBefore = OGraph::LiveCount();
  LoadTemplates();

  ASSERT_NE(AlphabetClips[0], nullptr);
  // The first alphabet has 38 frames: 10 digits, 26 letters, '-' and '?', the same frames that
  // BallLetterLine::LetterFrame picks from.
  EXPECT_EQ(AlphabetClips[0]->ChildCount, 38);
  EXPECT_EQ(AlphabetClips[1]->ChildCount, 10);
  for (ABallStr* clip : AlphabetClips) {
    EXPECT_TRUE(clip->Persistent);
    EXPECT_FALSE(clip->Visible);
    EXPECT_EQ(clip->FrameRate, 0);
  }
  for (OClip* clip : DialogFrameClips) {
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->Persistent);
    EXPECT_FALSE(clip->Visible);
  }
  // Only the first entry of each of these tables is checked, plus CommonClips[21] below.
  for (auto* table : {&GameWindowClips[0], &MainWindowClips[0], &CommonClips[0]}) {
    EXPECT_NE(*table, nullptr);
  }
  EXPECT_NE(CommonClips[21], nullptr);
  for (OButton* button : ButtonPrototypes) {
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->Persistent);
    EXPECT_FALSE(button->Focusable);
    EXPECT_EQ(button->FrameRate, 6);
    EXPECT_EQ(button->GetText(), "");
  }
  for (OButton* control : ControlPrototypes) {
    ASSERT_NE(control, nullptr);
    EXPECT_FALSE(control->Focusable);
  }
  // Seven balls, each with colour equal to its index and at least ten frames; the nine-frame test
  // below relies on that lower bound.
  for (int i = 0; i < 7; ++i) {
    ASSERT_NE(BallPrototypes[i], nullptr);
    EXPECT_EQ(BallPrototypes[i]->colour, i);
    EXPECT_GE(BallPrototypes[i]->ChildCount, 10);
    EXPECT_EQ(BallPrototypes[i]->FrameRate, 0);
  }
  for (int i = 0; i < 6; ++i) {
    ASSERT_NE(BurstBallPrototypes[i], nullptr);
    EXPECT_EQ(BurstBallPrototypes[i]->colour, i);
    EXPECT_TRUE(BurstBallPrototypes[i]->secondLevel);
  }
  for (const auto& sound : Sounds) EXPECT_FALSE(sound.empty());

  // Freeing sets the table pointers back to null and empties every sound buffer.
  FreeTemplates();
  EXPECT_EQ(AlphabetClips[0], nullptr);
  EXPECT_EQ(ButtonPrototypes[19], nullptr);
  EXPECT_TRUE(Sounds[9].empty());
  EXPECT_EQ(OGraph::LiveCount(), liveBefore) << "freeing leaves no template behind";
}

TEST_F(Templates, MissingButtonPrototypeStopsTheLoadWithItsFileName) {
  // The file is deleted under its on-disk spelling, yet the error reports the name as the loader
  // asks for it, with backslashes and capitals.
  ProgramFolderWithout(fs::path("clp") / "buttons" / "7.clp");
  try {
    LoadTemplates();
    FAIL() << "a missing prototype must not load";
  } catch (const LoadFileError& error) {
    EXPECT_EQ(error.FileName(), "clp\\Buttons\\7.clp");
  }
  // The load stops at the failing file. Button slots match file numbers, so slot 6 is filled and
  // slot 7 stays null.
  EXPECT_NE(ButtonPrototypes[6], nullptr);
  EXPECT_EQ(ButtonPrototypes[7], nullptr);
}

TEST_F(Templates, MissingSoundLeavesOnlyThatSoundSilent) {
  // A missing sound does not throw: only its own slot is empty, and playing that number records
  // nothing.
  ProgramFolderWithout(fs::path("wav") / "3.wav");
  LoadTemplates();
  EXPECT_TRUE(Sounds[3].empty());
  EXPECT_FALSE(Sounds[2].empty());
  EXPECT_FALSE(Sounds[4].empty());
  PlaySoundEffect(3);
  EXPECT_TRUE(headless::SoundsPlayed().empty());
}

TEST_F(Templates, BallClipThatCannotReachItsRestingFrameStopsTheLoad) {
  const fs::path folder = ProgramFolderWithout(fs::path("clp") / "balls" / "ball3.clp");
  testsupport::ClipBuilder clip;
  // Nine frames is one short of the ten that every ball prototype has.
  for (int i = 0; i < 9; ++i) {
    clip.AddFrame(static_cast<int16_t>(clip.AddBitmap(8, 8, 0x00FF0000)), 0, 0, 0);
  }
  // The temporary stream is flushed and closed at the end of the statement, before LoadTemplates
  // opens the file.
  std::ofstream(folder / "clp" / "balls" / "ball3.clp", std::ios::binary) << clip.Build();
  try {
    LoadTemplates();
    FAIL() << "a ball of nine frames never finishes appearing";
  } catch (const LoadFileError& error) {
    EXPECT_EQ(error.FileName(), "clp\\Balls\\ball3.clp");
  }
  EXPECT_NE(BallPrototypes[2], nullptr);
  EXPECT_EQ(BallPrototypes[3], nullptr);
}

class SoundEffects : public Templates {
 protected:
  // Templates are loaded only after the base set-up has reset the platform and turned sound on.
  void SetUp() override {
    Templates::SetUp();
    LoadTemplates();
  }
};

TEST_F(SoundEffects, PlaysTheWholeFileFromMemory) {
  PlaySoundEffect(5);
  const auto played = headless::SoundsPlayed();
  ASSERT_EQ(played.size(), 1u);
  // The recorded size equals the whole buffer and no file name is given, so the effect plays from
  // memory, not from disk.
  EXPECT_EQ(played[0].bytes, Sounds[5].size());
  EXPECT_TRUE(played[0].file.empty());
}

TEST_F(SoundEffects, NothingWhenSoundIsOffOrTheNumberIsUnknown) {
  SoundOn = false;
  // With sound off all ten numbers are silent. With sound on, 10 and -1 fall outside the table and
  // are silent too.
  for (int i = 0; i < 10; ++i) PlaySoundEffect(i);
  SoundOn = true;
  PlaySoundEffect(10);
  PlaySoundEffect(-1);
  EXPECT_TRUE(headless::SoundsPlayed().empty());
}

TEST_F(SoundEffects, SoundStillPlayingIsNotCutOffAndTheSecondIsLost) {
  PlaySoundEffect(6);
  PlaySoundEffect(9);
  // The second effect is dropped while the first is still playing; it does not replace it.
  ASSERT_EQ(headless::SoundsPlayed().size(), 1u);
  EXPECT_EQ(headless::SoundsPlayed()[0].bytes, Sounds[6].size());
  headless::Advance(10000);  // every generated sound has ended by now
  PlaySoundEffect(9);
  // Once the first sound has ended, the same number plays normally.
  EXPECT_EQ(headless::SoundsPlayed().size(), 2u);
}

}  // namespace
