// Puzzles as text, the form in which players pass them on: a line of 81
// characters or a 9 x 9 grid, cells row by row from the top left, as everyone
// outside this game writes them (the board inside is column-major).
//
// Accepted by ReadPuzzleText:
//   * cells: the digits 1..9, and "." or "0" for an empty cell, also in their
//     full-width forms (U+FF11..U+FF19, U+FF0E, U+FF10);
//   * ignored anywhere: spaces, tabs, line breaks (LF, CR LF), the no-break
//     space that web pages carry, the grid separators "|" and "+", and the
//     box-drawing characters U+2500..U+257F of grids drawn with lines;
//   * ignored on a line that holds no cell: "-" and "=", the rules drawn
//     between bands of boxes ("------+-------+------", "=====").
// Refused, so that nothing the player did not mean becomes a cell:
//   * any other character, on any line (a title, a "-" among cells, "x" or "*"
//     for an empty cell, a comma): copy the grid alone;
//   * fewer or more than 81 cells (a puzzle followed by its solution);
//   * a digit twice in a row, a column or a box.
// Nothing counts solutions: a puzzle with none or many is taken, as it would
// be typed in.
//
//   5 3 . | . 7 . | . . .        53..7....6..195....98....6.8...6...34..8.3..1
//   6 . . | 1 9 5 | . . .        7...2...6.6....28....419..5....8..79
//   . 9 8 | . . . | . 6 .
//   ------+-------+------        (one line of 81, shown broken in two)
//   ...
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "board.h"

// The one mapping between text order and the board: the n-th cell of a text
// (0..80) is row n / 9 + 1, column n % 9 + 1.
constexpr TCellPos TextCellPos(int n) {
  return {n % 9 + 1, n / 9 + 1};
}
constexpr int TextCellIndex(TCellPos pos) {
  return (pos.Y - 1) * 9 + (pos.X - 1);
}

enum TTextVerdict : int32_t {
  tvTaken = 0,
  tvStrayCharacter = 1,  // a character that is neither a cell nor ignored
  tvCellCount = 2,       // not 81 cells
  tvRepeatedDigit = 3,   // a digit twice in one row, column or box
};

enum TUnitKind : int32_t { ukRow = 0, ukColumn = 1, ukBox = 2 };

struct TPuzzleText {
  TTextVerdict Verdict = tvTaken;
  // tvTaken: each digit a Given, Filled cell; every other cell and byte zero.
  // Otherwise all zero.
  TBoard Puzzle{};
  int32_t Cells = 0;  // cells read; tvStrayCharacter: before the character
  int32_t Line = 0;   // tvStrayCharacter: its line, counted from 1
  std::string Stray;  // tvStrayCharacter: the character as it came, in UTF-8
  // tvRepeatedDigit: the first repeat found, rows before columns before
  // boxes, each kind numbered 1..9 (boxes row by row from the top left).
  TUnitKind Unit = ukRow;
  int32_t UnitNumber = 0;
  int32_t Digit = 0;
};

// Reads a puzzle from UTF-8 text; see the top of this file for the forms.
TPuzzleText ReadPuzzleText(std::string_view text);

enum TLineCells : int32_t {
  lcGivens = 0,      // the puzzle alone: Given cells
  lcAsItStands = 1,  // the givens and the player's digits: Given or Filled cells
};

// One line of 81 characters row by row, the digit of every chosen cell and "."
// for every other, then a newline. A cell whose Value is no digit writes ".".
std::string PuzzleLine(const TBoard& board, TLineCells cells);
