// The solution generator: base grid, digit shift, a row and a column swap in a
// random order, up to one band and one stack swap in a random order, and 0..3
// quarter turns. The draws and their order are fixed, so a scripted sequence
// reproduces a deal exactly.
#include "generator.h"

#include <utility>

#include "random.h"

const char* const BaseGrids[3][9] = {
    {"548671239", "792345168", "136982754", "357416982", "421859673", "869237541", "614793825",
     "285164397", "973528416"},
    {"613254897", "427198536", "985367241", "148935762", "762841359", "539672184", "274589613",
     "351426978", "896713425"},
    {"521463879", "349728516", "678915423", "234657981", "187239645", "965184237", "456871392",
     "812396754", "793542168"},
};

namespace {

// The two line numbers (1..3 within a group) that pair k names.
std::pair<int, int> PairLines(int k) {
  switch (k) {
    case 1: return {1, 2};
    case 2: return {1, 3};
    default: return {2, 3};
  }
}

void SwapColumns(int a, int b) {
  for (int y = 1; y <= 9; ++y) std::swap(Board(a, y), Board(b, y));
}

void SwapRows(int a, int b) {
  for (int x = 1; x <= 9; ++x) std::swap(Board(x, a), Board(x, b));
}

// Groups 1..3 exchanged by SwapBands/SwapStacks pair p (1..3).
std::pair<int, int> PairGroups(int p) {
  switch (p) {
    case 1: return {1, 2};
    case 2: return {1, 3};
    default: return {2, 3};
  }
}

}  // namespace

void LoadBaseGrid(int grid) {
  for (int y = 1; y <= 9; ++y)
    for (int x = 1; x <= 9; ++x) {
      TCell& c = Board(x, y);
      c.Value = BaseGrids[grid - 1][y - 1][x - 1] - '0';
      c.Given = 0;
      c.Filled = 0;
    }
}

void ShiftDigits(int n, bool up) {
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      int32_t& v = Board(x, y).Value;
      if (up) {
        v += n;
        if (v > 9) v -= 9;
      } else {
        v -= n;
        if (v < 1) v += 9;
      }
    }
}

void SwapColumnsInStack(int stack, int pair) {
  const auto [i, j] = PairLines(pair);
  SwapColumns(3 * stack - 3 + i, 3 * stack - 3 + j);
}

void SwapRowsInBand(int band, int pair) {
  const auto [i, j] = PairLines(pair);
  SwapRows(3 * band - 3 + i, 3 * band - 3 + j);
}

void SwapBands(int pair) {
  if (pair == 0) return;
  const auto [a, b] = PairGroups(pair);
  for (int k = 1; k <= 3; ++k) SwapRows(3 * a - 3 + k, 3 * b - 3 + k);
}

void SwapStacks(int pair) {
  if (pair == 0) return;
  const auto [a, b] = PairGroups(pair);
  for (int k = 1; k <= 3; ++k) SwapColumns(3 * a - 3 + k, 3 * b - 3 + k);
}

void RotateCounterClockwise() {
  // New (X, Y) takes old (10 - Y, X): the old right column becomes the top row.
  TBoard turned;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) turned(x, y) = Board(10 - y, x);
  Board = turned;
}

void GenerateSolution() {
  Randomize();
  DrawSolution();
}

void DrawSolution() {
  LoadBaseGrid(Random(50) % 3 + 1);

  const int n = Random(1000) % 9;
  ShiftDigits(n, Random(100) % 2 == 0);

  const int a = Random(1000) % 3 + 1;
  const int k = Random(100) % 3 + 1;
  const bool columnsFirst = Random(100) % 2 == 0;
  if (columnsFirst)
    SwapColumnsInStack(a, k);
  else
    SwapRowsInBand(a, k);
  const int a2 = Random(1000) % 3 + 1;
  const int k2 = Random(100) % 3 + 1;
  if (columnsFirst)
    SwapRowsInBand(a2, k2);
  else
    SwapColumnsInStack(a2, k2);

  const int p = Random(100) % 4;
  const bool bandsFirst = Random(100) % 2 == 0;
  if (bandsFirst)
    SwapBands(p);
  else
    SwapStacks(p);
  const int p2 = Random(100) % 4;
  if (bandsFirst)
    SwapStacks(p2);
  else
    SwapBands(p2);

  for (int turns = Random(100) % 4; turns > 0; --turns) RotateCounterClockwise();
}
