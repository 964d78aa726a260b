/*
 * Tests the result window that opens over a finished game: where it puts the points, bonus and
 * total lines, which name it offers by default, and what each way of closing it does to the record
 * table and to the game. The fixture clears the shared OWndResult::LastPlayerName before and after
 * each test, because the default-name rule reads it and the OK path writes it. OpenOver gives the
 * game and the window the same score, bonus and skill. Several tests separate the frame passes,
 * where a click's command runs, from the later message drain, after which the table has been
 * written and the game restarted.
 */
#include "app/screens/Owndresult.h"

#include <gtest/gtest.h>

#include <string>

#include "ScreenPicture.h"
#include "TopTenFixture.h"
#include "app/screens/Openers.h"
#include "controls/Oedit.h"
#include "game/Aballstr.h"

namespace {

// First argument of Seed for every record the default-name cases put into the table.
constexpr int kColumn = 4;

class ResultWindow : public TopTenScreenTest {
 protected:
  void SetUp() override {
    TopTenScreenTest::SetUp();
    OWndResult::LastPlayerName.clear();
  }
  void TearDown() override {
    OWndResult::LastPlayerName.clear();
    TopTenScreenTest::TearDown();
  }

  // The game's fields are set before the window opens so both hold the same values; EXPECT_NE is
  // used because an ASSERT cannot return from a non-void helper, so a null window still reaches
  // the caller.
  OWndResult* OpenOver(StandInGame* game, int32_t score = 345, int32_t bonus = 45, int skill = 1) {
    game->score = score;
    game->bonus = bonus;
    game->skillLevel = skill;
    OWndResult* result = OpenResult(game, score, bonus, skill);
    EXPECT_NE(result, nullptr);
    return result;
  }

  // Clicks into the name field, empties it and types `name`.
  static void TypeName(OWndResult* result, const std::string& name) {
    OEdit* field = result->NameField;
    // A click inside the field, at half its height, gives it the focus that TypeChar needs.
    headless::Click(result->Handle, static_cast<int>(field->Position.X) + 30,
                    static_cast<int>(field->Position.Y + field->Size.H / 2));
    // The click must be handled before SetText, or the focus change could come after the field was
    // emptied.
    headless::DrainMessages();
    // Emptying with SetText removes whatever default name the window offered, so only `name` is
    // typed in.
    field->SetText("");
    for (char c : name) headless::TypeChar(c);
    headless::DrainMessages();
  }

  static std::string LineText(const BallLetterLine& line) { return line.text; }
};

TEST_F(ResultWindow, ShowsPointsBonusAndTotalAboveTheNameField) {
  StandInGame* game = OpenGame();
  OWndResult* result = OpenOver(game, 345, 45);
  EXPECT_EQ(result->LogicalWidth, 336);
  EXPECT_EQ(result->LogicalHeight, 510);
  struct Line {
    const BallLetterLine* line;
    const char* text;
    double y;
  };
  OEdit* field = result->NameField;
  ASSERT_NE(field, nullptr);
  // Points come from score minus bonus: 345 - 45 = 300. Each line needs one ball letter per
  // character, all on the line's Y, and each letter's bottom must stay above the name field's top
  // at 358.
  for (const Line& l : {Line{&result->PointsLine, "300", 115}, Line{&result->BonusLine, "45", 200},
                        Line{&result->TotalLine, "345", 280}}) {
    EXPECT_EQ(l.line->text, l.text);
    ASSERT_EQ(l.line->letters.size(), std::string(l.text).size());
    for (const ABallStr* letter : l.line->letters) {
      EXPECT_EQ(letter->Position.Y, l.y) << l.text;
      EXPECT_LE(letter->Position.Y + letter->Size.H, field->Position.Y) << l.text;
      EXPECT_EQ(letter->Position.Z, -2);
    }
  }
  // The field is centred in the 336-wide window, with the half of the free width cut to an int.
  EXPECT_EQ(field->Position.X, static_cast<int>((336 - field->Size.W) / 2));
  EXPECT_EQ(field->Position.Y, 358);
  EXPECT_TRUE(field->Focusable);
  // A plain OEdit from the same file is the reference: the name field's caption starts 15 pixels
  // further in and is 30 narrower, 15 off each end. It is made with new and freed by Destroy.
  auto* plain = new OEdit("", OWndResult::NameFieldFile, 0, 1, 1, true);
  EXPECT_EQ(field->Caption->Offset.X, plain->Caption->Offset.X + 15) << "text kept off the ends";
  EXPECT_EQ(field->Caption->Size.W, plain->Caption->Size.W - 30);
  plain->Destroy();
  // Tag 15 is the button the endings below treat as OK, and 11 the one treated as cancel.
  for (const auto& [tag, x, y] : {std::tuple{15, 60, 410}, std::tuple{11, 210, 410}}) {
    OButton* button = ButtonTagged(result, tag);
    ASSERT_NE(button, nullptr) << tag;
    EXPECT_EQ(button->Position.X, x);
    EXPECT_EQ(button->Position.Y, y);
  }
}

struct DefaultNameCase {
  const char* what;
  const char* lastPlayer;   // the name entered earlier in this run
  const char* bestInTable;  // best record of the category, or null for none
  int skill;
  const char* offered;
};

class DefaultNames : public ResultWindow, public ::testing::WithParamInterface<DefaultNameCase> {};

TEST_P(DefaultNames, OfferTheLastPlayerOrTheLevelName) {
  const DefaultNameCase c = GetParam();
  OWndResult::LastPlayerName = c.lastPlayer;
  // A 9999 record of another skill (1 when the case plays skill 0, else 0) must never be offered,
  // however high it is.
  Seed(kColumn, c.skill == 0 ? 1 : 0, 9999, "Other category");
  if (c.bestInTable != nullptr) Seed(kColumn, c.skill, 500, c.bestInTable);
  StandInGame* game = OpenGame();
  OWndResult* result = OpenOver(game, 100, 0, c.skill);
  EXPECT_EQ(result->NameField->Text(), c.offered);
}

// Worked cases: with nothing known, skill 1 offers "Expert"; a best record "Novice" is itself a
// level name, so skill 2 offers "Master" instead; a last player "Expert" is skipped the same way
// and skill 0 gives "Novice"; a last player "Bo" wins over the table's "Anna".
INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultNames,
    ::testing::Values(DefaultNameCase{"nothing known", "", nullptr, 1, "Expert"},
                      DefaultNameCase{"best of the category", "", "Anna", 2, "Anna"},
                      DefaultNameCase{"a player named Novice", "", "Novice", 2, "Master"},
                      DefaultNameCase{"a level name entered", "Expert", "Anna", 0, "Novice"},
                      DefaultNameCase{"the last player of the run first", "Bo", "Anna", 1, "Bo"}),
    [](const auto& info) {
      // Spaces become underscores because gtest takes only letters, digits and underscores in
      // parameter names.
      std::string name = info.param.what;
      for (char& ch : name) {
        if (ch == ' ') ch = '_';
      }
      return name;
    });

TEST_F(ResultWindow, OkStoresTheResultDatedTodayAndStartsANewGame) {
  StandInGame* game = OpenGame();
  OWndResult* result = OpenOver(game, 345, 45, 1);
  const std::string longName = "Bartholomew Longname";  // more than 13 characters, kept whole
  TypeName(result, longName);
  ClickControl(result, ButtonTagged(result, 15));

  // The stored line is tab-separated, ends with the total 345 rather than the 300 points, and
  // keeps the whole 20-character name.
  EXPECT_EQ(TableLines(), std::vector<std::string>{"2026-7-5\t" + longName + "\t42\t345"});
  EXPECT_EQ(OWndResult::LastPlayerName, longName);
  // Exactly one restart, with the pause lifted, is the sign that OK also started the next game.
  EXPECT_EQ(game->Restarts, 1);
  EXPECT_FALSE(game->PauseMode);
  EXPECT_FALSE(IsOpen(result));
}

TEST_F(ResultWindow, APastedTabIsStoredAsASpace) {
  StandInGame* game = OpenGame();
  OWndResult* result = OpenOver(game, 120, 0, 0);
  TypeName(result, "");
  plat::SetClipboardText("Ann\tBo\r\nCy");
  // Shift+Insert pastes the clipboard into the focused name field.
  headless::SetKeyDown(plat::VK_SHIFT, true);
  headless::PressKey(plat::VK_INSERT);
  headless::DrainMessages();
  headless::SetKeyDown(plat::VK_SHIFT, false);
  ASSERT_EQ(result->NameField->Text(), "Ann\tBo\r\nCy") << "the field takes the text as it is";
  ClickControl(result, ButtonTagged(result, 15));
  // Each of tab, carriage return and line feed is stored as one space, so "\r\n" becomes two
  // spaces: "Ann Bo  Cy".
  EXPECT_EQ(TableLines(), std::vector<std::string>{"2026-7-5\tAnn Bo  Cy\t41\t120"});
}

struct Ending {
  const char* what;
  int32_t tag;  // 0: the window manager's close
  bool stores;
};

class ResultEndings : public ResultWindow, public ::testing::WithParamInterface<Ending> {};

TEST_P(ResultEndings, EveryEndingRestartsOnceAndStoresAtMostOneRecord) {
  const Ending e = GetParam();
  StandInGame* game = OpenGame();
  OWndResult* result = OpenOver(game, 345, 45, 1);
  if (e.tag == 0) {
    // The close request is only handled during the frame passes, so Run(100) gives it time before
    // the checks.
    headless::RequestClose(result->Handle);
    Run(100);
  } else {
    // A second click while the first is on its way must not store again.
    OButton* button = ButtonTagged(result, e.tag);
    ClickControl(result, button);
    // The second click is sent only while the window is still open, to check that a queued repeat
    // cannot store a second record.
    if (IsOpen(result)) ClickControl(result, button);
  }
  EXPECT_EQ(TableLines().size(), e.stores ? 1u : 0u);
  EXPECT_EQ(game->Restarts, 1);
  EXPECT_FALSE(game->PauseMode);
  // The game window must be enabled again, whichever way the result window ended.
  EXPECT_TRUE(plat::IsWindowEnabled(game->Handle));
  EXPECT_FALSE(IsOpen(result));
}

INSTANTIATE_TEST_SUITE_P(Answers, ResultEndings,
                         ::testing::Values(Ending{"ok", 15, true}, Ending{"cancel", 11, false},
                                           Ending{"closed", 0, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ResultWindow, TheResultIsWrittenOnlyWhenTheWakeUpIsHandled) {
  StandInGame* game = OpenGame();
  OWndResult* result = OpenOver(game, 345, 45, 1);
  OButton* ok = ButtonTagged(result, 15);
  headless::Click(result->Handle, static_cast<int>(ok->Position.X) + 10,
                  static_cast<int>(ok->Position.Y) + 10);
  headless::DrainMessages();
  // Frame passes only: the command runs there, and must leave the file to the UI thread.
  headless::Advance(100);
  // After frame passes alone, neither the table file nor a restart exists yet.
  EXPECT_FALSE(std::filesystem::exists(Table()));
  EXPECT_EQ(game->Restarts, 0);
  // Handling the wake-up on the UI thread writes the one record and restarts the game.
  headless::DrainMessages();
  EXPECT_EQ(TableLines().size(), 1u);
  EXPECT_EQ(game->Restarts, 1);
}

TEST_F(ResultWindow, AnUnreadableTableIsKeptAsBadBeforeTheResultReplacesIt) {
  {
    std::ofstream out(Table(), std::ios::binary);
    out << "not a sealed table, but somebody's records";
  }
  const std::vector<char> original = Bytes(Table());
  StandInGame* game = OpenGame();
  OWndResult* result = OpenOver(game, 345, 45, 1);
  // Whatever the save prints to standard output is captured and dropped.
  testing::internal::CaptureStdout();
  ClickControl(result, ButtonTagged(result, 15));
  testing::internal::GetCapturedStdout();
  // The unreadable file survives byte for byte as the bad table, and a new table holds only the
  // one new record.
  EXPECT_EQ(Bytes(BadTable()), original);
  EXPECT_EQ(TableLines().size(), 1u);
}

TEST_F(ResultWindow, AFailedWriteStillFinishesTheWindow) {
  // A folder where the table file should be makes the write fail; the window must still close and
  // restart the game.
  std::filesystem::create_directory(Table());
  StandInGame* game = OpenGame();
  OWndResult* result = OpenOver(game, 345, 45, 1);
  ClickControl(result, ButtonTagged(result, 15));
  EXPECT_FALSE(IsOpen(result));
  EXPECT_EQ(game->Restarts, 1);
}

TEST_F(ResultWindow, Picture) {
  // A last player name is set so the picture shows a known name in the field; Run(100) lets the
  // window draw before the comparison.
  OWndResult::LastPlayerName = "Anna";
  OWndResult* result = OpenOver(OpenGame(), 345, 45, 1);
  Run(100);
  ExpectScreenMatchesGolden(result, "result");
}

}  // namespace
