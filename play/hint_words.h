// The hint's Polish: a step of the solver, a board without a solution, a
// cell that logic does not decide, and the grades of a puzzle. Short enough
// for the status line: a cell is "wiersz Y, kolumna X", a unit is named by
// its kind and number (boxes 1..9 row by row from the top left).
#pragma once

#include <QString>
#include <vector>

#include "board.h"
#include "techniques.h"

// The placement a hint leads to and why: a single, or the last elimination
// that opened it, with what it removes or, where that does not fit, without.
QString StepWords(const std::vector<TStep>& steps, bool removal = true);
// The player's digits that leave no solution; the second H takes them out.
QString InTheWayWords(const std::vector<TCellPos>& cells, const TBoard& board);
// A cell that no technique decides, with a digit of a solution it can reach.
QString GuessWords(TCellPos cell, int digit, bool severalSolutions, bool assistant);
// The puzzle itself has no solution.
QString NoSolutionWords();
// What a locked puzzle is: solutions 0, 1 (with its grade) or 2 for several.
QString PuzzleCheckWords(int solutions, TGrade grade);
// A grade's name, as the help page lists them.
QString GradeName(TGrade grade);
// "wiersz 3, kolumna 5".
QString CellWords(TCellPos pos);
