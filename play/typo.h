// A puzzle typed in with no solution points at its likely typo: the fewest
// of its givens whose removal leaves it a solution, found by the same search
// that names the player's digits in the way of a solution.
#pragma once

#include <QString>
#include <vector>

#include "board.h"
#include "solver.h"

// The givens of grid (the locked puzzle's digits) in the way of every
// solution, X outer: the fewest, and of those, where there is a choice, ones
// whose removal leaves one solution. Empty when grid has a solution, or when
// no removal of givens gives one.
std::vector<TCellPos> GivensInTheWay(const TPuzzle& grid);
// "Brak rozwiązania: sprawdź wiersz 3, kolumnę 4"; several cells are listed
// in the same words, parted by semicolons.
QString TypoWords(const std::vector<TCellPos>& cells);
// The same for a status line too narrow for the list: the cells are marked.
QString TypoShortWords();
