// Unavoidable sets from digit groups. With the cells of k digits cleared, the
// rest of the grid pins every other digit, so the other solutions of that
// puzzle are exactly the rearrangements of those k digits; for k up to 4 or 5
// they hold nearly all the small unavoidable sets that decide uniqueness.
#include "unavoidable_sets.h"

#include <algorithm>
#include <bit>

TMask Difference(const TPuzzle& a, const TPuzzle& b) {
  TMask d;
  for (int c = 0; c < 81; ++c) d[c] = a[c] != b[c];
  return d;
}

void KeepMinimal(std::vector<TMask>& sets) {
  std::stable_sort(sets.begin(), sets.end(),
                   [](const TMask& a, const TMask& b) { return a.count() < b.count(); });
  std::vector<TMask> kept;
  for (const TMask& s : sets) {
    const bool containsKept =
        std::any_of(kept.begin(), kept.end(), [&](const TMask& k) { return (k & ~s).none(); });
    if (!containsKept) kept.push_back(s);
  }
  sets = std::move(kept);
}

std::vector<TMask> DigitGroupUnavoidables(const TPuzzle& grid, int maxDigits) {
  std::vector<TMask> sets;
  for (unsigned digits = 1; digits < 512; ++digits) {
    const int k = std::popcount(digits);
    if (k < 2 || k > maxDigits) continue;
    TPuzzle rest = grid;
    for (uint8_t& v : rest)
      if (digits >> (v - 1) & 1u) v = 0;
    std::vector<TPuzzle> solutions;
    CountSolutions(rest, 1 << 30, &solutions);
    for (const TPuzzle& s : solutions)
      if (s != grid) sets.push_back(Difference(s, grid));
  }
  KeepMinimal(sets);
  return sets;
}
