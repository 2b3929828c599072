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

// Whether two different cells share a row, a column or a box.
constexpr bool Sees(int a, int b) {
  return a != b &&
         (RowUnit(a) == RowUnit(b) || ColumnUnit(a) == ColumnUnit(b) || BoxOf(a) == BoxOf(b));
}

// The tables below are made by the compiler: the techniques read them at
// nearly every step, now without a call and a guard each time.
using TUnit = std::array<uint8_t, 9>;
using TPeers = std::array<uint8_t, 20>;
namespace tables {
// Taken row by row from the top, each row left to right, cells come in the
// order along every unit.
constexpr std::array<TUnit, 27> MakeUnits() {
  std::array<TUnit, 27> units{};
  std::array<int, 27> filled{};
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) {
      const int cell = 9 * x + y;
      for (int u : {RowUnit(cell), ColumnUnit(cell), BoxUnit(cell)})
        units[u][filled[u]++] = static_cast<uint8_t>(cell);
    }
  return units;
}
constexpr std::array<TPeers, 81> MakePeers() {
  std::array<TPeers, 81> all{};
  for (int c = 0; c < 81; ++c)
    for (int p = 0, n = 0; p < 81; ++p)
      if (Sees(c, p)) all[c][n++] = static_cast<uint8_t>(p);
  return all;
}
inline constexpr std::array<TUnit, 27> kUnits = MakeUnits();
inline constexpr std::array<TPeers, 81> kPeers = MakePeers();
}  // namespace tables

// The nine cells of each unit, in rising order along it.
constexpr const std::array<TUnit, 27>& Units() {
  return tables::kUnits;
}
// The 20 cells each cell sees, in rising order.
constexpr const std::array<TPeers, 81>& Peers() {
  return tables::kPeers;
}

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
