/*
 * Randomly reorders the cell queue of new balls, and each row of a push list, by swapping two
 * positions picked with rand31 many times over.
 */
#include <utility>

#include "app/Random.h"
#include "game/Agametetris.h"

namespace {

constexpr int QueueSwaps = 1000;

}  // namespace

void AGameTetris::ShuffleQueue(std::deque<int>& queue) {
  if (queue.empty()) return;
  const auto size = static_cast<unsigned>(queue.size());
  for (int k = 0; k < QueueSwaps; ++k) {
    // a and b may come out equal, in which case that swap leaves the queue unchanged.
    const unsigned a = static_cast<unsigned>(rand31()) % size;
    const unsigned b = static_cast<unsigned>(rand31()) % size;
    std::swap(queue[a], queue[b]);
  }
}

void AGameTetris::ShuffleRows(std::vector<int>& list) {
  // Swaps stay inside one row, so no entry changes row, and entries after the last full row are
  // left in place.
  const int rows = static_cast<int>(list.size()) / Columns;
  for (int row = 0; row < rows; ++row) {
    // Twice as many swaps as a row has columns.
    for (int k = 0; k < 2 * Columns; ++k) {
      const int a = rand31() % Columns;
      const int b = rand31() % Columns;
      std::swap(list[row * Columns + a], list[row * Columns + b]);
    }
  }
}
