// Where each grid of a booklet stands on paper: the puzzles in order, a few
// to a page, then their solutions, smaller and more to a page. Plain geometry
// in points (1/72 inch) inside the page's printable area, so it is checked
// without a printer.
#pragma once

#include <QRectF>
#include <QSize>
#include <vector>

#include "play/booklet.h"

struct TPrintSlot {
  int Puzzle = 0;         // index into the booklet's puzzles
  bool Solution = false;  // the puzzle's solution, not the puzzle
  QRectF Caption;         // the level, the number and the date, above the grid
  QRectF Grid;            // a square of 9 x 9 cells
  QRectF Line;            // the 81-character line under a puzzle; empty for a solution
  double CaptionPoints = 0;
  double LinePoints = 0;
};
using TPrintPage = std::vector<TPrintSlot>;

// Solutions fill pages of 3 across and 4 down, whatever the puzzles' pages hold.
inline constexpr int kSolutionsPerPage = 12;

// Columns and rows of grids for a number a page: 1, 2, 4, 6 (or 12 for
// solutions); anything else lays out as 1.
QSize PageGrid(int gridsPerPage);

// Every page of the booklet, puzzle pages first, in the printable area (its
// top left is where the page's painter starts).
std::vector<TPrintPage> LayOutBooklet(const QRectF& printable, const TBooklet& booklet);
