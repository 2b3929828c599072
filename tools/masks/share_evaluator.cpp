// The witnesses, the filter and the solver of TShareEvaluator; see the header
// for why the counts stay exact.
#include "share_evaluator.h"

#include <numeric>
#include <random>

#include "unavoidable_sets.h"

TShareEvaluator::TShareEvaluator(int maxDigits)
    : grids_(DealGrids()),
      maps_(DealMaps()),
      to_(maps_.size()),
      witness_(maps_.size()),
      slice_(maps_.size() / 4) {
  for (int g = 1; g <= 3; ++g)
    for (const TMask& set : DigitGroupUnavoidables(BaseGrid(g), maxDigits))
      sets_[g - 1].push_back(ToBits(set));
  for (size_t j = 0; j < maps_.size(); ++j)
    for (int c = 0; c < 81; ++c) to_[j][maps_[j].from[c]] = static_cast<uint8_t>(c);
  // Slices mix all base grids and swaps: a fixed shuffle, dealt out in turn.
  std::iota(slice_.begin(), slice_.end(), 0);
  std::mt19937_64 engine(81);
  for (size_t i = slice_.size() - 1; i > 0; --i) std::swap(slice_[i], slice_[engine() % (i + 1)]);
}

TShareEvaluator::TBits TShareEvaluator::ToBits(const TMask& mask) {
  TBits bits;
  for (int c = 0; c < 81; ++c)
    if (mask[c]) bits.Set(c);
  return bits;
}

int TShareEvaluator::Decide(int grid, const TMask& mask, const TBits& dealGivens,
                            const std::vector<int>& cells, int limit, int& misses) {
  misses = 0;
  if (limit == 1 && !witness_[grid].Empty() && !witness_[grid].Meets(dealGivens)) {
    misses = 1;
    return 0;
  }
  const TDealMap& map = maps_[grid];
  TBits givens;  // the same cells in base-grid terms
  for (const int c : cells) givens.Set(map.from[c]);
  for (const TBits& set : sets_[map.base - 1]) {
    if (set.Meets(givens)) continue;
    if (misses++ == 0) {
      TBits own;
      for (int b = 0; b < 81; ++b)
        if ((b < 64 ? set.lo : set.hi) >> (b % 64) & 1) own.Set(to_[grid][b]);
      witness_[grid] = own;
    }
    if (misses == limit) return 0;
  }
  if (misses > 0) return 0;

  std::vector<TPuzzle> solutions;
  if (CountSolutions(Givens(grids_[grid], mask), 2, &solutions) == 1) return 1;
  // Any solution other than the grid differs from it on an unavoidable set.
  for (const TPuzzle& other : solutions)
    if (other != grids_[grid]) witness_[grid] = ToBits(Difference(other, grids_[grid]));
  misses = 1;
  return 0;
}

TShareEvaluator::TCount TShareEvaluator::Count(const TMask& mask, int part, int parts,
                                               bool countMisses) {
  const bool symmetric = BrokenPairs(mask) == 0;
  std::vector<int> cells;
  for (int c = 0; c < 81; ++c)
    if (mask[c]) cells.push_back(c);
  const TBits dealGivens = ToBits(mask);

  TCount count;
  for (int j = 0; j < kDealGridCount; ++j) {
    if (symmetric && j % 4 >= 2) continue;  // same answer as turn j % 4 - 2
    if (parts > 1 && slice_[j / 4] % parts != part) continue;
    ++count.grids;
    int misses = 0;
    count.unique += Decide(j, mask, dealGivens, cells, countMisses ? 3 : 1, misses);
    count.missOne += misses == 1;
    count.missTwo += misses == 2;
  }
  return count;
}
