// Exact share of one-solution deals, fast enough to sit inside a search.
//
// Whether a mask gives grid G one solution is decided by solving, but most
// grids are settled sooner: if the givens miss an unavoidable set of G there
// are two solutions, and nothing needs solving. The evaluator knows the small
// unavoidable sets of the three base grids (deal grid j is base grid g with
// its cells moved by DealMaps, so a set of g moves with them) and, per grid,
// remembers one set that a recent mask missed (its witness): in a search,
// where masks change a few cells at a time, the witness usually still proves
// two solutions in one test. Only grids that no set rejects are solved, and a
// second solution found there becomes the grid's witness. The counts are
// exact; the sets only save time. For a mask without broken pairs only the
// turns 0 and 1 of each unturned grid are solved (see SymmetricShare).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "deal_grids.h"
#include "mask_share.h"

class TShareEvaluator {
 public:
  // Unavoidable sets from digit groups of up to maxDigits digits (4 is a good
  // balance: a second to build, and nearly as sharp as 5).
  explicit TShareEvaluator(int maxDigits);

  struct TCount {
    int unique = 0;   // grids of the working set with exactly one solution
    int grids = 0;    // size of the working set
    int missOne = 0;  // with misses counted: grids that miss exactly one known set
    int missTwo = 0;  // ... exactly two
    double Share() const { return static_cast<double>(unique) / grids; }
  };

  // The working set is turns 0 and 1 of every unturned grid for a mask with no
  // broken pair, and all 15,552 grids otherwise; either way Share() is the
  // exact share over all deal grids. With countMisses, grids without one
  // solution are also sorted by how many known sets they miss (slower: each
  // such grid scans the whole list).
  TCount Count(const TMask& mask, bool countMisses = false) {
    return Count(mask, 0, 1, countMisses);
  }

  // The same over one of `parts` fixed, disjoint slices of the working set
  // (slice `part`), each a seeded random choice of unturned grids: a cheap
  // preview of Count, used to skip masks that are clearly worse.
  TCount Count(const TMask& mask, int part, int parts, bool countMisses = false);

 private:
  struct TBits {
    uint64_t lo = 0, hi = 0;
    bool Meets(const TBits& o) const { return (lo & o.lo) | (hi & o.hi); }
    bool Empty() const { return !(lo | hi); }
    void Set(int c) { (c < 64 ? lo : hi) |= uint64_t{1} << (c % 64); }
  };
  static TBits ToBits(const TMask& mask);

  // The grid's verdict: 1 for one solution, else 0 with the grid's witness
  // set; misses counts the known sets missed, up to limit.
  int Decide(int grid, const TMask& mask, const TBits& dealGivens, const std::vector<int>& cells,
             int limit, int& misses);

  std::vector<TPuzzle> grids_;
  std::vector<TDealMap> maps_;
  std::vector<std::array<uint8_t, 81>> to_;  // inverse of maps_[j].from
  std::array<std::vector<TBits>, 3> sets_;   // per base grid, smallest first
  std::vector<TBits> witness_;               // per deal grid, in its own cells
  std::vector<int> slice_;                   // per unturned grid: a shuffled index
};
