// What goes on paper: puzzles with their captions and 81-character lines, and
// the solutions that follow them. The state of play fills it; the view lays
// it out on pages and carries it to a printer or a PDF file.
#pragma once

#include <QString>
#include <vector>

#include "board.h"

struct TPrintedPuzzle {
  // Given cells print black; Filled cells that are not Given print grey.
  TBoard Puzzle{};
  // Every cell a digit when the solution is known; otherwise HasSolution is
  // false and no solution is printed for this puzzle.
  TBoard Solution{};
  bool HasSolution = false;
  QString Kind;  // "Łatwa", "Trudniejsza", "Trudna", "Pomocnik" or "Plansza"
  int Number = 1;
  // The givens as their line of 81 characters, in nine groups of nine (a
  // row of the board each) parted by spaces, which a paste skips.
  QString Line;
};

// A page's table of grids: so many a page, in so many columns and rows.
struct TPageLayout {
  int GridsPerPage, Columns, Rows;
};
// The choices of grids a page, in the order the dialog offers them; the
// solutions' pages have a layout of their own, whatever the puzzles' hold.
inline constexpr TPageLayout kPageLayouts[] = {{1, 1, 1}, {2, 1, 2}, {4, 2, 2}, {6, 2, 3}};
inline constexpr TPageLayout kSolutionsLayout = {12, 3, 4};

// The layout of a number of grids a page; any number not offered lays out as
// the first.
constexpr TPageLayout PageLayoutOf(int gridsPerPage) {
  for (const TPageLayout& l : kPageLayouts)
    if (l.GridsPerPage == gridsPerPage) return l;
  return gridsPerPage == kSolutionsLayout.GridsPerPage ? kSolutionsLayout : kPageLayouts[0];
}

struct TBooklet {
  std::vector<TPrintedPuzzle> Puzzles;
  int GridsPerPage = 1;    // one of kPageLayouts
  bool Solutions = false;  // pages of solutions after the puzzles
  QString Date;            // as the captions print it: "2.01.2027"
};
