/*
 * Turns the board into a plan and the plan into keys, one tick at a time. Choose copies the
 * board's colours into a grid, tries each column and rotation through Landing, rates each place
 * that fits with Value's flood fill and keeps the best. Decide replans whenever the figure's balls
 * change, then spends its ticks on rotations, sideways moves and a last fast move.
 */
#include "game/Abotplayer.h"

#include <algorithm>
#include <cmath>

#include "game/Agametetris.h"
#include "game/Atetrisball.h"
#include "game/Atetrisfigure.h"

namespace {

constexpr int Columns = AGameTetris::Columns;
constexpr int Rows = AGameTetris::Rows;
constexpr int Empty = -1;
constexpr int GroupBonus = 100;

using Grid = std::array<int, AGameTetris::CellCount>;

struct Placed {
  int cell;
  int colour;
};

Grid ColoursOf(AGameTetris& game) {
  Grid grid;
  for (int i = 0; i < AGameTetris::CellCount; ++i) {
    const ATetrisBall* ball = game.cells[i];
    grid[i] = ball != nullptr ? ball->colour : Empty;
  }
  return grid;
}

// The row a single ball flying up column c stops in: just below the first ball above it.
int LandingRow(const Grid& grid, int column) {
  // Scanning from the bottom finds the lowest filled cell: with balls in rows 0 to 3 the result is
  // 4, and an empty column gives 0.
  for (int row = Rows - 1; row > 0; --row) {
    if (grid[(row - 1) * Columns + column] != Empty) return row;
  }
  return 0;
}

// The cells a figure flown up in `column` after `rotations` would take, or none when it does
// not fit there. Column: three balls one above the other, the order turned by the rotations.
// Deuce: the second ball below, left of, above or right of the first.
std::vector<Placed> Landing(const Grid& grid, int type, const std::vector<int>& colours, int column,
                            int rotations) {
  std::vector<Placed> placed;
  if (type == AGameTetris::Column) {
    const int row = LandingRow(grid, column);
    // The balls take rows row to row + 2, the first at the top; colours a, b, c turned once read
    // b, c, a.
    if (row + 2 >= Rows) return {};
    for (int k = 0; k < 3; ++k) {
      const int colour = colours[(k + rotations) % colours.size()];
      placed.push_back({(row + k) * Columns + column, colour});
    }
    return placed;
  }
  static constexpr std::array<int, 4> kDx = {0, -1, 0, 1};
  static constexpr std::array<int, 4> kDy = {1, 0, -1, 0};
  const int o = rotations % 4;
  const int second = column + kDx[o];
  if (second < 0 || second >= Columns || colours.size() < 2) return {};
  // Side by side, the pair stops at the larger of its two landing rows; in one column, the first
  // ball lands and the second hangs below it.
  int row = std::max(LandingRow(grid, column), LandingRow(grid, second));
  if (kDy[o] < 0) row = LandingRow(grid, column) + 1;  // the second ball leads, above the first
  const int row2 = row + kDy[o];
  if (row >= Rows || row2 < 0 || row2 >= Rows) return {};
  placed.push_back({row * Columns + column, colours[0]});
  placed.push_back({row2 * Columns + second, colours[1]});
  return placed;
}

int GroupSize(Grid& grid, int cell, int colour) {
  // Counted cells are emptied, so each one is counted once; the column tests keep the left and
  // right steps from wrapping into another row.
  if (cell < 0 || grid[cell] != colour) return 0;
  grid[cell] = Empty;
  const int c = cell % Columns;
  int size = 1;
  if (c > 0) size += GroupSize(grid, cell - 1, colour);
  if (c < Columns - 1) size += GroupSize(grid, cell + 1, colour);
  if (cell >= Columns) size += GroupSize(grid, cell - Columns, colour);
  if (cell + Columns < AGameTetris::CellCount) size += GroupSize(grid, cell + Columns, colour);
  return size;
}

// Groups of three or more that the figure completes count most; touching its colour helps.
int Value(const Grid& board, const std::vector<Placed>& placed) {
  Grid grid = board;
  for (const Placed& p : placed) grid[p.cell] = p.colour;
  int value = 0;
  for (const Placed& p : placed) {
    const int size = GroupSize(grid, p.cell, p.colour);
    // A ball in a group of four adds 400, and one touching a single ball of its colour adds 2; a
    // group holding both balls is counted once.
    value += size >= 3 ? GroupBonus * size : size;
  }
  return value;
}

}  // namespace

int ABotPlayer::FigureColumn(const ATetrisFigure& figure, AGameTetris& game) {
  // The triangle slides in half cells.
  const bool triad = game.gameType == AGameTetris::Triad;
  const int step = triad ? AGameTetris::CellSize / 2 : AGameTetris::CellSize;
  const int places = triad ? TriadPositions : Columns;
  // Adding half a step makes the floor round to the nearest place: a figure 1.6 steps from the
  // board's left edge gives floor(2.1) = 2.
  const double offset = figure.x - game.BoardLeft() + step / 2.0;
  return std::clamp(static_cast<int>(std::floor(offset / step)), 0, places - 1);
}

ABotPlayer::Plan ABotPlayer::Choose(AGameTetris& game) {
  if (game.gameType == AGameTetris::Triad) return ChooseTriad(game);
  Plan best;
  const ATetrisFigure* figure = game.figure.get();
  if (figure == nullptr || figure->balls.empty()) return best;
  std::vector<int> colours;
  for (const ATetrisBall* ball : figure->balls) colours.push_back(ball->colour);
  const Grid grid = ColoursOf(game);
  const int turns = game.gameType == AGameTetris::Column ? 3 : 4;
  // Starting below any value lets the first place that fits win; when none fits, the default Plan
  // is returned.
  int bestValue = -1;
  int bestTravel = 0;
  const int from = FigureColumn(*figure, game);
  for (int column = 0; column < Columns; ++column) {
    for (int rotations = 0; rotations < turns; ++rotations) {
      const std::vector<Placed> placed = Landing(grid, game.gameType, colours, column, rotations);
      if (placed.empty()) continue;
      const int value = Value(grid, placed);
      const int travel = std::abs(column - from) + rotations;
      // Ties go to the place needing the fewest key presses, counting the columns moved plus the
      // rotations.
      if (value > bestValue || (value == bestValue && travel < bestTravel)) {
        bestValue = value;
        bestTravel = travel;
        best = {column, rotations};
      }
    }
  }
  return best;
}

ABotPlayer::Keys ABotPlayer::Decide(AGameTetris& game) {
  Keys keys;
  const ATetrisFigure* figure = game.figure.get();
  if (figure == nullptr || figure->balls.empty() || game.gameOverStage != 0) {
    planned_.clear();
    return keys;
  }
  std::vector<const ATetrisBall*> balls(figure->balls.begin(), figure->balls.end());
  // Sorted pointers identify the figure whatever the order of its balls; a new set means a new
  // figure and a new plan.
  std::sort(balls.begin(), balls.end());
  if (balls != planned_) {
    planned_ = balls;
    plan_ = Choose(game);
    rotationsLeft_ = plan_.rotations;
    fastDone_ = false;
    ticksOnFigure_ = 0;
  }
  ++ticksOnFigure_;
  if (figure->AnyAppearing() || figure->landed || fastDone_) return keys;
  if (ticksOnFigure_ > PatienceTicks) {
    keys.fast = fastDone_ = true;
    return keys;
  }
  // Rotations come first, one per tick, then sideways steps, and the fast move only once the
  // figure stands still in its column.
  if (rotationsLeft_ > 0) {
    --rotationsLeft_;
    keys.rotate = true;
    return keys;
  }
  const int column = FigureColumn(*figure, game);
  if (column > plan_.column) {
    keys.left = true;
  } else if (column < plan_.column) {
    keys.right = true;
  } else if (!figure->Sliding()) {
    keys.fast = fastDone_ = true;
  }
  return keys;
}
