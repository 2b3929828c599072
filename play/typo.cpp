// The typo search runs once, when a puzzle is locked, over the givens alone:
// every given may be the wrong one. One or two typos are what a player
// makes, and those are found exactly, every given and every pair of them
// tried out (a pair's count of solutions takes microseconds, 500 pairs a few
// milliseconds), a removal that leaves one solution before one that leaves
// several; beyond two, the bounded search of the digits in the way keeps
// the fewest it finds.
#include "play/typo.h"

#include <QStringList>
#include <array>
#include <initializer_list>

namespace {

// How many solutions grid has with the cells out taken out, up to two.
int SolutionsWithout(TPuzzle grid, std::initializer_list<int> out) {
  for (int c : out) grid[c] = 0;
  return CountSolutions(grid, 2);
}

std::vector<int> FewestInTheWay(const TPuzzle& grid) {
  if (CountSolutions(grid, 1) > 0) return {};
  std::vector<int> givens;
  for (int c = 0; c < 81; ++c)
    if (grid[c]) givens.push_back(c);
  // Of the removals of one size, one that leaves the puzzle a single
  // solution is the typo's: the puzzle as it was meant.
  std::vector<int> some;
  for (int a : givens)
    if (const int n = SolutionsWithout(grid, {a}); n == 1)
      return {a};
    else if (n > 1 && some.empty())
      some = {a};
  if (!some.empty()) return some;
  for (size_t i = 0; i < givens.size(); ++i)
    for (size_t j = i + 1; j < givens.size(); ++j)
      if (const int n = SolutionsWithout(grid, {givens[i], givens[j]}); n == 1)
        return {givens[i], givens[j]};
      else if (n > 1 && some.empty())
        some = {givens[i], givens[j]};
  if (!some.empty()) return some;
  std::array<bool, 81> removable{};
  for (int c : givens) removable[c] = true;
  return DigitsInTheWay(grid, removable);
}

}  // namespace

std::vector<TCellPos> GivensInTheWay(const TPuzzle& grid) {
  std::vector<TCellPos> cells;
  for (int c : FewestInTheWay(grid)) cells.push_back(CellPos(c));
  return cells;
}

QString TypoWords(const std::vector<TCellPos>& cells) {
  QStringList places;
  for (TCellPos pos : cells) places << QString("wiersz %1, kolumnę %2").arg(pos.Y).arg(pos.X);
  return "Brak rozwiązania: sprawdź " + places.join("; ");
}

QString TypoShortWords() {
  return "Brak rozwiązania: sprawdź zaznaczone pola";
}
