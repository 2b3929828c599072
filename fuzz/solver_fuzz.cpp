// Any board through the solver, core only: its solution count, its grade,
// the digits in the way of a board without a solution, every technique of
// the table on its candidates, and hint after hint, each checked against
// every solution the board has, and each chain's links (a forcing step's
// branches) against the table the step was found on.
//
// Input: a mode byte, then either 81 cell bytes (raw: a byte of 128 or more
// is the digit byte % 10, anything less an empty cell; such boards mostly
// clash) or, when the mode is odd, pairs of bytes that edit a solved base
// grid: a cell (byte % 81) and what it holds (byte % 10, 0 for empty). The
// edited digits count as the player's. The mode's bits 3..5 give the number
// of hints to play, 1..8.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "check.h"
#include "generator.h"
#include "link_checks.h"
#include "solver.h"
#include "techniques.h"

namespace {

// Whether every unit holds each digit once.
bool Complete(const TPuzzle& grid) {
  for (const TUnit& unit : Units()) {
    unsigned seen = 0;
    for (int c : unit) seen |= 1u << grid[c];
    if (seen != kAllDigits) return false;
  }
  return true;
}

// Whether digit at cell stands in no solution of grid.
bool InNoSolution(TPuzzle grid, int cell, int digit) {
  grid[cell] = uint8_t(digit);
  return CountSolutions(grid, 1) == 0;
}

// Whether digit at cell stands in no solution: with one solution the
// solution itself says so; with several, a search for one with the digit.
struct TNever {
  const TPuzzle& grid;
  int count;
  const std::vector<TPuzzle>& solutions;
  bool operator()(int cell, int digit) const {
    return count == 1 ? solutions[0][cell] != digit : InNoSolution(grid, cell, digit);
  }
};

// Each technique of the table on the board's candidates, the uniqueness ones
// where the board has one solution: what it removes is in no solution, what
// it places is the only digit any solution has there. The hints reach a
// technique only where every easier one has nothing to do; here each finder
// meets every board. On a board of several solutions a search for each
// elimination took three quarters of the time: every elimination is checked
// against the two solutions counted, the first of each step by a search.
void CheckFinders(const TPuzzle& grid, int count, const std::vector<TPuzzle>& solutions) {
  const TNever never{grid, count, solutions};
  const auto inNoneCounted = [&](int cell, int digit) {
    return std::none_of(solutions.begin(), solutions.end(),
                        [&](const TPuzzle& s) { return s[cell] == digit; });
  };
  TCandidates k = TCandidates::Of(grid);
  k.oneSolution = count == 1;
  for (const TTechniqueRow& row : TechniqueTable()) {
    if (row.needsOneSolution && !k.oneSolution) continue;
    const std::optional<TStep> step = row.find(k);
    if (!step) continue;
    FUZZ_CHECK(step->technique == row.technique);
    if (step->eliminations.empty()) {
      // A single, or a forcing step whose branches all place one digit.
      FUZZ_CHECK(step->cell >= 0 && step->cell < 81 && grid[step->cell] == 0);
      FUZZ_CHECK(row.grade == grSingles || row.grade == grForcing);
      for (const TPuzzle& s : solutions) FUZZ_CHECK(s[step->cell] == step->digit);
    }
    for (const TElimination& e : step->eliminations) {
      FUZZ_CHECK(k.open[e.cell] & DigitBit(e.digit));
      FUZZ_CHECK(inNoneCounted(e.cell, e.digit));
    }
    if (!step->eliminations.empty())
      FUZZ_CHECK(never(step->eliminations[0].cell, step->eliminations[0].digit));
    for (const TLink& link : step->chain) FUZZ_CHECK(k.open[link.cell] & DigitBit(link.digit));
  }
}

// Each link of a chain follows from the one before on the table.
void CheckLinks(const TCandidates& k, const TChain& chain) {
  for (size_t i = 1; i < chain.size(); ++i)
    FUZZ_CHECK(chain[i].strong ? StrongHolds(k, chain[i - 1], chain[i])
                               : WeakHolds(chain[i - 1], chain[i]));
}

// The links of every step, on the table as the steps before it left it.
void CheckChains(const TPuzzle& grid, const std::vector<TStep>& steps) {
  TCandidates k = TCandidates::Of(grid);
  for (const TStep& step : steps) {
    const TTechnique t = step.technique;
    if (t == tqXChain || t == tqXYChain || t == tqAlternatingChain) {
      FUZZ_CHECK(step.chain.size() >= 4 && step.chain[0].strong);
      for (size_t i = 1; i < step.chain.size(); ++i)
        FUZZ_CHECK(step.chain[i].strong == (i % 2 == 1));
      CheckLinks(k, step.chain);
    }
    if (t == tqCellForcing || t == tqUnitForcing || t == tqNishio || t == tqDynamicForcing)
      FUZZ_CHECK(!step.branches.empty());
    // A net's facts may rest on several before them, or on a contradiction
    // one level down: only its branches' shape is checked.
    for (const TChain& branch : step.branches) {
      FUZZ_CHECK(!branch.empty() && !branch[0].strong);
      if (t != tqDynamicForcing) CheckLinks(k, branch);
    }
    k.Apply(step.eliminations);
  }
}

// A hint's facts: its eliminations remove no solution's digit, its placement
// is the only digit any solution has there, and the count keeps as it goes
// in.
void CheckHint(const TPuzzle& grid, const std::vector<TStep>& steps) {
  std::vector<TPuzzle> solutions;
  const int count = CountSolutions(grid, 2, &solutions);
  FUZZ_CHECK(count >= 1);
  const TNever never{grid, count, solutions};
  const TStep& last = steps.back();
  FUZZ_CHECK(last.cell >= 0 && last.cell < 81 && grid[last.cell] == 0);
  FUZZ_CHECK(last.digit >= 1 && last.digit <= 9);
  for (const TStep& step : steps) {
    FUZZ_CHECK(step.cell == last.cell && step.digit == last.digit);
    for (const TElimination& e : step.eliminations) FUZZ_CHECK(never(e.cell, e.digit));
  }
  for (int d = 1; d <= 9; ++d)
    if (d != last.digit) FUZZ_CHECK(never(last.cell, d));
  TPuzzle next = grid;
  next[last.cell] = uint8_t(last.digit);
  const int nextCount = CountSolutions(next, 2);
  FUZZ_CHECK(nextCount >= 1 && nextCount <= count);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const uint8_t mode = data[0];
  ++data, --size;
  TPuzzle grid{};
  std::array<bool, 81> players{};
  if (mode & 1) {
    const int base = (mode >> 1) % 3;
    for (int c = 0; c < 81; ++c) grid[c] = uint8_t(BaseGrids[base][c % 9][c / 9] - '0');
    for (; size >= 2; data += 2, size -= 2) {
      const int cell = data[0] % 81;
      grid[cell] = uint8_t(data[1] % 10);
      players[cell] = grid[cell] != 0;
    }
  } else {
    for (int c = 0; c < 81 && c < int(size); ++c)
      grid[c] = data[c] >= 128 ? uint8_t(data[c] % 10) : 0;
  }

  std::vector<TPuzzle> solutions;
  const int count = CountSolutions(grid, 2, &solutions);
  FUZZ_CHECK(count >= 0 && count <= 2 && int(solutions.size()) == count);
  for (const TPuzzle& s : solutions) {
    FUZZ_CHECK(Complete(s));
    for (int c = 0; c < 81; ++c) FUZZ_CHECK(!grid[c] || grid[c] == s[c]);
  }
  if (count == 0) {
    // A small search: what it finds must hold however soon it stops.
    const std::vector<int> inTheWay = DigitsInTheWay(grid, players, 2000);
    TPuzzle repaired = grid;
    for (int c : inTheWay) {
      FUZZ_CHECK(players[c] && grid[c]);
      repaired[c] = 0;
    }
    if (!inTheWay.empty()) FUZZ_CHECK(CountSolutions(repaired, 1) == 1);
    return 0;
  }
  if (count == 1) FUZZ_CHECK(GradeOf(grid) <= grForcing);
  CheckFinders(grid, count, solutions);

  for (int hints = (mode >> 3 & 7) + 1; hints > 0; --hints) {
    const std::vector<TStep> steps = NextHint(grid, count == 1);
    if (steps.empty()) break;
    CheckHint(grid, steps);
    CheckChains(grid, steps);
    grid[steps.back().cell] = uint8_t(steps.back().digit);
  }
  return 0;
}
