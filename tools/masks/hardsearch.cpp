// hardsearch: looks for puzzles harder than qqwing's "expert" ones, for the
// bench's set of hard puzzles. From a deal grid with its digits shifted at
// random, a minimal puzzle (givens taken away in random order while one
// solution remains); then a local search over its givens: a move puts one
// taken given back and takes givens away again until the puzzle is minimal,
// and is kept when the puzzle is at least as hard. Hard is the rating of the
// hardest step on the easiest path (RateOf), then the number of net steps on
// it. Prints each start's hardest puzzle that needs nets, one a line, row by
// row, with its rating and net steps.
//
//   hardsearch [--starts N] [--moves N] [--seed N]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "deal_grids.h"
#include "techniques.h"

namespace {

struct THardness {
  int rating = 0;
  int nets = 0;
  auto operator<=>(const THardness&) const = default;
};

// The easiest path to the solution, as RateOf walks it, with its net steps counted.
THardness HardnessOf(const TPuzzle& puzzle) {
  TCandidates k = TCandidates::Of(puzzle);
  THardness hard;
  for (int open = int(std::count(puzzle.begin(), puzzle.end(), 0)); open > 0;) {
    std::optional<TStep> step = FindSingle(k);
    if (!step) step = FindElimination(k);
    if (!step) return {};
    hard.rating = std::max(hard.rating, RatingOfTechnique(step->technique));
    hard.nets += step->technique == tqDynamicForcing;
    if (step->eliminations.empty()) {
      k.Place(step->cell, step->digit);
      --open;
    } else {
      k.Apply(step->eliminations);
    }
  }
  return hard;
}

// Takes givens away in the order given while the puzzle keeps one solution.
void Minimise(TPuzzle& puzzle, const std::vector<int>& order) {
  for (int c : order) {
    if (!puzzle[c]) continue;
    const uint8_t digit = puzzle[c];
    puzzle[c] = 0;
    if (CountSolutions(puzzle, 2) != 1) puzzle[c] = digit;
  }
}

std::string Text(const TPuzzle& puzzle) {
  std::string text(81, '.');
  for (int n = 0; n < 81; ++n) {
    const uint8_t v = puzzle[CellIndex(n % 9 + 1, n / 9 + 1)];
    if (v) text[n] = char('0' + v);
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  int starts = 20, moves = 60;
  unsigned seed = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--starts")
      starts = std::max(1, std::atoi(argv[i + 1]));
    else if (arg == "--moves")
      moves = std::max(0, std::atoi(argv[i + 1]));
    else if (arg == "--seed")
      seed = unsigned(std::atol(argv[i + 1]));
  }
  std::mt19937 rng(seed);
  const std::vector<TPuzzle> grids = DealGrids();
  std::vector<int> cells(81);
  std::iota(cells.begin(), cells.end(), 0);
  for (int s = 0; s < starts; ++s) {
    TPuzzle solution = grids[rng() % grids.size()];
    std::array<uint8_t, 10> shift{};
    std::iota(shift.begin(), shift.end(), uint8_t(0));
    std::shuffle(shift.begin() + 1, shift.end(), rng);
    for (uint8_t& v : solution) v = shift[v];
    TPuzzle best = solution;
    std::shuffle(cells.begin(), cells.end(), rng);
    Minimise(best, cells);
    THardness hardest = HardnessOf(best);
    for (int m = 0; m < moves; ++m) {
      TPuzzle next = best;
      std::vector<int> taken;
      for (int c = 0; c < 81; ++c)
        if (!next[c]) taken.push_back(c);
      const int back = taken[rng() % taken.size()];
      next[back] = solution[back];
      std::shuffle(cells.begin(), cells.end(), rng);
      std::erase(cells, back);
      Minimise(next, cells);
      cells.push_back(back);
      const THardness hard = HardnessOf(next);
      if (hard >= hardest) best = next, hardest = hard;
    }
    if (hardest.rating >= RatingOfTechnique(tqDynamicForcing))
      std::printf("%s  rating %d, %d net steps\n", Text(best).c_str(), hardest.rating,
                  hardest.nets);
    std::fflush(stdout);
  }
}
