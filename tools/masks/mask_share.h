// Masks as cell sets and their share of one-solution deals.
//
// The share of a mask is the fraction of the 15,552 deal grids (deal_grids.h)
// whose givens under the mask admit exactly one solution. A level draws its
// pickable masks uniformly, so a level's share is the plain mean over them.
#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

#include "solution_count.h"

// Cell (X, Y) is bit CellIndex(X, Y): pattern line a, character i of a table
// is bit 9 * (a - 1) + (i - 1), so the nine pattern lines read in order are
// the bits in order.
using TMask = std::bitset<81>;

// The half-turn partner of cell (X, Y) is (10 - X, 10 - Y), index 80 - c.
constexpr int HalfTurnPartner(int cell) {
  return 80 - cell;
}

// Unordered cell pairs {c, 80 - c} that the mask splits (one given, one open).
int BrokenPairs(const TMask& mask);

// The mask after a quarter turn of the board, the way RotateCounterClockwise
// turns a board: the new (X, Y) is the old (10 - Y, X).
TMask QuarterTurn(const TMask& mask);

// The givens of grid under mask: the grid's value where the mask is set, 0
// elsewhere.
TPuzzle Givens(const TPuzzle& grid, const TMask& mask);

// True when the givens of the grid under the mask have exactly one solution.
bool OneSolution(const TPuzzle& grid, const TMask& mask);

// Exact share over all deal grids: every grid is solved.
double FullShare(const TMask& mask, const std::vector<TPuzzle>& grids);

// The same number, exact, for a mask with no broken pair: a half turn maps the
// mask onto itself, so the grids turned twice more give the same answers, and
// only the turns 0 and 1 of each unturned grid are solved. Half the work.
double SymmetricShare(const TMask& mask, const std::vector<TPuzzle>& grids);

// Share over a fixed subset of grids (indices into grids).
double SampledShare(const TMask& mask, const std::vector<TPuzzle>& grids,
                    const std::vector<int>& sample);

// `count` distinct grid indices drawn from a seeded engine: the same seed
// gives the same sample on every run and library.
std::vector<int> GridSample(int count, uint64_t seed);
