/*
 * Tests both figure kinds, the three-ball column and the two-ball deuce, using the Figures
 * fixture. Each test starts a figure with StartFigure, drives it with a key script through Run or
 * ticks it directly, and then reads the board cells and the figure's fields. It covers where
 * figures land, launch and fast-move speeds, timing of a held side key, turning a deuce, a start
 * blocked by a ball, the small preview figure and Land on its own. A random-play run goes through
 * many figures of each kind.
 */
#include "game/Atetrisfigure.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "FigureFixture.h"
#include "RandomPlayFixture.h"
#include "game/Atetrisfigurecolumn.h"
#include "game/Atetrisfiguredeuce.h"

namespace {

TEST_F(Figures, EdgeCases) {
  struct Case {
    const char* name;
    bool deuce;
    // With a stack column below zero, no stack is built and the figure starts on an empty board.
    int stackColumn;  // -1: empty board
    int stackLastRow;
    std::string script;
    std::vector<std::pair<int, int>> cells;  // (cell, colour) after the script
  };
  const Case cases[] = {
      {"column flies to rows 0 to 2 of its column",
       false,
       -1,
       0,
       "a U land",
       {{5, 1}, {15, 2}, {25, 3}}},
      {"column slides to column 0 and no further",
       false,
       -1,
       0,
       "a hL80 L t5 U land",
       {{0, 1}, {10, 2}, {20, 3}}},
      {"column slides to column 9 and no further",
       false,
       -1,
       0,
       "a hR60 R t5 U land",
       {{9, 1}, {19, 2}, {29, 3}}},
      {"column slides under an overhang and lands beneath it",
       false,
       4,
       9,
       "a U t40 L land",
       {{104, 1}, {114, 2}, {124, 3}}},
      {"column rotated once lands as 2, 3, 1",
       false,
       -1,
       0,
       "a T U land",
       {{5, 2}, {15, 3}, {25, 1}}},
      {"column fast move lands the same",
       false,
       -1,
       0,
       "a U t5 F land",
       {{5, 1}, {15, 2}, {25, 3}}},
      {"deuce flies to rows 0 and 1", true, -1, 0, "a U land", {{5, 1}, {15, 2}}},
      {"deuce turned four times at rest is upright again",
       true,
       -1,
       0,
       "a T T T T U land",
       {{5, 1}, {15, 2}}},
      {"deuce lying left flies as a pair", true, -1, 0, "a T U land", {{5, 1}, {4, 2}}},
      {"deuce standing on its head leads with the upper ball",
       true,
       -1,
       0,
       "a T T U land",
       {{15, 1}, {5, 2}}},
      {"deuce lying right", true, -1, 0, "a T T T U land", {{5, 1}, {6, 2}}},
      {"deuce stops under a stack beside it, its free ball rises on",
       true,
       4,
       5,
       "a T U land",
       {{5, 1}, {64, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a board cleared by the case before it, so its stack is the only thing
    // on the board.
    if (c.stackColumn >= 0) Stack(c.stackColumn, c.stackLastRow);
    // Only the figure's balls should be added, so the check after the script compares against this
    // count.
    const int before = Occupied();
    StartFigure(c.deuce);
    ASSERT_TRUE(startResult);
    Run(c.script);
    for (const auto& [cell, colour] : c.cells) {
      ASSERT_NE(game->cells[cell], nullptr) << cell;
      EXPECT_EQ(game->cells[cell]->colour, colour) << cell;
    }
    // Each figure ball ends in exactly one cell: none is lost and none is counted twice.
    EXPECT_EQ(Occupied(), before + static_cast<int>(c.cells.size()));
    ClearBoard();
  }
}

TEST_F(Figures, ColumnStartsInRowsFifteenToSeventeenAndRisesAt2Point1PerTick) {
  ATetrisFigure* f = StartFigure(false);
  ASSERT_EQ(f->balls.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // Column 5 is at x = 415. The start rows 15 to 17 are at y = 13 + 32 × 15 = 493, then 525 and
    // 557.
    EXPECT_EQ(f->balls[i]->Position.X, 415);
    EXPECT_EQ(f->balls[i]->Position.Y, 493 + 32 * i);
    EXPECT_EQ(f->balls[i]->motion, ATetrisBall::Appearing);
    EXPECT_EQ(f->balls[i]->FrameRate, 40);
    EXPECT_TRUE(f->balls[i]->fresh);
  }
  // While the figure flies, its balls belong to the figure and not to the board.
  EXPECT_EQ(Occupied(), 0) << "figure balls are in no cell";
  Run("a U");
  EXPECT_DOUBLE_EQ(f->y, 492.9);
  Tick(10);
  // Each tick takes 2.1 off y, so ten ticks give 492.9 − 21 = 471.9.
  EXPECT_NEAR(f->y, 492.9 - 21, 1e-9);
  // The third ball hangs two rows, or 64 pixels, below the figure's y.
  EXPECT_NEAR(f->balls[2]->Position.Y, 492.9 - 21 + 64, 1e-9);
}

TEST_F(Figures, HoldingASideKeyMovesOneColumnEveryElevenTicks) {
  ATetrisFigure* f = StartFigure(false);
  Run("a hL11");
  // Eleven ticks of holding move the figure one column, from 415 to 383, and the slide is over.
  EXPECT_EQ(f->x, 383);
  EXPECT_FALSE(f->slidingLeft);
  Run("hL10");
  // Ten ticks into the next column, the figure is still on its way to 351, and one more tick
  // completes the slide.
  EXPECT_GT(f->x, 351);
  Run("hL1");
  EXPECT_EQ(f->x, 351);
}

TEST_F(Figures, FastMoveSnapsToTheUpperRowLineAndFliesAt9Point1) {
  ATetrisFigure* f = StartFigure(false);
  Run("a U t5");
  // Five ticks of flight take 10.5 pixels off y, leaving y = 482.4.
  EXPECT_NEAR(f->y, 492.9 - 10.5, 1e-9);
  f->FastMove();
  // 461 = 13 + 32 × 14, the first row line at or above y = 482.4.
  EXPECT_EQ(f->y, 461) << "row 14's line; a flying figure needs no new launch";
  EXPECT_EQ(f->speed, 9.1);
  EXPECT_TRUE(f->flying);
  Tick();
  EXPECT_NEAR(f->y, 461 - 9.1, 1e-9);
}

TEST_F(Figures, DeuceTurnsAtRestKeepingBothBallsOnTheBottomRows) {
  ATetrisFigure* f = StartFigure(true);
  auto* deuce = static_cast<ATetrisFigureDeuce*>(f);
  // The expected places after each of the four turns, from orientation 1 to orientation 0. The
  // lower ball stays on row 17 (y = 557) except in orientation 2, where the second ball stands
  // above the first.
  const std::vector<std::pair<double, double>> places[] = {{{415, 557}, {383, 557}},
                                                           {{415, 557}, {415, 525}},
                                                           {{415, 557}, {447, 557}},
                                                           {{415, 525}, {415, 557}}};
  for (int turn = 0; turn < 4; ++turn) {
    f->Rotate(1);
    f->LayoutBalls();
    EXPECT_EQ(deuce->orientation, (turn + 1) % 4);
    for (int b = 0; b < 2; ++b) {
      EXPECT_EQ(f->balls[b]->Position.X, places[turn][b].first) << turn << " " << b;
      EXPECT_EQ(f->balls[b]->Position.Y, places[turn][b].second) << turn << " " << b;
    }
  }
}

TEST_F(Figures, DeuceBlockedOnBothSidesDoesNotTurn) {
  // Cells 164 and 166 are row 16, columns 4 and 6, on either side of the deuce in column 5.
  Put(164, 0);
  Put(166, 4);
  ATetrisFigure* f = StartFigure(true);
  f->Rotate(1);
  EXPECT_EQ(static_cast<ATetrisFigureDeuce*>(f)->orientation, 0);
  // A turn that is refused also leaves the figure where it started.
  EXPECT_EQ(f->x, 415);
  EXPECT_EQ(f->y, 525);
}

TEST_F(Figures, StartOverATakenStartCellFailsAndBurstsTheBall) {
  // Cell 155 is row 15, column 5: the column figure's top start cell.
  ATetrisBall* inTheWay = Put(155, 4);
  StartFigure(false);
  EXPECT_FALSE(startResult);
  EXPECT_FALSE(OGraph::IsLive(inTheWay));
  EXPECT_EQ(game->cells[155], nullptr);
  EXPECT_GT(ShardCount(), 0);
  // Even when the start fails, the figure still builds its three balls.
  EXPECT_EQ(Figure()->balls.size(), 3u);

  // A ball in cell 145 blocks the room above the start cells. The start fails, but this ball is
  // not burst.
  ATetrisBall* above = Put(145, 4);
  StartFigure(false);
  EXPECT_FALSE(startResult) << "no room above the figure";
  EXPECT_TRUE(OGraph::IsLive(above));
}

TEST_F(Figures, PreviewFigureShowsSmallStillBalls) {
  game->previewFigure = std::make_unique<ATetrisFigureColumn>();
  // A preview figure of colours 4, -1 and 2 at (633, 364).
  ASSERT_TRUE(game->previewFigure->Start(game, 633, 364, true, 4, -1, 2));
  const auto& balls = game->previewFigure->balls;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(balls[i]->Position.X, 633);
    // Preview balls are spaced 25 pixels apart instead of 32, and are drawn at depth −2.
    EXPECT_EQ(balls[i]->Position.Y, 364 + 25 * i);
    EXPECT_EQ(balls[i]->Position.Z, -2);
    EXPECT_EQ(balls[i]->CurrentFrame, ATetrisBall::PreviewFrame);
    EXPECT_EQ(balls[i]->motion, ATetrisBall::Idle);
  }
  int c1, c2, c3;
  game->previewFigure->GetColours(c1, c2, c3);
  EXPECT_EQ(c1, 4);
  EXPECT_EQ(c3, 2);
  game->previewFigure->ClearBalls();
  game->previewFigure->GetColours(c1, c2, c3);
  // Once its balls are cleared, the preview reports colours that add up to −3.
  EXPECT_EQ(c1 + c2 + c3, -3);
}

TEST_F(Figures, LandPutsEachBallIntoItsOwnFreeCellOrBurstsIt) {
  struct Case {
    const char* name;
    bool deuce;
    int orientation;
    int cell;                                // where the first ball is put before landing
    int occupied;                            // a board ball of colour 4 there, -1 none
    std::vector<std::pair<int, int>> cells;  // (cell, colour) after landing
    int landed;                              // figure balls that found a cell
  };
  const Case cases[] = {
      {"deuce lying right in column 9", true, 3, 59, -1, {{59, 1}}, 1},
      {"deuce over a taken cell", true, 0, 32, 42, {{32, 1}, {42, 4}}, 1},
      {"column reaching below the bottom row", false, 0, 160, -1, {{160, 1}, {170, 2}}, 2},
      {"column over a taken cell", false, 0, 60, 70, {{60, 1}, {70, 4}, {80, 3}}, 2},
      {"deuce in open cells", true, 1, 77, -1, {{77, 1}, {76, 2}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ATetrisBall* resident = c.occupied >= 0 ? Put(c.occupied, 4) : nullptr;
    ATetrisFigure* f = StartFigure(c.deuce);
    if (c.deuce) static_cast<ATetrisFigureDeuce*>(f)->orientation = c.orientation;
    const AGameTetris::Point p = game->CellOrigin(c.cell);
    f->x = p.x;
    f->y = p.y;
    f->LayoutBalls();
    const int shardsBefore = ShardCount();
    f->Land();
    EXPECT_TRUE(f->balls.empty());
    for (const auto& [cell, colour] : c.cells) {
      ASSERT_NE(game->cells[cell], nullptr) << cell;
      EXPECT_EQ(game->cells[cell]->colour, colour) << cell;
    }
    if (resident != nullptr) {
      EXPECT_EQ(game->cells[c.occupied], resident);
    }
    EXPECT_EQ(Occupied(), c.landed + (resident != nullptr ? 1 : 0));
    // Shards appear exactly when a figure ball found no free cell.
    EXPECT_EQ(ShardCount() > shardsBefore, c.landed < (c.deuce ? 2 : 3)) << "a lost ball bursts";
    // None of these landings makes a group, so the score stays at zero.
    EXPECT_EQ(game->score, 0);
    ClearBoard();
  }
}

TEST_F(Figures, LandingAFigureWithoutBallsDoesNothing) {
  // A silent sound registered for the landing makes each play of that sound show up in
  // SoundsPlayed.
  Sounds[SoundFigureLands] = SilentWav(10);
  for (bool deuce : {false, true}) {
    SCOPED_TRACE(deuce ? "deuce" : "column");
    const size_t soundsBefore = headless::SoundsPlayed().size();
    StartFigure(deuce);
    Run("a U land");
    EXPECT_EQ(headless::SoundsPlayed().size(), soundsBefore + 1);
    const int occupied = Occupied();
    Figure()->Land();  // as the end of a game does after the figure has landed
    EXPECT_EQ(headless::SoundsPlayed().size(), soundsBefore + 1) << "no landing sound";
    EXPECT_EQ(Occupied(), occupied);

    game->figure = deuce ? std::unique_ptr<ATetrisFigure>(new ATetrisFigureDeuce)
                         : std::unique_ptr<ATetrisFigure>(new ATetrisFigureColumn);
    // A figure that never started has no balls, so Land plays no sound and puts nothing on the
    // board.
    game->figure->Land();  // never started
    EXPECT_EQ(headless::SoundsPlayed().size(), soundsBefore + 1);
    ClearBoard();
    Tick(5);
  }
}

TEST_F(RandomPlay, EveryBallStaysInExactlyOnePlace) {
  for (bool deuce : {false, true}) {
    SCOPED_TRACE(deuce ? "deuce" : "column");
    // Each kind gets a fresh column preview, and the figure and preview are released after the run
    // so the second kind starts from scratch.
    preview = std::make_unique<ATetrisFigureColumn>();
    const int figures = Play(deuce, 4000);
    // At least 31 figures must come through, so the run is long enough to mean something.
    EXPECT_GT(figures, 30);
    RecordProperty(deuce ? "deuceFigures" : "columnFigures", figures);
    game->figure.reset();
    preview.reset();
    ClearBoard();
  }
}

}  // namespace
