// Rule checks on Board. CanPlace compares Values (empty cells hold 0, so only
// shown digits clash); ComputeExcluded trusts only Filled cells.
#include "rules.h"

namespace {

// Maps a coordinate from 1 to 9 to the first one of its box; the division drops the remainder, so
// 5 gives 4 / 3 * 3 + 1 = 4 and 9 gives 7.
int BoxStart(int p) {
  return (p - 1) / 3 * 3 + 1;
}

void Exclude(const TCell& c) {
  // A foreign board file may carry any Value; only digits may index Excluded.
  if (c.Filled && IsDigit(c.Value)) Excluded[c.Value] = 1;
}

}  // namespace

// The cell at Pos is skipped, so a digit already standing there does not clash with itself. Digit
// must be 1 to 9: a 0 would match an empty cell.
bool CanPlace(TCellPos Pos, int Digit) {
  const int x = Pos.X, y = Pos.Y;
  for (int Y = 1; Y <= 9; ++Y)
    if (Y != y && Board(x, Y).Value == Digit) {
      ConflictPos = {x, Y};
      return false;
    }
  for (int X = 1; X <= 9; ++X)
    if (X != x && Board(X, y).Value == Digit) {
      ConflictPos = {X, y};
      return false;
    }
  const int bx = BoxStart(x), by = BoxStart(y);
  for (int X = bx; X < bx + 3; ++X)
    for (int Y = by; Y < by + 3; ++Y)
      if ((X != x || Y != y) && Board(X, Y).Value == Digit) {
        ConflictPos = {X, Y};
        return false;
      }
  return true;
}

void ComputeExcluded(TCellPos Pos) {
  const int x = Pos.X, y = Pos.Y;
  // Excluded is shared between calls, so marks left from the previous cell must go first.
  for (int d = 1; d <= 9; ++d) Excluded[d] = 0;
  for (int Y = 1; Y <= 9; ++Y)
    if (Y != y) Exclude(Board(x, Y));
  for (int X = 1; X <= 9; ++X)
    if (X != x) Exclude(Board(X, y));
  const int bx = BoxStart(x), by = BoxStart(y);
  // Box cells on the same row or column come up twice, which is harmless because Exclude sets a
  // flag and counts nothing.
  for (int X = bx; X < bx + 3; ++X)
    for (int Y = by; Y < by + 3; ++Y)
      if (X != x || Y != y) Exclude(Board(X, Y));
}

int CountCandidates(int& Last) {
  int count = 0;
  for (int d = 1; d <= 9; ++d)
    if (!Excluded[d]) {
      ++count;
      Last = d;
    }
  return count;
}

std::vector<TCellPos> FillSingles() {
  return FillSingles([](TCellPos pos, int digit) {
    TCell& c = Board(pos.X, pos.Y);
    c.Value = digit;
    c.Filled = 1;
    ++FilledCount;
  });
}

std::vector<TCellPos> FillSingles(const TPlaceDigit& place) {
  std::vector<TCellPos> filled;
  for (int X = 1; X <= 9; ++X)
    for (int Y = 1; Y <= 9; ++Y) {
      const TCell& c = Board(X, Y);
      if (c.Given || c.Filled) continue;
      // Worked out afresh for each cell, since a digit placed earlier in the pass can leave this
      // one with a single candidate, or with none.
      ComputeExcluded({X, Y});
      int d = 0;
      if (CountCandidates(d) != 1) continue;
      place({X, Y}, d);
      filled.push_back({X, Y});
    }
  return filled;
}
