// Timings of the core's hot paths: one whole deal as NewGame makes it
// (solution, mask, givens), and the mask tools' solution counter on a puzzle
// of 25 givens, the fewest any table holds but 24.
#include <benchmark/benchmark.h>

#include "board.h"
#include "deal_grids.h"
#include "generator.h"
#include "masks.h"
#include "solution_count.h"

namespace {

void BM_Deal(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  for (auto _ : state) {
    GenerateSolution();
    ChooseMask(level);
    MarkGivens();
    benchmark::DoNotOptimize(Board);
  }
}
BENCHMARK(BM_Deal)->DenseRange(1, 3);

// Base grid 1 under the first 25-given mask of MHard.
TPuzzle TwentyFiveGivens() {
  for (int k = 1; 10 * k <= static_cast<int>(MHard.size()); ++k) {
    ReadMask(MHard, k);
    int givens = 0;
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y) givens += GivenMask(x, y);
    if (givens != 25) continue;
    TPuzzle puzzle = BaseGrid(1);
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y)
        if (!GivenMask(x, y)) puzzle[CellIndex(x, y)] = 0;
    return puzzle;
  }
  return {};
}

void BM_CountSolutions25Givens(benchmark::State& state) {
  const TPuzzle puzzle = TwentyFiveGivens();
  for (auto _ : state) benchmark::DoNotOptimize(CountSolutions(puzzle, 2));
}
BENCHMARK(BM_CountSolutions25Givens);

}  // namespace
