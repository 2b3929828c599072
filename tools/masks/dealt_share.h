// Shares over the deals the game really makes.
//
// A new game reseeds the random source from the millisecond of the day twice,
// once for the solution and once for the mask, and both reseeds read the same
// millisecond: the mask draw and the base-grid draw then both come from the
// engine's first number, so a mask does not meet all 15,552 deal grids
// evenly. Here every chosen millisecond is replayed through the game's own
// GenerateSolution and ChooseMask (core/random.h's SetTimeOfDay stands in for
// the clock), and the deals are counted by mask and deal grid; the share is
// then the fraction of those deals whose givens allow exactly one solution.
// The masks are the tables built into the game.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "deal_grids.h"
#include "mask_share.h"

struct TDealtCounts {
  int64_t deals = 0;  // milliseconds replayed
  // Per level 1..3: deals of mask k (1-based) on deal grid j at
  // [(k - 1) * kDealGridCount + j]; the masks counted are every mask of the
  // table, so a drawn last mask would show.
  std::array<std::vector<uint32_t>, 3> counts;
  std::array<int, 3> masks{};  // masks in each table
};

// Replays the milliseconds first, first + step, ... below end (at most
// 86,400,000). Board and GivenMask keep the last deal; the random source
// reads the clock again afterwards.
TDealtCounts CountDeals(int64_t first, int64_t end, int64_t step);

struct TDealtShare {
  double share = 0;           // of the level's deals, exactly one solution
  int64_t lastMaskDeals = 0;  // deals of the table's last mask (must stay 0)
  int masksOnOneBase = 0;     // drawn masks that only ever met one base grid
  int masksDrawn = 0;         // distinct patterns: a repeated mask counts once
};

// Solves every (mask, grid) pair that occurred at the level (1..3), on
// `threads` threads.
TDealtShare DealtShare(const TDealtCounts& counts, int level, const std::vector<TPuzzle>& grids,
                       unsigned threads);

// The game's mask k of a level (1-based) as a cell set.
TMask GameMask(int level, int k);
