// Share computations. All of them solve one grid at a time with the counter
// that stops at two; they differ only in which grids they solve.
#include "mask_share.h"

#include <algorithm>
#include <numeric>
#include <random>

#include "deal_grids.h"

int BrokenPairs(const TMask& mask) {
  int broken = 0;
  for (int c = 0; c < 40; ++c) broken += mask[c] != mask[HalfTurnPartner(c)];
  return broken;
}

TMask QuarterTurn(const TMask& mask) {
  TMask turned;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) turned[CellIndex(x, y)] = mask[CellIndex(10 - y, x)];
  return turned;
}

TPuzzle Givens(const TPuzzle& grid, const TMask& mask) {
  TPuzzle givens{};
  for (int c = 0; c < 81; ++c) givens[c] = mask[c] ? grid[c] : 0;
  return givens;
}

bool OneSolution(const TPuzzle& grid, const TMask& mask) {
  return CountSolutions(Givens(grid, mask), 2) == 1;
}

double FullShare(const TMask& mask, const std::vector<TPuzzle>& grids) {
  int unique = 0;
  for (const TPuzzle& grid : grids) unique += OneSolution(grid, mask);
  return static_cast<double>(unique) / static_cast<double>(grids.size());
}

double SymmetricShare(const TMask& mask, const std::vector<TPuzzle>& grids) {
  int unique = 0;
  for (size_t j = 0; j < grids.size(); j += 4)
    unique += OneSolution(grids[j], mask) + OneSolution(grids[j + 1], mask);
  return 2.0 * unique / static_cast<double>(grids.size());
}

double SampledShare(const TMask& mask, const std::vector<TPuzzle>& grids,
                    const std::vector<int>& sample) {
  int unique = 0;
  for (const int j : sample) unique += OneSolution(grids[j], mask);
  return static_cast<double>(unique) / static_cast<double>(sample.size());
}

std::vector<int> GridSample(int count, uint64_t seed) {
  // A partial Fisher-Yates shuffle on the engine's raw output, whose sequence
  // the standard fixes, so a seed names the same sample on every library.
  std::vector<int> all(kDealGridCount);
  std::iota(all.begin(), all.end(), 0);
  std::mt19937_64 engine(seed);
  count = std::min(count, kDealGridCount);
  for (int i = 0; i < count; ++i) {
    const uint64_t span = static_cast<uint64_t>(kDealGridCount - i);
    std::swap(all[i], all[i + static_cast<int>(engine() % span)]);
  }
  all.resize(count);
  return all;
}
