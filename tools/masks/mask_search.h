// The search behind maskdesign: iterated local search over masks that a half
// turn maps onto themselves, scored by the exact share of one-solution deals.
//
// A mask with n givens is the centre cell (when n is odd) and n / 2 of the 40
// half-turn pairs. A move swaps one chosen pair for one open pair. A climb
// takes improving moves, in a random order, until none is left; each move is
// first previewed on a quarter of the grids and only a promising one is
// counted in full. At the top the search shakes the mask by a few random moves
// and climbs again, keeping the new top when it is at least as good. Every
// mask counted in full goes to the pool, with its quarter turn (which has the
// same share: the deal grids are closed under turns).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "share_evaluator.h"

// The best distinct masks seen, by exact count of one-solution grids (all
// masks in one pool have the same number of givens and working set).
class TMaskPool {
 public:
  explicit TMaskPool(size_t keep) : keep_(keep) {}
  void Add(const TMask& mask, int unique);
  void Merge(const TMaskPool& other);
  // Best first; ties broken by the mask text, so the order is repeatable.
  std::vector<std::pair<TMask, int>> Best() const;

 private:
  size_t keep_;
  std::set<std::pair<int, std::string>> ranked_;  // (unique, mask text)
  std::set<std::string> known_;                   // every mask text in ranked_
};

struct TSearchPlan {
  int givens;      // 24..37
  uint64_t seed;   // the run's own seed
  int64_t budget;  // grids to examine, summed over all counts (repeatable)
  int parts = 4;   // preview on one of this many slices
  int shake = 3;   // moves in a shake, at most
  // With few givens one-solution grids are too rare to steer by, so a grid
  // whose givens miss just one known unavoidable set counts this much of a
  // one-solution grid (0: not at all, and the misses are not counted).
  double nearWeight = 0;
  // Where to start: a symmetric mask with `givens` givens; a random one if
  // empty.
  std::optional<TMask> start;
};

// One run of the search; the evaluator must not be shared with another thread.
void RunSearch(TShareEvaluator& evaluator, const TSearchPlan& plan, TMaskPool& pool);

// Symmetric masks with `givens` givens one step from a mask with one given
// more or fewer: the centre added or taken away, with one pair taken away or
// added where the parity needs it. A good mask of a neighbouring count is a
// good place to start.
std::vector<TMask> CountNeighbours(const TMask& from, int givens);
