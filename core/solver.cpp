// The units, and the repair of a board that lost its solutions: a depth-first
// search over bit sets of the digits each row, column and box holds, always
// on the open cell with the fewest digits left, that counts what it changes.
#include "solver.h"

#include <bit>

namespace {

// The digits held by each unit, kept as cells are set.
struct TUsed {
  uint16_t unit[27] = {};

  uint16_t Free(int cell) const {
    return kAllDigits & ~(unit[RowUnit(cell)] | unit[ColumnUnit(cell)] | unit[BoxUnit(cell)]);
  }
  void Toggle(int cell, int digit) {
    for (int u : {RowUnit(cell), ColumnUnit(cell), BoxUnit(cell)}) unit[u] ^= DigitBit(digit);
  }
};

// Fills the grid's open cells and its removable ones, each removable cell's
// own digit tried first, keeping the assignment that changes the fewest of
// them. Gives up after its number of nodes with the best found so far.
struct TRepair {
  long most;     // nodes to look at
  TPuzzle grid;  // fixed digits; 0 for cells to assign
  TPuzzle want;  // the removable cells' digits; 0 elsewhere
  TUsed used;
  int best = 82;
  TPuzzle bestGrid{};
  long nodes = 0;
  // The cells still to assign, bit c % 64 of word c / 64 for cell c: a node
  // looks at them alone, in rising order.
  std::array<uint64_t, 2> open{};

  void Search(int cost) {
    if (++nodes > most) return;
    int cell = -1, cellCount = 10, bound = 0;
    uint16_t cellFree = 0;
    for (int w = 0; w < 2; ++w)
      for (uint64_t bits = open[w]; bits; bits &= bits - 1) {
        const int c = 64 * w + std::countr_zero(bits);
        const uint16_t free = used.Free(c);
        if (!free) return;  // a cell with no digit left: this board has no way on
        if (want[c] && !(free >> want[c] & 1)) ++bound;  // this one must change
        const int n = BitCount(free);
        if (n < cellCount) cell = c, cellCount = n, cellFree = free;
      }
    if (cost + bound >= best) return;
    if (cell < 0) {
      best = cost, bestGrid = grid;
      return;
    }
    const int own = want[cell];
    if (own && (cellFree >> own & 1)) Try(cell, own, cost);
    for (uint16_t f = cellFree; f; f &= f - 1) {
      const int d = std::countr_zero(f);
      if (d != own) Try(cell, d, cost + (own != 0));
    }
  }

  void Try(int cell, int digit, int cost) {
    const uint64_t bit = uint64_t{1} << cell % 64;
    grid[cell] = static_cast<uint8_t>(digit);
    used.Toggle(cell, digit);
    open[cell / 64] &= ~bit;
    Search(cost);
    open[cell / 64] |= bit;
    used.Toggle(cell, digit);
    grid[cell] = 0;
  }
};

}  // namespace

TPuzzle PuzzleOf(const TBoard& board) {
  TPuzzle grid{};
  for (int c = 0; c < 81; ++c) {
    const TCell& cell = board.Cells[c / 9][c % 9];
    if (cell.Filled && IsDigit(cell.Value)) grid[c] = static_cast<uint8_t>(cell.Value);
  }
  return grid;
}

std::vector<int> DigitsInTheWay(const TPuzzle& grid, const std::array<bool, 81>& removable,
                                long nodes) {
  if (CountSolutions(grid, 1) > 0) return {};
  TPuzzle fixed = grid, want{};
  for (int c = 0; c < 81; ++c)
    if (removable[c] && grid[c]) want[c] = grid[c], fixed[c] = 0;
  std::vector<TPuzzle> solutions;
  const int count = CountSolutions(fixed, 2, &solutions);
  if (count == 0) return {};
  TPuzzle solution = solutions[0];
  std::vector<int> out;
  // With one solution, the digits in the way are exactly those it disagrees with.
  if (count > 1) {
    TRepair repair{nodes, fixed, want, {}};
    for (int c = 0; c < 81; ++c)
      if (fixed[c])
        repair.used.Toggle(c, fixed[c]);
      else
        repair.open[c / 64] |= uint64_t{1} << c % 64;
    repair.Search(0);
    if (repair.best <= 81) solution = repair.bestGrid;
  }
  for (int c = 0; c < 81; ++c)
    if (want[c] && want[c] != solution[c]) out.push_back(c);
  return out;
}
