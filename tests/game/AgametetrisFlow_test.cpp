// The game flow on a whole game window: the fill of a new game, misses and added lines, the
// three ways a game ends and the pace of the end, what a restart keeps, and the game's sounds.
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "GameWindowFixture.h"
#include "controls/Obutton.h"
#include "controls/Ocontrol.h"
#include "engine/platform/VirtualKeys.h"
#include "game/Agameevents.h"

namespace {

using GameFlow = GameWindowTest;

TEST_F(GameFlow, NewColumnGamePlacesFortyBallsTwoEverySecondTickThenStartsTheFigure) {
  Open(AGameTetris::Column);
  EXPECT_EQ(Occupied(), 0);
  EXPECT_EQ(game->newBallCells.size(), 40u);
  for (int tick = 1; tick <= 39; ++tick) {
    Tick();
    // Two balls on every odd tick: 2, 2, 4, 4, ..., 40.
    ASSERT_EQ(Occupied(), std::min(40, 2 * ((tick + 1) / 2))) << "tick " << tick;
  }
  EXPECT_FALSE(game->initialFill);
  std::map<int, int> perColour;
  for (int i = 0; i < AGameTetris::CellCount; ++i) {
    if (game->cells[i] == nullptr) continue;
    EXPECT_LT(i, 40) << "only rows 0 to 3 are filled";
    ++perColour[game->cells[i]->colour];
  }
  // 40 balls of six colours: four colours on 7 cells, two on 6.
  ASSERT_EQ(perColour.size(), 6u);
  for (auto [colour, count] : perColour) EXPECT_TRUE(count == 6 || count == 7) << colour;
  EXPECT_TRUE(game->figure->balls.empty());
  PlayUntilFigureWaits();
  EXPECT_EQ(Occupied(), 40);
  ASSERT_EQ(game->figure->balls.size(), 3u);
  // The figure waits in column 5, rows 15 to 17, and the next one shows in the preview.
  EXPECT_DOUBLE_EQ(game->figure->x, 255 + 5 * 32);
  EXPECT_DOUBLE_EQ(game->figure->y, 13 + 15 * 32);
  ASSERT_EQ(game->previewFigure->balls.size(), 3u);
  EXPECT_DOUBLE_EQ(game->previewFigure->balls[0]->Position.X, 633);
  EXPECT_DOUBLE_EQ(game->previewFigure->balls[0]->Position.Y, 364);
}

TEST_F(GameFlow, DeuceGameStartsItsPairOnTheTwoBottomRows) {
  Open(AGameTetris::Deuce);
  PlayUntilFigureWaits();
  EXPECT_EQ(Occupied(), 40);
  ASSERT_EQ(game->figure->balls.size(), 2u);
  EXPECT_DOUBLE_EQ(game->figure->y, 13 + 16 * 32);
  EXPECT_DOUBLE_EQ(game->previewFigure->balls[0]->Position.Y, 375);
}

// Two misses in a row order 7 - (colours in play) lines; the countdown ball shows while one
// more miss is free.
struct MissCase {
  int coloursInPlay;
  int lines;
};

class MissCountdown : public GameWindowTest, public ::testing::WithParamInterface<MissCase> {};

TEST_P(MissCountdown, SecondMissAddsSevenMinusColoursLines) {
  const MissCase c = GetParam();
  Open(AGameTetris::Column);
  PlayUntilFigureWaits();
  game->figure->ClearBalls();
  game->previewFigure->ClearBalls();
  game->coloursInPlay = c.coloursInPlay;
  // One ball of each colour in play along row 0: nothing can explode and every colour stays.
  std::vector<std::pair<int, int>> row;
  for (int colour = 0; colour < c.coloursInPlay; ++colour) row.push_back({colour, colour});
  DrawBoard(row);
  ASSERT_EQ(game->missCountdown, 1);

  game->readyForNextFigure = false;
  game->FigureHasLanded();
  Tick();
  ASSERT_TRUE(TickUntil([&] { return game->resolvePasses == 0; }));
  EXPECT_EQ(game->missCountdown, 0);
  EXPECT_FALSE(game->addingLines);
  ASSERT_TRUE(TickUntil([&] { return !game->figure->balls.empty(); }));
  EXPECT_FALSE(game->countdownBall->Visible);
  game->figure->ClearBalls();

  game->readyForNextFigure = false;
  game->FigureHasLanded();
  Tick();
  ASSERT_TRUE(TickUntil([&] { return game->addingLines; }));
  EXPECT_EQ(game->linesTotal, c.lines);
  ASSERT_TRUE(TickUntil([&] { return !game->figure->balls.empty(); }, 6000));
  // Every ball went c.lines rows down and c.lines new rows came in; the resolution of the new
  // lines scored nothing, which used one of the two misses at once.
  EXPECT_EQ(Occupied(), c.coloursInPlay + 10 * c.lines);
  for (int colour = 0; colour < c.coloursInPlay; ++colour) {
    const ATetrisBall* ball = game->cells[c.lines * 10 + colour];
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->colour, colour);
  }
  EXPECT_EQ(game->missCountdown, 1);
  EXPECT_TRUE(game->countdownBall->Visible);
}

INSTANTIATE_TEST_SUITE_P(ColoursInPlay, MissCountdown,
                         ::testing::Values(MissCase{6, 1}, MissCase{5, 2}, MissCase{3, 4},
                                           MissCase{1, 6}));

// The three ends: a line push moving a ball out over the bottom edge, a cleared board, and a
// new figure with no room. Only the cleared board pays 6000; only a figure that still holds
// balls lands (sound 8) when the game ends.
enum class End { PushedOut, Cleared, NoRoom };

struct EndCase {
  End end;
  int reason;
  int bonus;
  int landings;
  int explosions;
};

class GameEnd : public GameWindowTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(GameEnd, EndsWithItsBonusAndLandsOnlyAFigureWithBalls) {
  const EndCase c = GetParam();
  Open(AGameTetris::Column);
  PlayUntilFigureWaits();
  game->figure->ClearBalls();
  game->previewFigure->ClearBalls();
  game->score = 50;
  switch (c.end) {
    case End::PushedOut: {
      std::vector<std::pair<int, int>> column;
      for (int row = 0; row < 18; ++row) column.push_back({row * 10 + 5, row % 2});
      DrawBoard(column);
      game->AddLines(1);
      break;
    }
    case End::Cleared:
      DrawBoard({});
      game->readyForNextFigure = true;
      break;
    case End::NoRoom:
      DrawBoard({{145, 0}});
      game->readyForNextFigure = true;
      break;
  }
  // Quiet before the end, so that no earlier sound is still playing.
  headless::SetTime(plat::TimeMs() + 10000);
  headless::ClearPresentations();
  const std::size_t soundsBefore = headless::SoundsPlayed().size();
  int explosions = 0;
  ASSERT_TRUE(TickUntil([&] {
    explosions = static_cast<int>(game->explosionQueue.size());
    return game->gameOverStage > 0 && game->addingLines == false && game->pushList.empty();
  }));
  EXPECT_EQ(game->endReason, c.reason);
  EXPECT_EQ(game->bonus, c.bonus);
  EXPECT_EQ(game->score, 50 + c.bonus);
  EXPECT_EQ(explosions, c.explosions);
  int landings = 0;
  const auto played = headless::SoundsPlayed();
  for (std::size_t i = soundsBefore; i < played.size(); ++i) {
    landings += played[i].bytes == Sounds[SoundFigureLands].size();
  }
  EXPECT_EQ(landings, c.landings);
  ASSERT_TRUE(TickUntil([&] { return game->endShown && game->explosionQueue.empty(); }));
  // The end scores nothing more, and the result is asked for once.
  EXPECT_EQ(game->score, 50 + c.bonus);
  EXPECT_EQ(Occupied(), 0);
  EXPECT_EQ(std::count(game->opened.begin(), game->opened.end(), AGameTetris::Screen::Result), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, GameEnd,
    ::testing::Values(
        // 18 balls in column 5: the bottom one is pushed out, 17 are left to explode.
        EndCase{End::PushedOut, AGameEvents::PushedOut, 0, 0, 17},
        EndCase{End::Cleared, AGameEvents::BoardCleared, 6000, 0, 0},
        // The new figure's three balls land under the ball in cell 145: four explode.
        EndCase{End::NoRoom, AGameEvents::NoRoom, 0, 1, 4}));

TEST_F(GameFlow, EndWithFewerThanFiveBallsStillAsksForTheResult) {
  Open(AGameTetris::Column);
  PlayUntilFigureWaits();
  game->figure->ClearBalls();
  game->score = 70;
  DrawBoard({{0, 1}, {1, 2}});
  game->gameOverStage = 1;
  game->EndGame();
  ASSERT_TRUE(TickUntil([&] { return game->explosionQueue.empty(); }));
  Tick();
  EXPECT_TRUE(game->endShown);
  EXPECT_EQ(game->opened, std::vector<AGameTetris::Screen>{AGameTetris::Screen::Result});
}

// A player's rebound keys are the window's, not the game's: every way to a new game keeps them.
enum class RestartBy { Call, NewGameButton, EndWithNoPoints };

class KeysAcrossRestart : public GameWindowTest, public ::testing::WithParamInterface<RestartBy> {};

TEST_P(KeysAcrossRestart, ReboundKeysSurvive) {
  Open(AGameTetris::Column);
  PlayUntilFigureWaits();
  const std::array<int, 4> rebound = {'A', 'D', 'S', 'W'};
  game->keys = rebound;
  switch (GetParam()) {
    case RestartBy::Call:
      game->Restart();
      break;
    case RestartBy::NewGameButton:
      game->OnCommand(game->buttons[AGameWindow::NewGameButton], NotifyClick);
      headless::DrainMessages();
      break;
    case RestartBy::EndWithNoPoints:
      game->figure->ClearBalls();
      DrawBoard({});
      game->gameOverStage = 1;
      game->EndGame();
      headless::DrainMessages();
      break;
  }
  EXPECT_EQ(game->gameOverStage, 0);
  EXPECT_EQ(Occupied(), 0);
  EXPECT_EQ(game->newBallCells.size(), 40u);
  EXPECT_EQ(game->keys, rebound);
  // And they steer: holding the rebound left key slides the new figure left.
  PlayUntilFigureWaits();
  headless::SetKeyDown('A', true);
  Tick(3);
  headless::SetKeyDown('A', false);
  EXPECT_LT(game->figure->x, 255 + 5 * 32);
}

INSTANTIATE_TEST_SUITE_P(Ways, KeysAcrossRestart,
                         ::testing::Values(RestartBy::Call, RestartBy::NewGameButton,
                                           RestartBy::EndWithNoPoints));

TEST_F(GameFlow, SpeedSettingSetsTheTickRate) {
  Open(AGameTetris::Column);
  EXPECT_EQ(game->FrameRate, 40);
  const std::array<int, 5> rates = {30, 60, 90, 120, 150};
  for (int speed = 0; speed < 5; ++speed) {
    game->speedSetting = speed;
    Tick();
    EXPECT_EQ(game->FrameRate, rates[speed]);
  }
}

}  // namespace

namespace {

// Records the colours in play as each colour leaves, and each end.
class EndWatch : public AGameEvents {
 public:
  void FigureStarted(const AGameTetris& /*game*/) override {}
  void FigureLanded(const AGameTetris& /*game*/, const std::vector<int>& /*cells*/) override {}
  void BallExploded(const AGameTetris& /*game*/, int /*cell*/, int /*colour*/,
                    int /*points*/) override {}
  void LinesOrdered(const AGameTetris& /*game*/, int /*lines*/) override {}
  void ColourCleared(const AGameTetris& game, int /*colour*/, int points) override {
    coloursLeft.push_back(game.coloursInPlay);
    bonuses.push_back(points);
  }
  void GameEnded(const AGameTetris& /*game*/, int reason) override { ends.push_back(reason); }
  std::vector<int> coloursLeft;
  std::vector<int> bonuses;
  std::vector<int> ends;
};

// The board is cleared in the resolution in which colours left play: the lines those colours
// ordered are still pushed onto the empty board afterwards, and the game ends once.
TEST_F(GameFlow, AClearedBoardWithLinesStillOrderedEndsOnce) {
  Open(AGameTetris::Column);
  PlayUntilFigureWaits();
  game->figure->ClearBalls();
  DrawBoard({});
  EndWatch watch;
  game->events = &watch;
  game->score = 100;
  game->AddLines(3);
  game->readyForNextFigure = true;
  headless::SetTime(plat::TimeMs() + 10000);  // no earlier sound still playing
  const int clearedSoundsBefore = Played(SoundBoardCleared);
  ASSERT_TRUE(TickUntil([&] { return game->endShown && game->EndSequenceOver(); }));
  Tick(200);
  game->events = nullptr;
  EXPECT_EQ(watch.ends, std::vector<int>{AGameEvents::BoardCleared}) << "the end happens once";
  EXPECT_EQ(Played(SoundBoardCleared) - clearedSoundsBefore, 1);
  EXPECT_EQ(std::count(game->opened.begin(), game->opened.end(), AGameTetris::Screen::Result), 1);
}

// Colours that leave play together each report the count of colours left just after them, and
// their own bonus.
TEST_F(GameFlow, ColoursLeavingTogetherEachReportTheirOwnCount) {
  Open(AGameTetris::Column);
  PlayUntilFigureWaits();
  game->previewFigure->ClearBalls();
  // Only colours 0 and 1 remain on the board: 2, 3, 4 and 5 leave in one check.
  DrawBoard({{0, 0}, {1, 1}});
  EndWatch watch;
  game->events = &watch;
  game->CheckClearedColours();
  game->events = nullptr;
  EXPECT_EQ(watch.coloursLeft, (std::vector<int>{5, 4, 3, 2}));
  EXPECT_EQ(watch.bonuses, (std::vector<int>{1000, 2000, 3000, 4000}));
}

}  // namespace

namespace {

// The game's sounds, each told at the tick of what it stands for. A sound still playing is not
// cut off and the next one is lost, so each test lets the set-up's sounds end and keeps the game
// silent until just before the moment it listens to.
class GameSounds : public GameWindowTest {
 protected:
  // Lets every sound played so far end, and plays nothing more until ListenUntil.
  void Silence() {
    SoundOn = false;
    headless::SetTime(plat::TimeMs() + 10000);
  }

  // The sounds the ticks until `done` played, by number (-1 for one of no number), each checked
  // to come at the tick where `done` first held. The score's digits bounce with a sound of their
  // own whenever the score changes; that one is left out here.
  std::vector<int> ListenUntil(const std::function<bool()>& done) {
    SoundOn = true;
    const std::size_t before = headless::SoundsPlayed().size();
    EXPECT_TRUE(TickUntil(done));
    std::vector<int> numbers;
    const auto played = headless::SoundsPlayed();
    for (std::size_t i = before; i < played.size(); ++i) {
      if (NumberOf(played[i]) == SoundFirstBounce) continue;
      EXPECT_EQ(played[i].timeMs, plat::TimeMs()) << "a sound before the moment it stands for";
      numbers.push_back(NumberOf(played[i]));
    }
    SoundOn = false;
    return numbers;
  }

  static int NumberOf(const headless::SoundRecord& record) {
    for (int n = 0; n < 10; ++n) {
      if (record.file.empty() && !Sounds[n].empty() && record.bytes == Sounds[n].size()) return n;
    }
    return -1;
  }

  // Sends the waiting figure up with the fast-move key.
  void LaunchFigure() {
    headless::PressKey(game->keys[AGameTetris::KeyFast]);
    headless::ReleaseKey(game->keys[AGameTetris::KeyFast]);
    headless::DrainMessages();
  }

  // A figure of the colours given (prototype numbers) waiting in place of the one in play.
  void FigureOf(int c1, int c2, int c3) {
    game->figure->ClearBalls();
    ASSERT_TRUE(game->figure->Start(game, 0, 0, false, c1, c2, c3));
  }

  bool AnyBallPushed() const {
    const auto balls = game->BoardBalls();
    return std::any_of(balls.begin(), balls.end(),
                       [](const ATetrisBall* b) { return b->motion == ATetrisBall::Pushed; });
  }
};

TEST_F(GameSounds, TheFirstBatchOfANewGamesBallsSoundsAsItIsPlaced) {
  Open(AGameTetris::Column);
  Silence();
  EXPECT_EQ(ListenUntil([&] { return Occupied() > 0; }), std::vector<int>{SoundNewBalls});
  EXPECT_EQ(Occupied(), 2);
}

// A figure that takes the preview's colours sounds as it starts; one that lands sounds too.
TEST_F(GameSounds, AFigureLandsWithItsSoundAndTheNextComesFromThePreviewWithTheNewBallsSound) {
  Open(AGameTetris::Column);
  PlayUntilFigureWaits();
  // Every colour stays in play and the figure's three colours land in column 5 apart from them:
  // no group, no colour leaves, and the first miss orders no lines.
  DrawBoard({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {7, 4}, {8, 5}});
  ASSERT_EQ(game->missCountdown, 1);
  FigureOf(0, 1, 2);
  ASSERT_FALSE(game->previewFigure->balls.empty());
  Silence();
  LaunchFigure();
  ASSERT_TRUE(TickUntil([&] { return game->figure->flying; }));
  EXPECT_EQ(ListenUntil([&] { return !game->figure->flying; }), std::vector<int>{SoundFigureLands});
  ASSERT_TRUE(TickUntil([&] { return game->figure->balls.empty(); }));
  Silence();
  EXPECT_EQ(ListenUntil([&] { return !game->figure->balls.empty(); }),
            std::vector<int>{SoundNewBalls});
}

TEST_F(GameSounds, EachBallOfAGroupSoundsAsItExplodes) {
  Open(AGameTetris::Column);
  PlayUntilFigureWaits();
  DrawBoard({});
  FigureOf(2, 2, 2);  // lands as a group of three
  Silence();
  LaunchFigure();
  ASSERT_TRUE(TickUntil([&] { return !game->explosionQueue.empty(); }));
  const std::size_t waiting = game->explosionQueue.size();
  ASSERT_GT(waiting, 0u);
  Silence();
  EXPECT_EQ(ListenUntil([&] { return game->explosionQueue.size() < waiting; }),
            std::vector<int>{SoundExplosion});
}

// A line push sounds as a pushed ball reaches a new row; the new line's balls then come in with
// the new balls sound.
TEST_F(GameSounds, ALinePushSoundsAndItsNewBallsSoundAsTheyArePlaced) {
  Open(AGameTetris::Column);
  PlayUntilFigureWaits();
  game->figure->ClearBalls();
  game->previewFigure->ClearBalls();
  DrawBoard({{0, 0}, {1, 1}, {10, 2}});
  Silence();
  game->AddLines(1);
  EXPECT_EQ(ListenUntil([&] { return AnyBallPushed(); }), std::vector<int>{SoundLinePush});
  Silence();
  ASSERT_TRUE(TickUntil([&] { return !game->newBallCells.empty(); }));
  EXPECT_EQ(ListenUntil([&] { return Occupied() > 3; }), std::vector<int>{SoundNewBalls});
}

TEST_F(GameSounds, AClearedBoardSoundsOnceAtTheEnd) {
  Open(AGameTetris::Column);
  PlayUntilFigureWaits();
  DrawBoard({});
  FigureOf(2, 2, 2);  // the only balls, which explode as a group
  Silence();
  LaunchFigure();
  ASSERT_TRUE(TickUntil([&] { return Occupied() == 0 && game->figure->balls.empty(); }));
  ASSERT_EQ(game->gameOverStage, 0) << "the end came with the last explosion";
  Silence();
  EXPECT_EQ(ListenUntil([&] { return game->gameOverStage > 0; }),
            std::vector<int>{SoundBoardCleared});
  EXPECT_EQ(game->endReason, AGameEvents::BoardCleared);
}

// The end sequence: every ball left explodes, one every 11 ticks and without points, and the
// result is asked for after the fifth.
TEST_F(GameFlow, TheEndExplodesABallEveryElevenTicksAndAsksForTheResultAfterTheFifth) {
  Open(AGameTetris::Column);
  PlayUntilFigureWaits();
  game->figure->ClearBalls();
  game->previewFigure->ClearBalls();
  DrawBoard({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 0}, {7, 1}});
  game->score = 70;
  game->gameOverStage = 1;
  game->EndGame();
  std::vector<int> explodedAt;      // the tick of each explosion
  std::vector<bool> resultAskedAt;  // whether the result was asked for by then
  for (int tick = 0; tick < 200 && Occupied() > 0; ++tick) {
    const int before = Occupied();
    Tick();
    if (Occupied() < before) {
      explodedAt.push_back(tick);
      resultAskedAt.push_back(!game->opened.empty());
    }
  }
  ASSERT_EQ(explodedAt.size(), 8u);
  for (std::size_t i = 1; i < explodedAt.size(); ++i) {
    EXPECT_EQ(explodedAt[i] - explodedAt[i - 1], 11) << "explosion " << i;
  }
  EXPECT_EQ(resultAskedAt, (std::vector<bool>{false, false, false, false, true, true, true, true}));
  EXPECT_EQ(game->opened, std::vector<AGameTetris::Screen>{AGameTetris::Screen::Result});
  EXPECT_EQ(game->score, 70) << "the end scores nothing";
}

}  // namespace
