// The solutions a deal can start from, up to the digit shift.
//
// Every step of GenerateSolution maps solutions to solutions, and relabelling
// the digits never changes how many solutions a set of givens allows. So
// whether a mask yields a one-solution puzzle depends only on the grid before
// the shift is applied, and that grid is one of 3 base grids × 9 column swaps ×
// 9 row swaps × 4 band choices × 4 stack choices × 4 turns = 15,552.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "solution_count.h"

constexpr int kDealGridCount = 15552;

// All 15,552 grids in board order (see solution_count.h), made by calling the
// core steps on Board; Board is restored afterwards. Grid j was turned j % 4
// times: the turn is the innermost loop, so grids 4m .. 4m + 3 are the four
// turns of one unturned grid.
std::vector<TPuzzle> DealGrids();

// Where each cell of a deal grid comes from: deal grid j holds, at cell c, the
// digit of base grid `base` at cell `from[c]`.
struct TDealMap {
  int base;                      // 1..3
  std::array<uint8_t, 81> from;  // cell of the base grid
};

// The maps of all 15,552 deal grids, in the order of DealGrids. Made by the
// same core steps on a board whose values name their starting cells.
std::vector<TDealMap> DealMaps();

// Base grid g (1..3) in board order, as LoadBaseGrid leaves it.
TPuzzle BaseGrid(int g);
