// The playing tool's engine: seeded games in virtual time, recorded line for line, steered by a
// key file or the bot, and pictures of the game window at scale 1.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/Random.h"
#include "engine/EngineGlobals.h"
#include "engine/platform/headless/Headless.h"
#include "game/Agametetris.h"
#include "game/Atetrisball.h"
#include "game/Atetrisfigure.h"
#include "support/GoldenImage.h"
#include "tools/playtool/Options.h"
#include "tools/playtool/PlaySession.h"

namespace {

using playtool::KeyEvent;
using playtool::PlayOptions;
using playtool::PlaySession;

PlayOptions Options(int type, uint32_t seed, int speed, int skill) {
  PlayOptions options;
  options.type = type;
  options.seed = seed;
  options.speed = speed;
  options.skill = skill;
  return options;
}

std::vector<std::string> Play(const PlayOptions& options) {
  PlaySession session(options);
  std::string error;
  EXPECT_TRUE(session.Start(error)) << error;
  session.Run();
  return session.Log().lines;
}

bool Has(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& line : lines) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

// A Master game left alone: every figure flies up column 5 at once, misses push lines in, and
// the column reaches the start cells.
struct SeededCase {
  int type;
  uint32_t seed;
};

class SeededGame : public ::testing::TestWithParam<SeededCase> {};

TEST_P(SeededGame, PlaysToItsEndTheSameWayTwice) {
  const SeededCase c = GetParam();
  const PlayOptions options = Options(c.type, c.seed, 4, AGameTetris::Master);
  const std::vector<std::string> first = Play(options);
  const std::vector<std::string> second = Play(options);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, second);
  EXPECT_TRUE(Has(first, "\"event\":\"figure\""));
  EXPECT_TRUE(Has(first, "\"event\":\"landing\""));
  EXPECT_TRUE(Has(first, "\"event\":\"lines\""));
  EXPECT_TRUE(Has(first, "\"event\":\"end\",\"reason\":\"no_room\""));
  EXPECT_NE(first.back().find("\"event\":\"result\",\"ended\":true"), std::string::npos)
      << first.back();
  // Another seed plays another game.
  PlayOptions other = options;
  other.seed = c.seed + 1;
  EXPECT_NE(Play(other), first);
}

INSTANTIATE_TEST_SUITE_P(Types, SeededGame,
                         ::testing::Values(SeededCase{AGameTetris::Column, 3},
                                           SeededCase{AGameTetris::Deuce, 3},
                                           SeededCase{AGameTetris::Triad, 3}));

TEST(BotGame, ScoresAndIsTheSameTwice) {
  PlayOptions options = Options(AGameTetris::Column, 7, 4, AGameTetris::Novice);
  options.bot = true;
  options.ticks = 2500;
  const std::vector<std::string> first = Play(options);
  EXPECT_EQ(first, Play(options));
  EXPECT_TRUE(Has(first, "\"event\":\"explosion\""));
  EXPECT_NE(first.back().find("\"ended\":false"), std::string::npos);
  EXPECT_EQ(first.back().find("\"score\":0,"), std::string::npos) << first.back();
}

TEST(BotGame, PlaysATriadGameToItsEndTheSameWayTwice) {
  PlayOptions options = Options(AGameTetris::Triad, 11, 4, AGameTetris::Expert);
  options.bot = true;
  const std::vector<std::string> first = Play(options);
  EXPECT_EQ(first, Play(options));
  EXPECT_TRUE(Has(first, "\"event\":\"explosion\""));
  EXPECT_TRUE(Has(first, "\"event\":\"end\""));
  EXPECT_NE(first.back().find("\"ended\":true"), std::string::npos) << first.back();
  EXPECT_EQ(first.back().find("\"score\":0,"), std::string::npos) << first.back();
}

TEST(KeyFile, FastMoveAndHeldLeftKeySteerTheFigure) {
  // The first figure starts after the fill; at speed 1 it waits from about tick 75.
  std::istringstream file(
      "# steer the first figure two columns left, then up\n"
      "100 left down\n"
      "118 left up\n"
      "140 fast down\n"
      "141 fast up\n");
  std::string error;
  PlayOptions options = Options(AGameTetris::Column, 5, 1, AGameTetris::Novice);
  options.keys = *playtool::ParseKeyScript(file, AGameTetris::DefaultKeys, error);
  options.ticks = 400;
  const std::vector<std::string> lines = Play(options);
  // Held for 18 ticks at 3.01 pixels a tick the figure slides on into a second column; it
  // flies up column 3 and stops under the fill (rows 0 to 3) in rows 4 to 6.
  EXPECT_TRUE(Has(lines, "\"event\":\"landing\",\"cells\":[43,53,63]")) << lines[1];
}

struct ScriptCase {
  std::string text;
  bool valid;
  std::vector<KeyEvent> events;
};

class KeyScript : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(KeyScript, ParsesTickKeyAndState) {
  const ScriptCase c = GetParam();
  std::istringstream in(c.text);
  std::string error;
  const auto events = playtool::ParseKeyScript(in, {65, 68, 83, 87}, error);
  ASSERT_EQ(events.has_value(), c.valid) << error;
  if (c.valid) {
    EXPECT_EQ(*events, c.events);
  } else {
    EXPECT_NE(error.find("line"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, KeyScript,
    ::testing::Values(ScriptCase{"5 left down\n9 left up\n", true, {{5, 65, true}, {9, 65, false}}},
                      ScriptCase{"3 right down\n1 rotate down\n2 fast up\n",
                                 true,
                                 {{1, 83, true}, {2, 87, false}, {3, 68, true}}},
                      ScriptCase{"# a comment\n\n7 P down\n8 pause up\n9 112 down\n",
                                 true,
                                 {{7, 'P', true}, {8, 'P', false}, {9, 112, true}}},
                      ScriptCase{"5 left sideways\n", false, {}},
                      ScriptCase{"-5 left down\n", false, {}},
                      ScriptCase{"5 jump down\n", false, {}},
                      ScriptCase{"5 left down now\n", false, {}}, ScriptCase{"5 left\n", false, {}},
                      ScriptCase{"5 300 down\n", false, {}},
                      // Too many digits for any key code: an error, not an abort.
                      ScriptCase{"5 99999999999999999999 down\n", false, {}}));

// Pictures of the game window at scale 1.
class GameGolden : public ::testing::Test {
 protected:
  // The picture a full repaint shows: the whole scene composed back to front.
  static void Expect(PlaySession& session, const std::string& name) {
    session.Game()->Redraw(true);
    ExpectMatchesGolden(session.Game()->FrameBuffer, "tests/tools/golden/" + name, 8, 0.002);
  }

  // A bot game on Expert at speed 4, pictured once it has played 3000 ticks and its figure
  // flies in the upper part of the board.
  static void ExpectInFlight(int type, uint32_t seed, const std::string& name) {
    PlayOptions options = Options(type, seed, 4, AGameTetris::Expert);
    options.bot = true;
    PlaySession session(options);
    std::string error;
    ASSERT_TRUE(session.Start(error)) << error;
    bool inFlight = false;
    while (!inFlight && session.Step()) {
      const ATetrisFigure& figure = *session.Game()->figure;
      inFlight = session.Tick() > 3000 && figure.flying && figure.y < 400;
    }
    ASSERT_TRUE(inFlight);
    EXPECT_GT(session.Game()->score, 0);
    Expect(session, name);
  }
};

TEST_F(GameGolden, NewColumnGame) {
  PlaySession session(Options(AGameTetris::Column, 1, 1, AGameTetris::Novice));
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;
  // The fill, the first figure and the level's letters have settled after five seconds.
  for (int i = 0; i < 300; ++i) session.Step();
  ASSERT_EQ(session.Game()->figure->balls.size(), 3u);
  Expect(session, "column_new.png");
}

TEST_F(GameGolden, DeuceGameInFlight) {
  ExpectInFlight(AGameTetris::Deuce, 2, "deuce_flight.png");
}

TEST_F(GameGolden, TriadGameInFlight) {
  ExpectInFlight(AGameTetris::Triad, 4, "triad_flight.png");
}

TEST_F(GameGolden, EndSequence) {
  PlaySession session(Options(AGameTetris::Column, 3, 4, AGameTetris::Master));
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;
  std::size_t queued = 0;
  while (session.Step()) {
    const AGameTetris& game = *session.Game();
    if (game.gameOverStage == 0) continue;
    if (queued == 0) queued = game.explosionQueue.size();
    if (game.explosionQueue.size() + 6 <= queued) break;
  }
  ASSERT_GT(session.Game()->gameOverStage, 0);
  Expect(session, "end_sequence.png");
}

}  // namespace

namespace {

struct CommandCase {
  std::vector<std::string> args;
  bool valid;
};

class CommandLine : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandLine, AcceptsTheOptionsInRange) {
  std::string error;
  const auto line = playtool::ParseCommandLine(GetParam().args, error);
  EXPECT_EQ(line.has_value(), GetParam().valid) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Options, CommandLine,
    ::testing::Values(
        CommandCase{{"run", "--type", "deuce", "--seed", "9", "--speed", "4", "--skill", "2"},
                    true},
        CommandCase{{"bot", "--type", "column", "--ticks", "10", "--png", "/tmp", "--every", "5"},
                    true},
        CommandCase{{"bot", "--type", "triad", "--seed", "4"}, true},
        CommandCase{{"walk", "--type", "column"}, false},
        CommandCase{{"run", "--type", "triangle"}, false},
        CommandCase{{"run", "--speed", "5"}, false}, CommandCase{{"run", "--skill", "-1"}, false},
        CommandCase{{"run", "--seed"}, false}, CommandCase{{"run", "--ticks", "0"}, false},
        CommandCase{{"bot", "--keys", "moves.txt"}, false},
        CommandCase{{"bot", "--type", "deuce", "--load", "save5.dat"}, true},
        CommandCase{{"run", "--load", ""}, false}, CommandCase{{"run", "--load"}, false}));

TEST(PlaytoolProgram, PrintsJsonLinesAndWritesPictures) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("morvane-playtool-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string command = std::string("'") + MORVANE_BIN_DIR +
                              "/playtool' run --type column --seed 3 --speed 4 --skill 2 "
                              "--ticks 50 --png '" +
                              folder.string() + "' --every 25 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int status = ::pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // Within 50 ticks the fill is under way; the one line is the result.
  EXPECT_EQ(out.rfind("{\"tick\":50,\"event\":\"result\",\"ended\":false,", 0), 0u) << out;
  EXPECT_TRUE(std::filesystem::exists(folder / "tick-000025.png"));
  EXPECT_TRUE(std::filesystem::exists(folder / "tick-000050.png"));
  std::filesystem::remove_all(folder);
}

}  // namespace

namespace {

// The event lines from `first` on, without their ticks. The balls' frames run on the window's
// clock, which a new run starts elsewhere, so an event may come a tick sooner or later; what
// happens, in what order and with what score, is the same.
std::vector<std::string> EventsFrom(const std::vector<std::string>& lines, std::size_t first) {
  static const std::regex tick("^\\{\"tick\":[0-9]+,");
  std::vector<std::string> events;
  for (std::size_t i = first; i < lines.size(); ++i) {
    std::smatch m;
    EXPECT_TRUE(std::regex_search(lines[i], m, tick)) << lines[i];
    events.push_back(m.suffix().str());
  }
  return events;
}

// The index of the first line that differs, or the shorter length.
std::size_t FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return i;
}

struct LoadCase {
  int type;
  uint32_t seed;
  int skill;
};

class LoadedGame : public ::testing::TestWithParam<LoadCase> {};

// The bot plays a while, then the player switches game type with saving on: the game is written
// on its way out, between two figures. The game that was saved, played on, and the file taken up
// by --load give the same events.
TEST_P(LoadedGame, PlaysOnWithTheEventsOfTheGameThatWasSaved) {
  const LoadCase c = GetParam();
  constexpr long kLeaveAfter = 1200;
  constexpr int kPlayOn = 2500;
  constexpr uint32_t kSeedAfter = 77;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("morvane-load-" + std::to_string(::getpid()) + "-" + std::to_string(c.type));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "bin");
  const std::string file =
      (folder / "bin" / ("save" + std::to_string(c.type + 4) + ".dat")).string();
  PlayOptions options = Options(c.type, c.seed, 4, c.skill);
  options.bot = true;
  std::string error;
  std::vector<std::string> saved;
  {
    PlaySession session(options);
    ASSERT_TRUE(session.Start(error)) << error;
    headless::SetExecutablePath((folder / "bin" / "playtool").string());
    SaveGameOn = true;
    AGameTetris* game = session.Game();
    // Asked for just after a landing, the leave waits for the board to come to rest.
    while (session.Tick() < kLeaveAfter || !game->figure->balls.empty()) {
      ASSERT_TRUE(session.Step()) << "ended at " << session.Tick();
    }
    {
      std::lock_guard lock(EngineLock);
      NextScreen = 8;
    }
    game->leaveRequested = true;
    game->PostWakeUp();
    while (ScreenToClose != game) ASSERT_TRUE(session.Step()) << "not left by " << session.Tick();
    SaveGameOn = false;
    ScreenToClose = nullptr;
    NextScreen = ScreenNone;
    ASSERT_TRUE(std::filesystem::exists(file));
    // Written between two figures: the next one had just started, nothing else under way.
    ASSERT_TRUE(game->readyForNextFigure);
    ASSERT_TRUE(game->figure->AnyAppearing());
    ASSERT_EQ(game->resolvePasses, 0);
    ASSERT_FALSE(game->addingLines);
    ASSERT_TRUE(game->newBallCells.empty());
    // The window would close now; here the game plays on from what was written, with the
    // randomness and the wink clock started as --load starts them.
    game->readyForNextFigure = false;
    SeedRandom(kSeedAfter);
    game->lastWinkTime = plat::TimeMs();
    const std::size_t first = session.Log().lines.size();
    for (int i = 0; i < kPlayOn && session.Step(); ++i) {
    }
    saved = EventsFrom(session.Log().lines, first);
  }
  options.loadFile = file;
  options.seed = kSeedAfter;
  PlaySession loaded(options);
  ASSERT_TRUE(loaded.Start(error)) << error;
  for (int i = 0; i < kPlayOn && loaded.Step(); ++i) {
  }
  const std::vector<std::string> events = EventsFrom(loaded.Log().lines, 0);
  EXPECT_GT(saved.size(), 10u);
  const std::size_t at = FirstDifference(events, saved);
  EXPECT_EQ(events, saved) << "first difference at event " << at << ": "
                           << (at < events.size() ? events[at] : "(end)") << " / "
                           << (at < saved.size() ? saved[at] : "(end)");
  std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Types, LoadedGame,
                         ::testing::Values(LoadCase{AGameTetris::Column, 5, AGameTetris::Expert},
                                           LoadCase{AGameTetris::Deuce, 6, AGameTetris::Novice},
                                           LoadCase{AGameTetris::Triad, 7, AGameTetris::Master}));

TEST(LoadedGame, AFileThatCannotBeReadIsAnError) {
  PlayOptions options = Options(AGameTetris::Column, 1, 1, 0);
  options.loadFile = "/nonexistent/save4.dat";
  PlaySession session(options);
  std::string error;
  EXPECT_FALSE(session.Start(error));
  EXPECT_NE(error.find("/nonexistent/save4.dat"), std::string::npos) << error;
}

}  // namespace

namespace {

// A game pushed out over the bottom edge: the session plays on through the rest of the push and
// the end, so that the record has its end event and an emptied board.
TEST(PlaySessionEnd, AGamePushedOutRunsItsEndBeforeTheSessionStops) {
  PlaySession session(Options(0, 5, 4, 0));
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;
  AGameTetris& game = *session.Game();
  for (int i = 0; i < 400 && (game.figure->balls.empty() || !game.newBallCells.empty()); ++i) {
    ASSERT_TRUE(session.Step());
  }
  game.figure->ClearBalls();
  game.previewFigure->ClearBalls();
  game.readyForNextFigure = false;
  for (int i = 0; i < AGameTetris::CellCount; ++i) game.RemoveBall(i);
  for (int row = 0; row < AGameTetris::Rows; ++row) {
    ATetrisBall* ball = game.NewBall(row % 2);
    const AGameTetris::Point p = game.CellOrigin(row * AGameTetris::Columns + 5);
    ball->MoveTo(p.x, p.y, 0);
    ball->SetFrame(ATetrisBall::RestFrame, true);
    ball->FrameRate = 0;
    ASSERT_TRUE(game.PlaceBall(ball, row * AGameTetris::Columns + 5));
  }
  game.AddLines(1);
  session.Run();
  const std::vector<std::string>& lines = session.Log().lines;
  EXPECT_TRUE(Has(lines, "\"event\":\"end\",\"reason\":\"pushed_out\"")) << lines.back();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("\"ended\":true"), std::string::npos) << lines.back();
  EXPECT_NE(lines.back().find(std::string("\"board\":[\"") + std::string(10, '.')),
            std::string::npos)
      << lines.back();
  EXPECT_EQ(std::count(lines.back().begin(), lines.back().end(), '.'), AGameTetris::CellCount)
      << "every ball exploded: " << lines.back();
}

TEST(PlaySessionPictures, AFolderThatIsNotThereIsAnError) {
  PlayOptions options = Options(0, 3, 4, 2);
  options.pngFolder = "/nonexistent/pictures";
  options.every = 1;
  PlaySession session(options);
  std::string error;
  EXPECT_FALSE(session.Start(error));
  EXPECT_NE(error.find("/nonexistent/pictures"), std::string::npos) << error;
}

}  // namespace
