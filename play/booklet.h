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
  QString Line;  // the givens as one line of 81 characters, no line end
};

struct TBooklet {
  std::vector<TPrintedPuzzle> Puzzles;
  int GridsPerPage = 1;    // 1, 2, 4 or 6
  bool Solutions = false;  // pages of solutions after the puzzles
  QString Date;            // as the captions print it: "2.01.2027"
};
