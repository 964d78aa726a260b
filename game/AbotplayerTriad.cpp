// The simple player on the hexagonal board: for every half-cell position and every turn of the
// triangle it follows the figure's own flight (launch test, probes, fast speed), docks the balls
// the way the figure does, lets them step up diagonally, and values the groups they join.
#include <array>
#include <cstdlib>
#include <vector>

#include "game/Abotplayer.h"
#include "game/Agametetristriad.h"
#include "game/Atetrisball.h"
#include "game/Atetrisfiguretriad.h"

namespace {

using Hex = AGameTetrisTriad;
using Grid = std::array<int, AGameTetris::CellCount>;
// A free cell in the planner's copy of the board; any other value is the colour of the ball there.
constexpr int Empty = -1;
// ChooseTriad tries 0 to 5 turns at each position: an odd count flips the triangle, and each pair
// of turns moves the colours round by one.
constexpr int Turns = 6;
// A group of three or more scores 100 per ball, so a group of 3 scores 300 where a group of 2
// scores only 2.
constexpr int GroupBonus = 100;

// A docked ball's cell and colour; Settle updates the cell as the ball steps up.
struct Ball {
  int cell;
  int colour;
};

class TriadPlanner {
 public:
  // Snapshots each board cell's colour once; every Value call works on a copy of this grid, so
  // trials never affect each other or the game.
  explicit TriadPlanner(AGameTetris& game) : game_(game) {
    for (int i = 0; i < AGameTetris::CellCount; ++i) {
      grid_[i] = game.cells[i] != nullptr ? game.cells[i]->colour : Empty;
    }
  }

  // The value of the figure flown from (x, y) after `turns` turns; -1 when it has no room.
  int Value(double x, double y, std::vector<int> colours, int turns) {
    const bool flipped = turns % 2 == 1;
    // Every second turn moves the last ball to the front.
    for (int t = 0; t < turns / 2; ++t) {
      // Colours {a, b, c} become {c, a, b} after 2 turns and {b, c, a} after 4; colours is a
      // by-value copy, so the caller's list stays as it was.
      colours.insert(colours.begin(), colours.back());
      colours.pop_back();
    }
    y = FlightEnd(x, y, flipped);
    Grid grid = grid_;
    std::vector<Ball> balls = Dock(grid, x, y, flipped, colours);
    // A ball that found no free cell rejects the whole placement.
    if (balls.size() != colours.size()) return -1;
    Settle(grid, balls);
    int value = 0;
    for (const Ball& ball : balls) {
      // GroupSize empties the cells it counts, so each ball searches a fresh copy; three balls in
      // one group of 4 thus score 3 × 400 = 1200.
      Grid search = grid;
      const int size = GroupSize(search, ball.cell, ball.colour);
      value += size >= 3 ? GroupBonus * size : size;
    }
    return value;
  }

 private:
  // Any index off the board, NoCell included, counts as taken.
  bool Free(const Grid& grid, int cell) const {
    return cell >= 0 && cell < AGameTetris::CellCount && grid[cell] == Empty;
  }

  double FlightEnd(double x, double y, bool flipped) {
    // A figure whose up-right cell is taken never launches and ends where it starts.
    if (!Free(grid_, game_.NeighbourIndex(game_.CellAt(x, y), Hex::HexUpRight))) return y;
    y -= ATetrisFigure::Nudge;
    const double speed = ATetrisFigure::FastSpeed;
    // Steps up by FastSpeed while the probes stay at or below BoardTop, and returns the last y at
    // which every probe found a free cell.
    while (y - speed - ATetrisFigureTriad::ProbeDistance >= game_.BoardTop()) {
      for (const auto& probe : ATetrisFigureTriad::Probes(flipped)) {
        const int cell =
            game_.CellAt(static_cast<int>(x + probe[0]), static_cast<int>(y + probe[1]));
        if (!Free(grid_, cell)) return y;
      }
      y -= speed;
    }
    return y;
  }

  std::vector<Ball> Dock(Grid& grid, double x, double y, bool flipped,
                         const std::vector<int>& colours) {
    const int shift = ATetrisFigureTriad::DockShift(game_, x, y, flipped);
    std::vector<Ball> balls;
    for (std::size_t i = 0; i < colours.size(); ++i) {
      double dx = 0;
      double dy = 0;
      ATetrisFigureTriad::PlaceOf(flipped, i, AGameTetris::CellSize, dx, dy);
      // The predicate reads the working grid, which already holds the balls docked earlier in this
      // loop, so two balls cannot get the same cell.
      const int cell = ATetrisFigureTriad::NearestCell(game_, static_cast<int>(x + dx + shift),
                                                       static_cast<int>(y + dy - Hex::HalfCell),
                                                       [&](int c) { return grid[c] == Empty; });
      // Stops at the first ball with no cell; Value sees the short list and returns -1.
      if (cell == AGameTetris::NoCell) break;
      grid[cell] = colours[i];
      balls.push_back({cell, colours[i]});
    }
    return balls;
  }

  // The docked balls step up-right, else up-left, while they can.
  void Settle(Grid& grid, std::vector<Ball>& balls) {
    // Repeats whole passes until a pass moves nothing; a ball that moves may free a cell for a
    // ball listed before it, which can then move on the next pass.
    for (bool moved = true; moved;) {
      moved = false;
      for (Ball& ball : balls) {
        for (int direction : {Hex::HexUpRight, Hex::HexUpLeft}) {
          const int next = game_.NeighbourIndex(ball.cell, direction);
          if (!Free(grid, next)) continue;
          grid[next] = ball.colour;
          grid[ball.cell] = Empty;
          ball.cell = next;
          moved = true;
          break;
        }
      }
    }
  }

  // A recursive flood fill that marks visited cells by emptying them; each cell walks the
  // directions from HexUpRight through HexUpLeft.
  int GroupSize(Grid& grid, int cell, int colour) {
    if (cell < 0 || cell >= AGameTetris::CellCount || grid[cell] != colour) return 0;
    grid[cell] = Empty;
    int size = 1;
    for (int d = Hex::HexUpRight; d <= Hex::HexUpLeft; ++d) {
      size += GroupSize(grid, game_.NeighbourIndex(cell, d), colour);
    }
    return size;
  }

  AGameTetris& game_;
  Grid grid_{};
};

}  // namespace

// Returns a default Plan when there is no figure or it has no balls; otherwise best starts at the
// figure's own column and is replaced by the highest-valued placement.
ABotPlayer::Plan ABotPlayer::ChooseTriad(AGameTetris& game) {
  Plan best;
  const ATetrisFigure* figure = game.figure.get();
  if (figure == nullptr || figure->balls.empty()) return best;
  std::vector<int> colours;
  for (const ATetrisBall* ball : figure->balls) colours.push_back(ball->colour);
  TriadPlanner planner(game);
  const int from = FigureColumn(*figure, game);
  best.column = from;
  int bestValue = -1;
  int bestTravel = 0;
  for (int column = 0; column < TriadPositions; ++column) {
    // Positions run in half-cell steps from the board's left edge: column 3 starts at BoardLeft +
    // 3 × HalfCell.
    const double x = game.BoardLeft() + Hex::HalfCell * column;
    for (int turns = 0; turns < Turns; ++turns) {
      const int value = planner.Value(x, figure->y, colours, turns);
      if (value < 0) continue;
      const int travel = std::abs(column - from) + turns;
      // Strict comparisons keep the first placement found on a full tie: the lowest column, then
      // the fewest turns.
      if (value > bestValue || (value == bestValue && travel < bestTravel)) {
        bestValue = value;
        bestTravel = travel;
        best = {column, turns};
      }
    }
  }
  return best;
}
