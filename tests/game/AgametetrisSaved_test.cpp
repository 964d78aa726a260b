// A game left in the middle and taken up again in a new window of its type, and the game keys
// kept in their file: through the game window, with the executable in a fresh folder and the
// program started from another one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "data/Keybindings.h"
#include "data/Savedgame.h"
#include "data/Tscorestable.h"
#include "game/GameWindowFixture.h"

namespace {

using Colours = std::array<int, 3>;

class SavedGameTest : public GameWindowTest {
 protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::temp_directory_path() /
             ("morvane-saved-" + std::to_string(::getpid()) + "-" + info->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "bin");
    std::filesystem::create_directories(folder / "elsewhere");
    headless::SetExecutablePath((folder / "bin" / "morvane").string());
    startFolder = std::filesystem::current_path();
    std::filesystem::current_path(folder / "elsewhere");
  }
  void TearDown() override {
    GameWindowTest::TearDown();
    std::filesystem::current_path(startFolder);
    std::filesystem::remove_all(folder);
  }

  // Opens a game window of `type` as the start-up loop does (a saved game is taken up here).
  AGameTetris* OpenType(int type) {
    AGameTetris::OpenFailure failure = AGameTetris::OpenFailure::None;
    g = AGameTetris::OpenGame(type, failure);
    EXPECT_NE(g, nullptr);
    plat::SetActiveWindow(g->Handle);
    headless::DrainMessages();
    return g;
  }
  // Closes the game window and opens a new one of `type`, as the next start of that type does.
  AGameTetris* Reopen(int type) {
    testsupport::CloseAllWindows();
    ScreenToClose = nullptr;
    // The engine starts afresh, as a new run of the program from the same place.
    headless::SetScreenSize(1600, 1200);
    headless::SetExecutablePath((folder / "bin" / "morvane").string());
    return OpenType(type);
  }

  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) {
      const int32_t rate = std::max(g->FrameRate, 1);
      headless::SetTime(plat::TimeMs() + static_cast<uint32_t>((1000 + rate - 1) / rate));
      headless::RunFramePass();
      headless::DrainMessages();
    }
  }
  bool StepUntil(const std::function<bool()>& done, int limit = 3000) {
    for (int i = 0; i < limit && !done(); ++i) Step();
    return done();
  }
  bool FigureWaits() const {
    return !g->figure->balls.empty() && !g->figure->AnyAppearing() && g->newBallCells.empty();
  }

  // Clears the board and puts a ball of `colour` at rest in each cell given.
  void Board(const std::vector<std::pair<int, int>>& balls) {
    for (int i = 0; i < AGameTetris::CellCount; ++i) g->RemoveBall(i);
    for (auto [cell, colour] : balls) {
      ATetrisBall* ball = g->NewBall(g->SlotOfColour(colour));
      ASSERT_TRUE(g->SettleBall(ball, cell));
    }
  }

  // Replaces the figures with ones of the colours given (prototype numbers, -1 for none).
  void SetFigures(const Colours& flying, const Colours& preview) {
    g->figure->ClearBalls();
    g->previewFigure->ClearBalls();
    ASSERT_TRUE(g->figure->Start(g, 0, 0, false, flying[0], flying[1], flying[2]));
    const AGameTetris::Point place = AGameTetris::PreviewPlace(g->gameType);
    g->previewFigure->Start(g, place.x, place.y, true, preview[0], preview[1], preview[2]);
  }

  // The colours in play become `slots` (prototype numbers, slot 0 first).
  void SetColours(const std::vector<int>& slots) {
    g->coloursInPlay = static_cast<int>(slots.size());
    for (std::size_t s = 0; s < slots.size(); ++s) g->colourSlots[s] = BallPrototypes[slots[s]];
  }

  // Ball colour by cell, -1 for an empty cell.
  std::array<int, AGameTetris::CellCount> BoardColours() const {
    std::array<int, AGameTetris::CellCount> colours{};
    for (int i = 0; i < AGameTetris::CellCount; ++i) {
      colours[i] = g->cells[i] != nullptr ? g->cells[i]->colour : -1;
    }
    return colours;
  }

  static Colours FigureColours(const ATetrisFigure& figure) {
    Colours c{};
    figure.GetColours(c[0], c[1], c[2]);
    return c;
  }

  std::string SaveFile(int gameCode) const {
    return (folder / "bin" / ("save" + std::to_string(gameCode) + ".dat")).string();
  }
  void WriteSaveText(int gameCode, const std::string& text) const {
    TScoresTable().WriteSealedFile(SaveFile(gameCode), text);
  }
  bool NothingWhereStarted() const { return std::filesystem::is_empty(folder / "elsewhere"); }

  AGameTetris* g = nullptr;
  std::filesystem::path folder;
  std::filesystem::path startFolder;
};

// ---- Round trips -------------------------------------------------------------------------

struct RoundTrip {
  const char* name;
  int type;
  std::vector<int> slots;  // prototype per colour slot
  int skill;
  Colours flying;
  Colours preview;
};

class SavedGameRoundTrip : public SavedGameTest, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(SavedGameRoundTrip, ANewWindowOfTheTypeGoesOnWhereTheGameWasLeft) {
  const RoundTrip c = GetParam();
  SaveGameOn = true;
  OpenType(c.type);
  ASSERT_TRUE(StepUntil([&] { return FigureWaits(); }));
  SetColours(c.slots);
  // Every colour in play somewhere, in rows 5 to 9, one cell left empty between them.
  std::vector<std::pair<int, int>> balls;
  for (std::size_t k = 0; k < 2 * c.slots.size(); ++k) {
    balls.push_back({50 + static_cast<int>(2 * k), c.slots[k % c.slots.size()]});
  }
  Board(balls);
  SetFigures(c.flying, c.preview);
  g->score = 123456;
  g->bonus = 6000;
  g->skillLevel = c.skill;
  g->speedSetting = 3;
  g->missCountdown = 0;
  const auto board = BoardColours();
  const Colours flying = FigureColours(*g->figure);
  const Colours preview = FigureColours(*g->previewFigure);
  g->SaveGame();
  ASSERT_TRUE(std::filesystem::exists(SaveFile(c.type + 4)));
  EXPECT_TRUE(NothingWhereStarted());

  chainCounter = 7;
  Reopen(c.type);
  EXPECT_EQ(g->score, 123456);
  EXPECT_EQ(g->bonus, 6000);
  EXPECT_EQ(g->skillLevel, c.skill);
  EXPECT_EQ(g->speedSetting, 3);
  EXPECT_EQ(g->missCountdown, 0);
  ASSERT_EQ(g->coloursInPlay, static_cast<int>(c.slots.size()));
  for (std::size_t s = 0; s < c.slots.size(); ++s) {
    EXPECT_EQ(g->colourSlots[s], BallPrototypes[c.slots[s]]) << "slot " << s;
  }
  EXPECT_EQ(BoardColours(), board);
  for (const int cell : {50, 52}) {
    const ATetrisBall* ball = g->cells[cell];
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->motion, ATetrisBall::Idle);
    EXPECT_EQ(ball->Position.X, g->CellOrigin(cell).x);
    EXPECT_EQ(ball->Position.Y, g->CellOrigin(cell).y);
  }
  EXPECT_EQ(FigureColours(*g->figure), flying);
  EXPECT_EQ(FigureColours(*g->previewFigure), preview);
  EXPECT_FALSE(g->initialFill);
  EXPECT_EQ(chainCounter, 1);
  EXPECT_FALSE(g->countdownBall->Visible);
  EXPECT_TRUE(g->newBallCells.empty());
  // Master sends the figure up at once; the lower levels let it wait.
  EXPECT_EQ(g->figure->launchPending || g->figure->flying, c.skill == AGameTetris::Master);
}

INSTANTIATE_TEST_SUITE_P(
    EachType, SavedGameRoundTrip,
    ::testing::Values(
        RoundTrip{"ColumnSix", AGameTetris::Column, {0, 1, 2, 3, 4, 5}, 0, {0, 1, 2}, {3, 4, 5}},
        RoundTrip{"ColumnFive", AGameTetris::Column, {4, 2, 0, 5, 1}, 2, {1, 1, 5}, {4, 0, 2}},
        RoundTrip{"ColumnOne", AGameTetris::Column, {3}, 1, {3, 3, 3}, {3, 3, 3}},
        RoundTrip{"DeuceSix", AGameTetris::Deuce, {5, 4, 3, 2, 1, 0}, 2, {2, 3, -1}, {0, 5, -1}},
        RoundTrip{"DeuceFive", AGameTetris::Deuce, {0, 1, 2, 3, 5}, 1, {5, 0, -1}, {1, 3, -1}},
        RoundTrip{"DeuceOne", AGameTetris::Deuce, {2}, 0, {2, 2, -1}, {2, 2, -1}},
        RoundTrip{"TriadSix", AGameTetris::Triad, {0, 1, 2, 3, 4, 5}, 0, {5, 0, 3}, {1, 2, 4}},
        RoundTrip{"TriadFive", AGameTetris::Triad, {1, 2, 3, 4, 5}, 2, {2, 4, 1}, {5, 5, 3}},
        RoundTrip{"TriadOne", AGameTetris::Triad, {0}, 1, {0, 0, 0}, {0, 0, 0}}),
    [](const ::testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

// ---- Damaged and edited files ------------------------------------------------------------

// A Master game at speed 4 with 777 points and one ball of each colour in row 10.
std::vector<std::string> GoodFields() {
  SavedGame record;
  record.speedSetting = 4;
  record.skillLevel = 2;
  record.score = 777;
  for (int s = 0; s < 6; ++s) record.cells[100 + s] = s;
  record.figure = SavedGame::FigureColours{0, 1, 2};
  record.preview = SavedGame::FigureColours{3, 4, 5};
  std::vector<std::string> fields;
  std::string field;
  for (const char ch : SavedGameText(record)) {
    if (ch == '\t') {
      fields.push_back(field);
      field.clear();
    } else {
      field += ch;
    }
  }
  return fields;
}

constexpr int kScore = 2, kBonus = 3, kColours = 4, kFirstSlot = 6, kFirstCell = 12;

struct Damage {
  const char* name;
  void (*edit)(std::vector<std::string>&);
  bool loads;
  int speed, skill, score, bonus;  // after a load
};

class SavedGameDamage : public SavedGameTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(SavedGameDamage, IsBoundedOrAbandonedWholeWithNothingLeftInTheGame) {
  const Damage c = GetParam();
  std::vector<std::string> fields = GoodFields();
  c.edit(fields);
  std::string text;
  for (const std::string& f : fields) text += f + '\t';
  WriteSaveText(4, text);
  SaveGameOn = true;
  OpenType(AGameTetris::Column);
  if (c.loads) {
    EXPECT_EQ(g->speedSetting, c.speed);
    EXPECT_EQ(g->skillLevel, c.skill);
    EXPECT_EQ(g->score, c.score);
    EXPECT_EQ(g->bonus, c.bonus);
    EXPECT_EQ(static_cast<int>(g->BoardBalls().size()), 6);
    EXPECT_FALSE(g->initialFill);
    return;
  }
  // A new game, as if there had been no file: the window's own settings, no ball yet.
  EXPECT_EQ(g->speedSetting, 1);
  EXPECT_EQ(g->skillLevel, AGameTetris::Novice);
  EXPECT_EQ(g->score, 0);
  EXPECT_EQ(g->bonus, 0);
  EXPECT_EQ(g->coloursInPlay, 6);
  EXPECT_TRUE(g->BoardBalls().empty());
  EXPECT_TRUE(g->initialFill);
  EXPECT_EQ(g->newBallCells.size(), 40u);
  for (int s = 0; s < 6; ++s) EXPECT_EQ(g->colourSlots[s], BallPrototypes[s]);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SavedGameDamage,
    ::testing::Values(
        Damage{"Untouched", [](std::vector<std::string>&) {}, true, 4, 2, 777, 0},
        Damage{"Speed7", [](std::vector<std::string>& f) { f[0] = "7"; }, true, 1, 2, 777, 0},
        Damage{"Skill3", [](std::vector<std::string>& f) { f[1] = "3"; }, true, 4, 0, 777, 0},
        Damage{"HugeScore", [](std::vector<std::string>& f) { f[kScore] = "1500000000"; }, true, 4,
               2, 999'999'999, 0},
        Damage{"BonusAboveScore", [](std::vector<std::string>& f) { f[kBonus] = "5000"; }, true, 4,
               2, 777, 777},
        Damage{"ZeroColours", [](std::vector<std::string>& f) { f[kColours] = "0"; }, false, 0, 0,
               0, 0},
        Damage{"RepeatedSlot", [](std::vector<std::string>& f) { f[kFirstSlot + 1] = "0"; }, false,
               0, 0, 0, 0},
        Damage{"CellOutOfRange", [](std::vector<std::string>& f) { f[kFirstCell + 100] = "6"; },
               false, 0, 0, 0, 0},
        Damage{"CutAfter100Cells", [](std::vector<std::string>& f) { f.resize(kFirstCell + 100); },
               false, 0, 0, 0, 0},
        Damage{"EmptyCell", [](std::vector<std::string>& f) { f[kFirstCell + 7].clear(); }, false,
               0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST_F(SavedGameTest, NothingIsReadOrWrittenWithSavingOff) {
  WriteSaveText(4, [] {
    std::string text;
    for (const std::string& f : GoodFields()) text += f + '\t';
    return text;
  }());
  OpenType(AGameTetris::Column);
  EXPECT_EQ(g->score, 0);
  EXPECT_TRUE(g->initialFill);
}

TEST_F(SavedGameTest, AnEmptySavedBoardStartsANewGame) {
  SavedGame record;
  record.figure = SavedGame::FigureColours{0, 1, 2};
  record.preview = SavedGame::FigureColours{3, 4, 5};
  record.score = 500;
  WriteSaveText(4, SavedGameText(record));
  SaveGameOn = true;
  OpenType(AGameTetris::Column);
  EXPECT_EQ(g->score, 0);
  EXPECT_TRUE(g->initialFill);
  EXPECT_TRUE(g->figure->balls.empty());
}

// A game left between two figures is saved with its next figure, the preview's, so that the file
// always holds a figure in play; the window goes on with that figure too.
TEST_F(SavedGameTest, AGameLeftBetweenFiguresIsSavedWithThePreviewAsItsFigure) {
  SaveGameOn = true;
  OpenType(AGameTetris::Column);
  ASSERT_TRUE(StepUntil([&] { return FigureWaits(); }));
  Board({{100, 0}, {101, 1}});
  SetFigures({0, 1, 2}, {3, 4, 5});
  g->figure->ClearBalls();
  g->SaveGame();
  const std::optional<SavedGame> saved = ReadSavedGame(4);
  ASSERT_TRUE(saved.has_value());
  ASSERT_TRUE(saved->figure.has_value());
  EXPECT_EQ(*saved->figure, (SavedGame::FigureColours{3, 4, 5}));
  ASSERT_TRUE(saved->preview.has_value()) << "a new preview was drawn";
  EXPECT_EQ(FigureColours(*g->figure), (Colours{3, 4, 5}));

  Reopen(AGameTetris::Column);
  EXPECT_EQ(FigureColours(*g->figure), (Colours{3, 4, 5}));
  EXPECT_EQ(static_cast<int>(g->BoardBalls().size()), 2);
}

// When the figure that saving draws has no room, the game ends there: the file holds no game to
// go on with, and the next start is a new game.
TEST_F(SavedGameTest, AGameLeftBetweenFiguresWithNoRoomForTheNextIsSavedAsEnded) {
  SaveGameOn = true;
  OpenType(AGameTetris::Column);
  ASSERT_TRUE(StepUntil([&] { return FigureWaits(); }));
  g->score = 300;
  SetFigures({0, 1, 2}, {3, 4, 5});
  g->figure->ClearBalls();
  Board({{100, 0}, {155, 1}});  // in the start cells of a Column figure
  g->SaveGame();
  EXPECT_GT(g->gameOverStage, 0);
  Reopen(AGameTetris::Column);
  EXPECT_EQ(g->score, 0);
  EXPECT_TRUE(g->initialFill);
  EXPECT_TRUE(g->BoardBalls().empty());
}

// A saved figure with no room at its start cells abandons the load: a new game starts with none
// of the file's balls left on the board.
TEST_F(SavedGameTest, ASavedFigureWithNoRoomStartsANewGameWithNothingLeftOver) {
  SavedGame record;
  record.score = 500;
  record.cells[50] = 0;
  record.cells[165] = 1;  // in the figure's start cells, rows 15 to 17 of column 5
  record.figure = SavedGame::FigureColours{0, 1, 2};
  record.preview = SavedGame::FigureColours{3, 4, 5};
  WriteSaveText(4, SavedGameText(record));
  SaveGameOn = true;
  OpenType(AGameTetris::Column);
  EXPECT_EQ(g->score, 0);
  EXPECT_TRUE(g->initialFill);
  EXPECT_TRUE(g->BoardBalls().empty());
  EXPECT_EQ(g->newBallCells.size(), 40u);
  EXPECT_EQ(g->gameOverStage, 0);
  ASSERT_TRUE(StepUntil([&] { return FigureWaits(); }));
  EXPECT_EQ(static_cast<int>(g->BoardBalls().size()), 40) << "the new game's fill only";
}

// ---- Key bindings ------------------------------------------------------------------------

class KeyBindingsGameTest : public SavedGameTest {
 protected:
  std::string KeysFile() const { return (folder / "bin" / "keys.dat").string(); }
  std::string KeysText() const {
    std::string text;
    TScoresTable().ReadSealedFile(KeysFile(), text);
    return text;
  }
  // The player switches to another game type with nothing scored: the game saves and hands the
  // window back.
  void Leave() {
    ASSERT_TRUE(StepUntil([&] { return FigureWaits(); }));
    {
      std::lock_guard lock(EngineLock);
      NextScreen = 8;
    }
    g->leaveRequested = true;
    g->PostWakeUp();
    ASSERT_TRUE(StepUntil([&] { return ScreenToClose == g; }));
  }
};

TEST_F(KeyBindingsGameTest, WithoutAFileTheArrowsSteer) {
  OpenType(AGameTetris::Column);
  EXPECT_EQ(g->keys, (std::array<int, 4>{37, 39, 40, 38}));
}

TEST_F(KeyBindingsGameTest, CodesFromTheFileOutsideOneTo255KeepTheirDefaults) {
  struct Case {
    const char* text;
    std::array<int, 4> keys;
  };
  for (const Case& c :
       {Case{"65\t", {65, 39, 40, 38}}, Case{"0\t", {37, 39, 40, 38}},
        Case{"-1\t", {37, 39, 40, 38}}, Case{"256\t", {37, 39, 40, 38}},
        Case{"abc\t", {37, 39, 40, 38}}, Case{"65\t66\t\t68\t", {65, 66, 40, 68}}}) {
    TScoresTable().WriteSealedFile(KeysFile(), c.text);
    Reopen(AGameTetris::Column);
    EXPECT_EQ(g->keys, c.keys) << c.text;
  }
}

TEST_F(KeyBindingsGameTest, LeavingWritesTheKeysBesideTheExecutable) {
  OpenType(AGameTetris::Column);
  Leave();
  EXPECT_EQ(KeysText(), "37\t39\t40\t38\t");
  EXPECT_TRUE(NothingWhereStarted());
  // Saving is off: the game itself is not written.
  EXPECT_FALSE(std::filesystem::exists(SaveFile(4)));
}

TEST_F(KeyBindingsGameTest, ARebindingSurvivesARestartAndIsWrittenOnLeaving) {
  OpenType(AGameTetris::Deuce);
  g->keys[AGameTetris::KeyRotate] = 'A';
  Leave();
  Reopen(AGameTetris::Column);
  EXPECT_EQ(g->keys, (std::array<int, 4>{37, 39, 'A', 38}));
  g->keys[AGameTetris::KeyLeft] = 'Z';
  Leave();
  EXPECT_EQ(KeysText(), "90\t39\t65\t38\t");
}

}  // namespace
