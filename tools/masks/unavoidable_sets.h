// Unavoidable sets of a solution grid: cell sets whose digits can be
// rearranged into another valid solution while every other cell stays. Givens
// that miss any one of them leave at least two solutions, so they let a tool
// reject a mask for a grid without solving.
#pragma once

#include <cstdint>
#include <vector>

#include "mask_share.h"

// The sets found by clearing the cells of every group of 2..maxDigits digits
// and listing the other solutions of what is left: each differs from the grid
// on an unavoidable set. Only minimal ones of the collection are kept (none
// contains another), smallest first.
std::vector<TMask> DigitGroupUnavoidables(const TPuzzle& grid, int maxDigits);

// Sorts by size and drops every set that contains another one.
void KeepMinimal(std::vector<TMask>& sets);

// The cells where two solutions differ: an unavoidable set of both.
TMask Difference(const TPuzzle& a, const TPuzzle& b);
