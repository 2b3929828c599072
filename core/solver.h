// The solver's ground: a board's digits as a puzzle (solution_count.h), the
// units and who sees whom, and which of the player's digits stand in the
// way of any solution. What a cell's digit means to play (a given, a locked
// digit, the player's) is the caller's to say.
//
// Units are numbered 0..26: rows 1..9 are 0..8, columns 1..9 are 9..17 and
// boxes 1..9 (row by row from the top left) are 18..26. Every file of the
// core names a cell's units and the digits through the helpers below.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board.h"
#include "solution_count.h"

constexpr TCellPos CellPos(int cell) {
  return {cell / 9 + 1, cell % 9 + 1};
}
constexpr int BoxOf(int cell) {
  return cell % 9 / 3 * 3 + cell / 27;  // 0..8, row by row
}

// The unit numbers of a cell's row, column and box.
constexpr int RowUnit(int cell) {
  return cell % 9;
}
constexpr int ColumnUnit(int cell) {
  return 9 + cell / 9;
}
constexpr int BoxUnit(int cell) {
  return 18 + BoxOf(cell);
}
constexpr bool InUnit(int cell, int unit) {
  return unit < 9    ? RowUnit(cell) == unit
         : unit < 18 ? ColumnUnit(cell) == unit
                     : BoxUnit(cell) == unit;
}

// Digits as bit sets: bit d for digit d, so the nine digits are bits 1..9.
constexpr uint16_t DigitBit(int digit) {
  return static_cast<uint16_t>(1u << digit);
}
constexpr uint16_t kAllDigits = 0x3FE;

// The set bits of a word, by halves: the portable build has no popcnt
// instruction, and std::popcount calls a library routine there.
constexpr int BitCount(uint32_t w) {
  w -= w >> 1 & 0x55555555u;
  w = (w & 0x33333333u) + (w >> 2 & 0x33333333u);
  w = (w + (w >> 4)) & 0x0F0F0F0Fu;
  return static_cast<int>(w * 0x01010101u >> 24);
}

// The nine cells of each unit, in rising order along it.
using TUnit = std::array<uint8_t, 9>;
const std::array<TUnit, 27>& Units();
// Whether two different cells share a row, a column or a box.
bool Sees(int a, int b);
// The 20 cells each cell sees, in rising order.
using TPeers = std::array<uint8_t, 20>;
const std::array<TPeers, 81>& Peers();

// The digits a board shows (Filled cells whose Value is a digit).
TPuzzle PuzzleOf(const TBoard& board);

// The fewest filled cells among those marked in removable whose digits,
// taken out, leave grid with a solution, in rising order. Empty when grid
// has a solution as it stands, or when even all of them out leaves none.
// Where the cells left have several solutions, the search among them looks
// at most at nodes boards and keeps the fewest it found: always cells whose
// removal leaves a solution.
std::vector<int> DigitsInTheWay(const TPuzzle& grid, const std::array<bool, 81>& removable,
                                long nodes = 400000);
