// Where each grid of a booklet stands on paper: the puzzles in order, a few
// to a page, then their solutions, smaller and more to a page. Plain geometry
// in points (1/72 inch) inside the page's printable area, so it is checked
// without a printer.
#pragma once

#include <QRectF>
#include <QSize>
#include <QStringList>
#include <vector>

#include "play/booklet.h"

struct TPrintSlot {
  int Puzzle = 0;         // index into the booklet's puzzles
  bool Solution = false;  // the puzzle's solution, not the puzzle
  QRectF Caption;         // the level, the number and the date, above the grid
  QRectF Grid;            // a square of 9 x 9 cells
  // The puzzle's line under its grid, never wider than the grid: its nine
  // groups, LineGroups to a printed row (9, 3 or 1), in LineRows rows. Empty
  // for a solution.
  QRectF Line;
  double CaptionPoints = 0;
  double LinePoints = 0;
  int LineGroups = 9;
  int LineRows = 1;
};
using TPrintPage = std::vector<TPrintSlot>;

inline constexpr int kSolutionsPerPage = kSolutionsLayout.GridsPerPage;

// The line's face, which the layout measures by and the page draws in: its
// advance in ems (DejaVu Sans Mono's is 1233/2048), and the sizes the line
// keeps to, small enough for a row of three groups under six grids a page,
// never so small that it cannot be read and typed back.
inline constexpr char kLineFamily[] = "DejaVu Sans Mono";
inline constexpr double kLineAdvance = 0.61;
inline constexpr double kLeastLinePoints = 7;
inline constexpr double kMostLinePoints = 9;

// Columns and rows of grids for a number a page (PageLayoutOf).
QSize PageGrid(int gridsPerPage);
// The printed rows of a puzzle's grouped line, groups to a row.
QStringList LineRows(const QString& line, int groups);

// Every page of the booklet, puzzle pages first, in the printable area (its
// top left is where the page's painter starts).
std::vector<TPrintPage> LayOutBooklet(const QRectF& printable, const TBooklet& booklet);
