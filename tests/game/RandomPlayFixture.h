#pragma once
// Random keys over many ticks: whatever the player does, each ball is in exactly one place (a
// cell, the figure, the preview), every index stays on the board, and a ball at rest on the board
// sits on its cell's origin. Column and DEUCE play it as it is; another game type overrides the
// figure it starts and how a point maps to a cell. The test deals the figures itself: the preview
// is its own, not the game's, so the game's step never deals one, and every figure starts with
// no miss counted, so no lines are pushed in.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>

#include "FigureFixture.h"

class RandomPlay : public Figures {
 protected:
  void Refill() {
    ClearBoard();
    for (int i = 0; i < 40; ++i) Put(i, game->colourSlots[game->RandomColourSlot()]->colour);
  }

  // Starts the figure under test with the preview's colours.
  virtual void StartPlayFigure(bool deuce, int c1, int c2, int c3) {
    StartFigure(deuce, c1, c2, c3);
  }
  // The cell of a point of the board, NoCell for a point off it.
  virtual int CellOf(double x, double y) { return game->BoardCellAt(x, y); }

  void NextFigure(bool deuce) {
    int c1 = -1, c2 = -1, c3 = -1;
    preview->GetColours(c1, c2, c3);
    if (Occupied() < 10) Refill();
    game->missCountdown = 1;
    StartPlayFigure(deuce, c1, c2, c3);
    if (!startResult) {  // no room: a new board
      Refill();
      StartPlayFigure(deuce, c1, c2, c3);
    }
    preview->Start(game, previewX, previewY, true, -1, -1, -1);
    chainCounter = 1;
  }

  void CheckPlaces() {
    std::set<const ATetrisBall*> seen;
    auto place = [&](const ATetrisBall* ball, const char* where) {
      ASSERT_TRUE(OGraph::IsLive(ball)) << where;
      EXPECT_TRUE(seen.insert(ball).second) << "a ball in two places, " << where;
    };
    for (int i = 0; i < AGameTetris::CellCount; ++i) {
      const ATetrisBall* ball = game->cells[i];
      if (ball == nullptr) continue;
      place(ball, "cell");
      EXPECT_NE(CellOf(ball->Position.X, ball->Position.Y), AGameTetris::NoCell);
      if (ball->motion != ATetrisBall::Idle) continue;
      const AGameTetris::Point p = game->CellOrigin(i);
      EXPECT_EQ(ball->Position.X, p.x) << "idle ball off its origin, cell " << i;
      EXPECT_EQ(ball->Position.Y, p.y) << "idle ball off its origin, cell " << i;
    }
    for (const ATetrisBall* ball : game->figure->balls) {
      place(ball, "figure");
      EXPECT_NE(CellOf(ball->Position.X, ball->Position.Y), AGameTetris::NoCell);
    }
    for (const ATetrisBall* ball : preview->balls) place(ball, "preview");
    for (const OGraph* object : game->Objects) {
      if (auto* ball = dynamic_cast<const ATetrisBall*>(object)) {
        EXPECT_EQ(seen.count(ball), 1u) << "a ball in the scene but in no place";
      }
    }
    for (int index : game->explosionQueue) {
      EXPECT_TRUE(index >= 0 && index < AGameTetris::CellCount) << index;
    }
  }

  // Plays `ticks` ticks of random keys from a seeded board, checking the places after every
  // tick; the number of figures started.
  int Play(bool deuce, int ticks) {
    SeedRandom(2024);
    std::mt19937 keys(99);
    preview->Start(game, previewX, previewY, true, -1, -1, -1);
    Refill();
    int figures = 0;
    for (int tick = 0; tick < ticks && !HasFailure(); ++tick) {
      ATetrisFigure* f = game->figure.get();
      const bool quiet = game->resolvePasses == 0 && game->explosionQueue.empty();
      if ((f == nullptr || f->balls.empty()) && quiet) {
        NextFigure(deuce);
        ++figures;
        f = game->figure.get();
      }
      PressRandomKey(f, keys() % 16);
      Tick();
      CheckPlaces();
    }
    return figures;
  }

  static void PressRandomKey(ATetrisFigure* f, unsigned key) {
    switch (key) {
      case 0:
        f->MoveLeft();
        break;
      case 1:
        f->MoveRight();
        break;
      case 2:
        f->Rotate(1);
        break;
      case 3:
        f->FastMove();
        break;
      case 4:
        f->Launch();
        break;
      default:
        break;
    }
  }

  std::unique_ptr<ATetrisFigure> preview;
  double previewX = 633;
  double previewY = 364;
};
