/*
 * Tests for the triangle figure of three balls on the hexagonal board. They cover its start and
 * preview layout, a start over taken cells, sixty-degree turns, half-cell slides, launch rules,
 * the upward flight and docking, the choice of a free cell when landing, and bursts on a full
 * board. Each test drives the figure through the TriadTest fixture's StartFigure, WaitAppeared and
 * Tick, and reads the board through cells and Occupied. The final test reuses the RandomPlay
 * fixture, swapping in the hexagonal game and the triangle figure.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "RandomPlayFixture.h"
#include "TriadFixture.h"

namespace {

using Hex = AGameTetrisTriad;
using TriadFigure = TriadTest;

// Expected pixel position of one ball, compared against Position.X and Position.Y.
struct Place {
  double x, y;
};

// Sizes are asserted first so the indexed loop stays in range. Balls are matched to places by
// index, so the order of f->balls matters.
void ExpectPlaces(const ATetrisFigure* f, const std::vector<Place>& places, const char* what) {
  ASSERT_EQ(f->balls.size(), places.size()) << what;
  for (std::size_t i = 0; i < places.size(); ++i) {
    EXPECT_DOUBLE_EQ(f->balls[i]->Position.X, places[i].x) << what << " ball " << i;
    EXPECT_DOUBLE_EQ(f->balls[i]->Position.Y, places[i].y) << what << " ball " << i;
  }
}

// In play the spacing is 32 px: ball 2 sits at 367 + 16 = 383, one row down at 525 + 32 = 557. The
// preview uses 25 px: 620 + 12.5 = 632.5 and 378 + 25 = 403.
TEST_F(TriadFigure, StartsAsATriangleOverItsStartCellsAndSmallerInThePreview) {
  ATetrisFigureTriad* f = StartFigure(1, 2, 3);
  EXPECT_TRUE(startResult);
  ExpectPlaces(f, {{367, 525}, {399, 525}, {383, 557}}, "in play");
  const int cells[] = {164, 165, 174};
  for (std::size_t i = 0; i < 3; ++i) {
    const ATetrisBall* ball = f->balls[i];
    EXPECT_EQ(game->CellAt(ball->Position.X, ball->Position.Y), cells[i]);
    EXPECT_EQ(ball->colour, int(i) + 1);
    EXPECT_EQ(ball->motion, ATetrisBall::Appearing);
    EXPECT_EQ(ball->CurrentFrame, 0);
    EXPECT_EQ(ball->FrameRate, 20);
    EXPECT_EQ(ball->Position.Z, -2);
    EXPECT_TRUE(ball->fresh);
  }
  EXPECT_EQ(Occupied(), 0) << "a figure's balls are in no cell";

  ATetrisFigureTriad preview;
  EXPECT_TRUE(preview.Start(game, 620, 378, true, 4, 5, 0));
  ExpectPlaces(&preview, {{620, 378}, {645, 378}, {632.5, 403}}, "preview");
  for (const ATetrisBall* ball : preview.balls) {
    EXPECT_EQ(ball->motion, ATetrisBall::Idle);
    EXPECT_EQ(ball->CurrentFrame, ATetrisBall::PreviewFrame);
    EXPECT_EQ(ball->FrameRate, 0);
    EXPECT_EQ(ball->Position.Z, -2);
  }
  // Packs the three colours into digits so one comparison checks both value and order: 4, 5, 0
  // gives 450.
  int c1 = 0, c2 = 0, c3 = 0;
  preview.GetColours(c1, c2, c3);
  EXPECT_EQ(c1 * 100 + c2 * 10 + c3, 450);
}

// Only the start cells 164, 165 and 174 are checked. Taking 174 makes Start return false and
// bursts the ball there. The figure's own balls are then put straight into the start cells at
// rest, and the figure is left stuck and empty.
TEST_F(TriadFigure, AStartOverTakenStartCellsBurstsTheirBallsAndLeavesTheFigureStuck) {
  ATetrisBall* inTheWay = Put(174, 4);
  ATetrisBall* above = Put(154, 0);  // the cells above the start are not tested
  ATetrisFigureTriad* f = StartFigure(1, 2, 3);
  EXPECT_FALSE(startResult);
  EXPECT_FALSE(OGraph::IsLive(inTheWay));
  EXPECT_GT(ShardCount(), 0);
  EXPECT_TRUE(f->stuck);
  EXPECT_TRUE(f->balls.empty());
  const int cells[] = {164, 165, 174};
  for (int i = 0; i < 3; ++i) {
    ATetrisBall* ball = game->cells[cells[i]];
    ASSERT_NE(ball, nullptr) << cells[i];
    EXPECT_EQ(ball->colour, i + 1);
    EXPECT_EQ(ball->motion, ATetrisBall::Idle);
    EXPECT_EQ(ball->CurrentFrame, ATetrisBall::RestFrame);
    EXPECT_EQ(ball->FrameRate, 0);
    EXPECT_EQ(ball->Position.X, game->CellOrigin(cells[i]).x);
    EXPECT_EQ(ball->Position.Y, game->CellOrigin(cells[i]).y);
  }
  // Every control call on a stuck figure is a no-op. The board keeps the three start balls plus
  // cell 154 (4 in all), and no landing is reported.
  f->Launch();
  f->MoveLeft();
  f->Rotate(1);
  f->FastMove();
  f->Land();
  Tick(5);
  EXPECT_EQ(Occupied(), 4);
  EXPECT_EQ(game->cells[154], above);
  EXPECT_FALSE(game->figureLanded);

  ClearBoard();
  StartFigure();
  EXPECT_TRUE(startResult) << "a ball above the start cells leaves room";
}

// Each Rotate(1) toggles flipped and switches between the down and up layouts. The colours shift
// by one place only on the turns back down, so six turns make a full cycle.
TEST_F(TriadFigure, EachTurnIsSixtyDegreesAndSixTurnsGiveBackTheStart) {
  ATetrisFigureTriad* f = StartFigure(1, 2, 3);
  WaitAppeared();
  // Colours of balls 0, 1, 2 and their places after each turn, worked out by hand: pointing up,
  // ball 0 is on top, ball 1 lower right, ball 2 lower left; turning back down, the last ball
  // becomes the first.
  struct Turn {
    bool flipped;
    int colours[3];
    std::vector<Place> places;
  };
  const std::vector<Place> down = {{367, 525}, {399, 525}, {383, 557}};
  const std::vector<Place> up = {{383, 525}, {399, 557}, {367, 557}};
  const Turn turns[] = {
      {true, {1, 2, 3}, up},    {false, {3, 1, 2}, down}, {true, {3, 1, 2}, up},
      {false, {2, 3, 1}, down}, {true, {2, 3, 1}, up},    {false, {1, 2, 3}, down},
  };
  for (const Turn& t : turns) {
    f->Rotate(1);
    EXPECT_EQ(f->flipped, t.flipped);
    int c[3];
    f->GetColours(c[0], c[1], c[2]);
    EXPECT_EQ(std::vector<int>(c, c + 3), std::vector<int>(t.colours, t.colours + 3));
    ExpectPlaces(f, t.places, t.flipped ? "up" : "down");
  }
  // Balls in 154 and 163 sit where a turned ball could go, yet the turn still happens. The turn
  // tests no cell, and Rotate(2) changes nothing.
  Put(154, 0);
  Put(163, 0);
  f->Rotate(1);
  EXPECT_TRUE(f->flipped) << "no cell is tested";
  f->Rotate(2);
  EXPECT_TRUE(f->flipped) << "only direction 1 turns";
}

// A slide first steps 0.1, then 3.01 per tick: 367.1 + 5 * 3.01 = 382.15. The next tick would pass
// 383, so x snaps to 383, a half cell of 16 px, and the slide flag clears.
TEST_F(TriadFigure, SlidesMoveHalfACellAndStopAtTheEdges) {
  ATetrisFigureTriad* f = StartFigure();
  WaitAppeared();
  f->MoveRight();
  EXPECT_DOUBLE_EQ(f->x, 367.1);
  Tick(5);
  EXPECT_NEAR(f->x, 367.1 + 5 * 3.01, 1e-9);
  EXPECT_TRUE(f->slidingRight);
  Tick();
  EXPECT_EQ(f->x, 383);
  EXPECT_FALSE(f->slidingRight);
  EXPECT_EQ(f->balls[2]->Position.X, 399) << "the balls follow";

  f->MoveLeft();
  Tick(6);
  EXPECT_EQ(f->x, 367);
  f->MoveLeft();
  Tick(6);
  EXPECT_EQ(f->x, 351);
  EXPECT_FALSE(f->slidingLeft);

  struct Case {
    const char* name;
    double x, y;
    int side;  // -1 left, +1 right
    double after;
  };
  // Odd rows are shifted half a cell. The left limit is 239 on both row types, and the right limit
  // is 495 on even rows and 511 on odd ones. A slide that would pass a limit ends at the limit.
  const Case cases[] = {
      {"even row, column 0 at the edge", 239, 525, -1, 239},
      {"even row, column 0, half a cell in", 255, 525, -1, 239},
      {"odd row, half cell left of column 0", 239, 493, -1, 239},
      {"even row, right ball in column 9", 495, 525, 1, 495},
      {"even row, right ball in column 8", 479, 525, 1, 495},
      {"odd row, right ball in column 9", 511, 493, 1, 511},
      {"odd row, right ball in column 8", 495, 493, 1, 511},
  };
  for (const Case& c : cases) {
    // Fields are written directly, so the slide flags are cleared and LayoutBalls realigns the
    // balls before each move.
    f->x = c.x;
    f->y = c.y;
    f->slidingLeft = f->slidingRight = false;
    f->LayoutBalls();
    if (c.side < 0) f->MoveLeft();
    if (c.side > 0) f->MoveRight();
    Tick(8);
    EXPECT_EQ(f->x, c.after) << c.name;
  }

  f->x = 367;
  f->y = 525;
  f->LayoutBalls();
  // Cell 173 lies left of the lower ball in 174, so MoveLeft is refused. A MoveLeft during a right
  // slide is also ignored rather than reversing it.
  Put(173, 0);  // left of the lower ball
  f->MoveLeft();
  EXPECT_FALSE(f->slidingLeft);
  f->MoveRight();
  EXPECT_TRUE(f->slidingRight);
  f->MoveLeft();
  EXPECT_FALSE(f->slidingLeft) << "a blocked move does not reverse a slide";
}

// While the balls appear, slides are dropped but a launch is kept as launchPending. It starts on
// the tick after appearing ends, because the figure steps before its balls in a tick. The first
// flight step moves y by 0.1.
TEST_F(TriadFigure, MovesWaitForTheBallsToAppear) {
  ATetrisFigureTriad* f = StartFigure();
  f->MoveRight();
  f->MoveLeft();
  EXPECT_FALSE(f->Sliding());
  f->Launch();
  EXPECT_TRUE(f->launchPending);
  EXPECT_FALSE(f->flying);
  WaitAppeared();
  EXPECT_FALSE(f->flying) << "the balls finish appearing after the figure's step";
  Tick();
  EXPECT_TRUE(f->flying);
  EXPECT_FALSE(f->launchPending);
  EXPECT_DOUBLE_EQ(f->y, 524.9);
}

// x snaps to the nearest half cell from 367. 376.13 is 9.13 past 367, so it goes to 383. 374.9 is
// 7.9 past, so it goes to 367. 375 is exactly 8 past and goes up to 383. The slide is cancelled
// and flight starts at once at 9.1 per tick.
TEST_F(TriadFigure, FastMoveSnapsToTheNearestHalfCellAndFliesAtNinePointOne) {
  struct Case {
    double x, snapped;
  };
  const Case cases[] = {{376.13, 383}, {374.9, 367}, {375, 383}, {367, 367}};
  for (const Case& c : cases) {
    ATetrisFigureTriad* f = StartFigure();
    WaitAppeared();
    f->x = c.x;
    f->slidingRight = true;
    f->FastMove();
    EXPECT_EQ(f->x, c.snapped) << c.x;
    EXPECT_FALSE(f->Sliding());
    EXPECT_EQ(f->speed, 9.1);
    EXPECT_TRUE(f->flying);
    EXPECT_DOUBLE_EQ(f->y, 524.9);
    Tick();
    EXPECT_DOUBLE_EQ(f->y, 524.9 - 9.1);
  }
}

// Cell 154 is up-right of the figure's left top ball and 153 is up-left. At rest only 154 is
// tested, but while sliding both are. A refused launch sets docking instead of flying.
TEST_F(TriadFigure, ALaunchNeedsUpRightFreeAndUpLeftTooWhileSliding) {
  struct Case {
    const char* name;
    int taken;  // -1 none
    bool sliding;
    bool flies;
  };
  const Case cases[] = {
      {"open", -1, false, true},
      {"up-right taken", 154, false, false},
      {"up-left taken, at rest", 153, false, true},
      {"up-left taken, sliding", 153, true, false},
  };
  for (const Case& c : cases) {
    ClearBoard();
    ATetrisFigureTriad* f = StartFigure();
    WaitAppeared();
    if (c.taken >= 0) Put(c.taken, 0);
    f->slidingLeft = c.sliding;
    f->Launch();
    EXPECT_EQ(f->flying, c.flies) << c.name;
    EXPECT_EQ(f->docking, !c.flies) << c.name << ": a blocked launch lands at once";
  }
}

// docks are the cells the balls are first sent to. settled is where they end once the board's
// resolution has moved them.
struct DockCase {
  const char* name;
  bool flipped;
  int docks[3];    // the cells balls 0, 1, 2 glide into
  int settled[3];  // their cells once the resolution is over
};

// Flight is 0.1, then 2.1 per tick. The balls are not in cells until placed, and placing starts a
// resolution. Pointing up, balls 1 and 2 dock in row 1 (14, 13), then move into row 0 (5, 3).
TEST_F(TriadFigure, AFigureFlownIntoTheTopEdgeDocksIntoRowsZeroAndOne) {
  const DockCase cases[] = {
      {"pointing down", false, {4, 5, 14}, {4, 5, 14}},
      // Pointing up the lower balls dock into row 1 and then step up into row 0.
      {"pointing up", true, {4, 14, 13}, {4, 5, 3}},
  };
  for (const DockCase& c : cases) {
    ClearBoard();
    ATetrisFigureTriad* f = StartFigure(1, 2, 3);
    if (c.flipped) f->Rotate(1);
    WaitAppeared();
    f->Launch();
    // Copied because the figure hands its balls over, so f->balls does not keep them.
    std::vector<ATetrisBall*> balls = f->balls;
    const int ticks = TickUntilDocking();
    // After 238 moves y = 524.9 - 2.1 * 238 = 25.1 < 13 + 11 + 2.1: the next tick lands it.
    EXPECT_EQ(ticks, 239) << c.name;
    EXPECT_NEAR(f->y, 25.1, 1e-6) << c.name;
    EXPECT_FALSE(f->flying) << c.name << ": a docking figure has stopped";
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(balls[i]->motion, ATetrisBall::Docking) << c.name << " " << i;
      EXPECT_EQ(balls[i]->targetCell, c.docks[i]) << c.name << " " << i;
    }
    EXPECT_EQ(Occupied(), 0) << c.name << ": docking balls are in no cell yet";
    TickUntilPlaced();
    EXPECT_TRUE(game->resolvePasses > 0) << c.name;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(game->cells[c.docks[i]], balls[i]) << c.name << " " << i;
    RunResolution(1000);
    for (int i = 0; i < 3; ++i) {
      const int cell = c.settled[i];
      ASSERT_EQ(game->cells[cell], balls[i]) << c.name << " " << i;
      EXPECT_EQ(balls[i]->motion, ATetrisBall::Idle);
      EXPECT_EQ(balls[i]->Position.X, game->CellOrigin(cell).x) << c.name << " " << i;
      EXPECT_EQ(balls[i]->Position.Y, game->CellOrigin(cell).y) << c.name << " " << i;
    }
  }
}

// Moving 2.1 per tick, 524.9 - 2.1 * 163 = 182.6. The figure docks in cells 53, 54 and 64, under
// the ball in 44, which stays in place.
TEST_F(TriadFigure, TheFlightStopsElevenPixelsBelowABallAndDocksUnderIt) {
  Put(44, 0);
  ATetrisFigureTriad* f = StartFigure(1, 2, 3);
  WaitAppeared();
  f->Launch();
  std::vector<ATetrisBall*> balls = f->balls;
  const int ticks = TickUntilDocking();
  // The probe at (x + 3, y - 11) is in row 4 (cell 44) once y < 184: after 163 moves.
  EXPECT_EQ(ticks, 164);
  EXPECT_NEAR(f->y, 182.6, 1e-6);
  const int docks[] = {53, 54, 64};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(balls[i]->targetCell, docks[i]) << i;
  EXPECT_EQ(game->cells[44]->colour, 0);
}

// Calls NearestFreeCell on a standalone figure that is only given the game pointer, with an
// optional list of reserved cells.
class NearestFreeCell : public TriadTest {
 protected:
  int Nearest(int x, int y, const std::vector<int>& reserved = {}) {
    figure.game = game;
    return figure.NearestFreeCell(x, y, reserved);
  }
  ATetrisFigureTriad figure;
};

// Cells are ranked by squared distance to their origin, and only distances strictly under
// 2,000,000 count. Cell 0 is at (239, 13) and cell 1 is 32 px right, so (255, 13) is a tie, and
// the lower index wins.
TEST_F(NearestFreeCell, NearestOriginLowestIndexOnATieWithinTheLimitOrNone) {
  struct Case {
    int x, y;
    int cell;
  };
  const Case cases[] = {
      {239, 13, 0},     {255, 13, 0},                    // a tie between cells 0 and 1
      {255, 29, 10},    {380, 300, 94}, {-1000, 13, 0},  // 1239^2 is within 2,000,000
      {-1200, 13, -1},                                   // 1439^2 is not
      {-760, -987, 0},                                   // 999^2 + 1000^2
      {-761, -987, -1},                                  // exactly 2,000,000 does not count
  };
  for (const Case& c : cases) EXPECT_EQ(Nearest(c.x, c.y), c.cell) << c.x << "," << c.y;
  EXPECT_EQ(Nearest(255, 13, {0}), 1) << "reserved cells are skipped";
  Put(0, 1);
  EXPECT_EQ(Nearest(239, 13), 1);
  // Fills every other cell. Once 179 is removed, it is the only candidate however far away it is.
  for (int i = 1; i < AGameTetris::CellCount; ++i) Put(i, i % 6);
  EXPECT_EQ(Nearest(239, 13), -1) << "a full board has no free cell";
  game->RemoveBall(179);
  EXPECT_EQ(Nearest(239, 13), 179);
}

// With only cells 0 and 179 free, each ball in order takes the nearest cell not already reserved.
// Ball 0 gets 179 and ball 1 gets 0. Ball 2 has none left, so it bursts and leaves f->balls, and
// the rest of the board is untouched.
TEST_F(TriadFigure, ABallThatFindsNoFreeCellBurstsAndTheBoardKeepsItsBalls) {
  ATetrisFigureTriad* f = StartFigure(1, 2, 3);
  WaitAppeared();
  std::vector<ATetrisBall*> balls = f->balls;
  for (int i = 0; i < AGameTetris::CellCount; ++i) Put(i, i % 6);
  game->RemoveBall(0);
  game->RemoveBall(179);
  const std::vector<ATetrisBall*> before(game->cells.begin(), game->cells.end());
  f->Land();
  EXPECT_EQ(balls[0]->targetCell, 179);
  EXPECT_EQ(balls[1]->targetCell, 0);
  EXPECT_FALSE(OGraph::IsLive(balls[2])) << "no third cell: the ball bursts";
  EXPECT_EQ(f->balls.size(), 2u);
  TickUntilPlaced();
  EXPECT_EQ(game->cells[179], balls[0]);
  EXPECT_EQ(game->cells[0], balls[1]);
  for (int i = 1; i < 179; ++i) EXPECT_EQ(game->cells[i], before[i]) << i;

  // With every cell taken all three burst, and the landing still ends.
  ClearBoard();
  f = StartFigure(1, 2, 3);
  WaitAppeared();
  balls = f->balls;
  for (int i = 0; i < AGameTetris::CellCount; ++i) Put(i, i % 6);
  const ATetrisBall* first = game->cells[0];
  f->Land();
  for (const ATetrisBall* ball : balls) EXPECT_FALSE(OGraph::IsLive(ball));
  EXPECT_TRUE(f->balls.empty());
  EXPECT_TRUE(game->figureLanded);
  EXPECT_EQ(game->cells[0], first);
  EXPECT_EQ(Occupied(), 180);

  // ReSnap of a loose ball on a full board.
  ATetrisBall* loose = game->NewBall(0);
  // ReSnap on a full board also bursts the ball and leaves cell 0's ball in place.
  f->ReSnap(loose);
  EXPECT_FALSE(OGraph::IsLive(loose));
  EXPECT_EQ(game->cells[0], first);
}

// The random keys of the square figures, played on the hexagonal board with the triangle.
class TriadRandomPlay : public RandomPlay {
 protected:
  // Overrides: the hexagonal game, a triangle figure started at (0, 0) without the preview flag,
  // and CellAt results outside 0..CellCount-1 mapped to NoCell.
  AGameTetris* MakeGame() override { return new AGameTetrisTriad; }
  void StartPlayFigure(bool, int c1, int c2, int c3) override {
    game->figure = std::make_unique<ATetrisFigureTriad>();
    startResult = game->figure->Start(game, 0, 0, false, c1, c2, c3);
  }
  int CellOf(double x, double y) override {
    const int cell = game->CellAt(x, y);
    return cell >= 0 && cell < AGameTetris::CellCount ? cell : AGameTetris::NoCell;
  }
};

// Requires more than 30 figures played and records the count as a test property.
TEST_F(TriadRandomPlay, EveryBallStaysInExactlyOnePlace) {
  previewX = 620;
  previewY = 378;
  preview = std::make_unique<ATetrisFigureTriad>();
  const int figures = Play(false, 6000);
  EXPECT_GT(figures, 30);
  RecordProperty("triadFigures", figures);
}

}  // namespace
