// The typo search runs once, when a puzzle is locked, over the givens alone:
// every given may be the wrong one. One or two typos are what a player
// makes, and those are found exactly, every given and every pair of them
// tried out (a pair's count of solutions takes microseconds, 500 pairs a few
// milliseconds); beyond two, the bounded search of the digits in the way
// keeps the fewest it finds.
#include "play/typo.h"

#include <QStringList>
#include <array>
#include <initializer_list>

namespace {

bool SolvesWithout(TPuzzle grid, std::initializer_list<int> out) {
  for (int c : out) grid[c] = 0;
  return CountSolutions(grid, 1) > 0;
}

std::vector<int> FewestInTheWay(const TPuzzle& grid) {
  if (CountSolutions(grid, 1) > 0) return {};
  std::vector<int> givens;
  for (int c = 0; c < 81; ++c)
    if (grid[c]) givens.push_back(c);
  for (int a : givens)
    if (SolvesWithout(grid, {a})) return {a};
  for (size_t i = 0; i < givens.size(); ++i)
    for (size_t j = i + 1; j < givens.size(); ++j)
      if (SolvesWithout(grid, {givens[i], givens[j]})) return {givens[i], givens[j]};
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
