// A solution counter for 9×9 puzzles that stops as soon as it has seen enough:
// the mask tools, the hint and the check of a locked puzzle only ask "none,
// one, or more than one?".
//
// A puzzle is 81 values in board order, cell (X, Y) at index 9 * (X - 1) +
// (Y - 1) (column-major, as core/board.h); 0 is an open cell, 1..9 a given.
// Counting is invariant under any fixed cell order, so callers that only
// count may use any order they like as long as rows, columns and boxes keep
// their meaning.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

using TPuzzle = std::array<uint8_t, 81>;

// Index of cell (X, Y), both 1..9.
constexpr int CellIndex(int x, int y) {
  return 9 * (x - 1) + (y - 1);
}

// The number of solutions of the puzzle, counted up to limit (>= 1): the
// result is min(count, limit). Givens that clash with each other give 0. When
// solutions is not null, the solutions counted are appended to it (the caller
// owns the vector).
int CountSolutions(const TPuzzle& values, int limit = 2, std::vector<TPuzzle>* solutions = nullptr);
