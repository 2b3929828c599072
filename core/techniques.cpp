// Each technique scans the candidate table for its pattern and returns the
// first one that removes something, so a step never repeats what is already
// known. Unit cells are in their order along the unit (see Units), so a
// unit's places of a digit are a 9-bit set and patterns over several units
// are unions of such sets.
#include "techniques.h"

#include <bit>

#include "chains.h"

namespace {

constexpr uint16_t kAll = 0x3FE;

constexpr uint16_t Bit(int d) {
  return static_cast<uint16_t>(1u << d);
}

int Low(unsigned bits) {
  return std::countr_zero(bits);
}

// The unit cells (bit j: cell j along the unit) where digit may still go.
uint16_t Places(const TCandidates& k, int unit, int digit) {
  uint16_t places = 0;
  const TUnit& cells = Units()[unit];
  for (int j = 0; j < 9; ++j)
    if (k.open[cells[j]] & Bit(digit)) places |= static_cast<uint16_t>(1u << j);
  return places;
}

// The digits the unit's cells already show.
uint16_t Present(const TCandidates& k, int unit) {
  uint16_t present = 0;
  for (int c : Units()[unit])
    if (k.grid[c]) present |= Bit(k.grid[c]);
  return present;
}

int RowUnit(int cell) {
  return cell % 9;
}
int ColumnUnit(int cell) {
  return 9 + cell / 9;
}
int BoxUnit(int cell) {
  return 18 + BoxOf(cell);
}
bool InUnit(int cell, int unit) {
  return unit < 9    ? RowUnit(cell) == unit
         : unit < 18 ? ColumnUnit(cell) == unit
                     : BoxUnit(cell) == unit;
}

// The cells named by a set of places along a unit.
std::vector<int> CellsAt(int unit, unsigned places) {
  std::vector<int> cells;
  cells.reserve(std::popcount(places));
  for (; places; places &= places - 1) cells.push_back(Units()[unit][Low(places)]);
  return cells;
}

// Every filled cell holding digit that sees one of cells: why they cannot take it.
std::vector<int> Blockers(const TCandidates& k, const std::vector<int>& cells, int digit) {
  std::vector<int> out;
  for (int c = 0; c < 81; ++c) {
    if (k.grid[c] != digit) continue;
    for (int e : cells)
      if (Sees(c, e)) {
        out.push_back(c);
        break;
      }
  }
  return out;
}

// Removes digits from the candidates of cells where they are still open.
void Eliminate(const TCandidates& k, const std::vector<int>& cells, uint16_t digits,
               std::vector<TElimination>& out) {
  for (int c : cells)
    for (unsigned hit = k.open[c] & digits; hit; hit &= hit - 1) out.push_back({c, Low(hit)});
}

// Calls visit with every subset of size n of items (as a bit set of indices).
template <typename Visit>
bool Subsets(unsigned items, int n, unsigned chosen, const Visit& visit) {
  if (n == 0) return visit(chosen);
  for (unsigned rest = items; rest; rest &= rest - 1) {
    const unsigned bit = rest & -rest;
    if (Subsets(rest & ~bit & ~(bit - 1), n - 1, chosen | bit, visit)) return true;
  }
  return false;
}

// The step of the first subset of size n of items that removes something;
// make gives a subset's step, or none where the subset is no pattern.
template <typename Make>
std::optional<TStep> FirstRemoving(unsigned items, int n, const Make& make) {
  std::optional<TStep> found;
  Subsets(items, n, 0, [&](unsigned chosen) {
    std::optional<TStep> step = make(chosen);
    if (!step || step->eliminations.empty()) return false;
    found = std::move(step);
    return true;
  });
  return found;
}

// --- placements ---

std::optional<TStep> LastInUnit(const TCandidates& k) {
  for (int u = 0; u < 27; ++u) {
    int empty = -1, count = 0;
    for (int c : Units()[u])
      if (!k.grid[c]) empty = c, ++count;
    const uint16_t missing = kAll & ~Present(k, u);
    if (count != 1 || std::popcount(missing) != 1 || !(k.open[empty] & missing)) continue;
    TStep step{tqLastInUnit, {u}, {}, missing, {}, empty, Low(missing)};
    for (int c : Units()[u])
      if (c != empty) step.pattern.push_back(c);
    return step;
  }
  return std::nullopt;
}

std::optional<TStep> HiddenSingle(const TCandidates& k) {
  for (int i = 0; i < 27; ++i) {
    const int u = (i + 18) % 27;  // boxes first, then rows, then columns
    const uint16_t present = Present(k, u);
    for (int d = 1; d <= 9; ++d) {
      if (present & Bit(d)) continue;
      const uint16_t places = Places(k, u, d);
      if (std::popcount(places) != 1) continue;
      const int cell = CellsAt(u, places)[0];
      std::vector<int> others;
      for (int c : Units()[u])
        if (c != cell && !k.grid[c]) others.push_back(c);
      return TStep{tqHiddenSingle, {u}, Blockers(k, others, d), Bit(d), {}, cell, d};
    }
  }
  return std::nullopt;
}

std::optional<TStep> NakedSingle(const TCandidates& k) {
  for (int c = 0; c < 81; ++c) {
    if (k.grid[c] || std::popcount(k.open[c]) != 1) continue;
    const int d = Low(k.open[c]);
    TStep step{tqNakedSingle, {RowUnit(c), ColumnUnit(c), BoxUnit(c)}, {}, Bit(d), {}, c, d};
    // One cell for each other digit, to show why it cannot stand here.
    for (int other = 1; other <= 9; ++other) {
      if (other == d) continue;
      for (int u : step.units) {
        int holder = -1;
        for (int p : Units()[u])
          if (k.grid[p] == other) holder = p;
        if (holder >= 0) {
          step.pattern.push_back(holder);
          break;
        }
      }
    }
    return step;
  }
  return std::nullopt;
}

// --- eliminations ---

// A digit whose places in one unit all lie in a second unit is removed from
// the rest of the second: box to line (pointing) or line to box (claiming).
std::optional<TStep> Locked(const TCandidates& k, bool pointing) {
  for (int u = pointing ? 18 : 0; u < (pointing ? 27 : 18); ++u) {
    const uint16_t present = Present(k, u);
    for (int d = 1; d <= 9; ++d) {
      if (present & Bit(d)) continue;
      const uint16_t places = Places(k, u, d);
      if (std::popcount(places) < 2) continue;
      const int first = Units()[u][Low(places)];
      const int targets[] = {RowUnit(first), ColumnUnit(first), BoxUnit(first)};
      for (int t : targets) {
        if (t == u || (pointing && t >= 18) || (!pointing && t < 18)) continue;
        bool inside = true;
        for (unsigned p = places; p && inside; p &= p - 1) inside = InUnit(Units()[u][Low(p)], t);
        if (!inside) continue;
        std::vector<int> rest;
        for (int c : Units()[t])
          if (!InUnit(c, u) && (k.open[c] & Bit(d))) rest.push_back(c);
        if (rest.empty()) continue;
        TStep step{pointing ? tqPointing : tqClaiming, {u, t}, CellsAt(u, places), Bit(d), {}};
        Eliminate(k, rest, Bit(d), step.eliminations);
        return step;
      }
    }
  }
  return std::nullopt;
}

// n cells of a unit whose candidates are n digits between them take those
// digits from the unit's other cells.
std::optional<TStep> NakedSubset(const TCandidates& k, int n) {
  for (int u = 0; u < 27; ++u) {
    const TUnit& unit = Units()[u];
    unsigned small = 0;
    for (int j = 0; j < 9; ++j) {
      const int size = std::popcount(k.open[unit[j]]);
      if (size >= 2 && size <= n) small |= 1u << j;
    }
    std::optional<TStep> found = FirstRemoving(small, n, [&](unsigned chosen) {
      std::optional<TStep> none;
      uint16_t digits = 0;
      for (unsigned s = chosen; s; s &= s - 1) digits |= k.open[unit[Low(s)]];
      if (std::popcount(digits) != n) return none;
      std::vector<int> rest;
      for (int j = 0; j < 9; ++j)
        if (!(chosen >> j & 1) && (k.open[unit[j]] & digits)) rest.push_back(unit[j]);
      if (rest.empty()) return none;
      TStep step{n == 2 ? tqNakedPair : tqNakedTriple, {u}, CellsAt(u, chosen), digits, {}};
      Eliminate(k, rest, digits, step.eliminations);
      return std::optional<TStep>(std::move(step));
    });
    if (found) return found;
  }
  return std::nullopt;
}

// n digits whose places in a unit are n cells between them leave those cells
// no other candidate.
std::optional<TStep> HiddenSubset(const TCandidates& k, int n) {
  for (int u = 0; u < 27; ++u) {
    uint16_t places[10] = {};
    unsigned few = 0;
    for (int d = 1; d <= 9; ++d) {
      places[d] = Places(k, u, d);
      const int size = std::popcount(places[d]);
      if (size >= 2 && size <= n) few |= 1u << d;
    }
    std::optional<TStep> found = FirstRemoving(few, n, [&](unsigned digits) {
      std::optional<TStep> none;
      uint16_t cells = 0;
      for (unsigned s = digits; s; s &= s - 1) cells |= places[Low(s)];
      if (std::popcount(cells) != n) return none;
      uint16_t held = 0;
      for (unsigned s = cells; s; s &= s - 1) held |= k.open[Units()[u][Low(s)]];
      if (!(held & ~digits)) return none;  // the cells hold nothing else
      const std::vector<int> pattern = CellsAt(u, cells);
      TStep step{
          n == 2 ? tqHiddenPair : tqHiddenTriple, {u}, pattern, static_cast<uint16_t>(digits), {}};
      Eliminate(k, pattern, static_cast<uint16_t>(kAll & ~digits), step.eliminations);
      return std::optional<TStep>(std::move(step));
    });
    if (found) return found;
  }
  return std::nullopt;
}

// A digit whose places in n rows lie on n columns is removed from the rest
// of those columns; the same with rows and columns swapped.
std::optional<TStep> Fish(const TCandidates& k, int n) {
  for (int d = 1; d <= 9; ++d)
    for (int base : {0, 9}) {
      const int cover = 9 - base;
      uint16_t places[9] = {};
      unsigned lines = 0;
      for (int i = 0; i < 9; ++i) {
        places[i] = Places(k, base + i, d);
        const int size = std::popcount(places[i]);
        if (size >= 2 && size <= n) lines |= 1u << i;
      }
      std::optional<TStep> found = FirstRemoving(lines, n, [&](unsigned chosen) {
        std::optional<TStep> none;
        uint16_t across = 0;
        for (unsigned s = chosen; s; s &= s - 1) across |= places[Low(s)];
        if (std::popcount(across) != n) return none;
        // Nothing to remove unless another line has the digit on a covered one.
        bool removes = false;
        for (int i = 0; i < 9 && !removes; ++i)
          removes = !(chosen >> i & 1) && (Places(k, base + i, d) & across);
        if (!removes) return none;
        TStep step{n == 2 ? tqXWing : tqSwordfish, {}, {}, Bit(d), {}};
        for (unsigned s = chosen; s; s &= s - 1) {
          step.units.push_back(base + Low(s));
          for (int c : CellsAt(base + Low(s), places[Low(s)])) step.pattern.push_back(c);
        }
        for (unsigned s = across; s; s &= s - 1) {
          step.units.push_back(cover + Low(s));
          std::vector<int> rest;
          for (int j = 0; j < 9; ++j)
            if (!(chosen >> j & 1)) rest.push_back(Units()[cover + Low(s)][j]);
          Eliminate(k, rest, Bit(d), step.eliminations);
        }
        return std::optional<TStep>(std::move(step));
      });
      if (found) return found;
    }
  return std::nullopt;
}

// A pivot of candidates {x, y} sees a pincer {x, z} and a pincer {y, z}:
// whichever the pivot takes, one pincer is z, so z leaves every cell that
// sees both pincers.
std::optional<TStep> XYWing(const TCandidates& k) {
  for (int pivot = 0; pivot < 81; ++pivot) {
    const uint16_t xy = k.open[pivot];
    if (std::popcount(xy) != 2) continue;
    for (int a : Peers()[pivot]) {
      const uint16_t xz = k.open[a];
      if (std::popcount(xz) != 2 || std::popcount<uint16_t>(xz & xy) != 1) continue;
      const uint16_t z = xz & ~xy;
      const uint16_t yz = static_cast<uint16_t>((xy & ~xz) | z);
      for (int b : Peers()[pivot]) {
        if (b <= a || k.open[b] != yz) continue;
        std::vector<int> both;
        for (int c : Peers()[a])
          if (c != pivot && Sees(c, b)) both.push_back(c);
        TStep step{tqXYWing, {}, {pivot, a, b}, static_cast<uint16_t>(xy | z), {}};
        Eliminate(k, both, z, step.eliminations);
        if (!step.eliminations.empty()) return step;
      }
    }
  }
  return std::nullopt;
}

bool Stuck(const TCandidates& k) {
  for (int c = 0; c < 81; ++c)
    if (!k.grid[c] && !k.open[c]) return true;
  return false;
}

bool Solved(const TCandidates& k) {
  for (uint8_t v : k.grid)
    if (!v) return false;
  return true;
}

}  // namespace

TGrade GradeOfTechnique(TTechnique technique) {
  switch (technique) {
    case tqLastInUnit:
    case tqHiddenSingle:
    case tqNakedSingle: return grSingles;
    case tqPointing:
    case tqClaiming:
    case tqNakedPair:
    case tqHiddenPair:
    case tqNakedTriple:
    case tqHiddenTriple: return grPairs;
    case tqXWing:
    case tqXYWing:
    case tqSwordfish:
    case tqXYZWing:
    case tqSkyscraper:
    case tqTwoStringKite:
    case tqTurbotFish: return grFishWings;
    case tqSimpleColouring:
    case tqRemotePair:
    case tqXChain:
    case tqXYChain:
    case tqUniqueRectangle1:
    case tqUniqueRectangle2:
    case tqBugPlusOne:
    case tqAlternatingChain:
    case tqAlsXz: return grChains;
    case tqCellForcing:
    case tqUnitForcing:
    case tqNishio:
    case tqDynamicForcing: return grForcing;
  }
  return grForcing;
}

int RatingOfTechnique(TTechnique technique) {
  switch (technique) {
    case tqLastInUnit: return 10;
    case tqHiddenSingle: return 15;
    case tqNakedSingle: return 23;
    case tqPointing: return 26;
    case tqClaiming: return 28;
    case tqNakedPair: return 30;
    case tqHiddenPair: return 34;
    case tqNakedTriple: return 36;
    case tqHiddenTriple: return 40;
    case tqXWing: return 32;
    case tqXYWing: return 42;
    case tqSwordfish: return 38;
    case tqXYZWing: return 44;
    case tqSkyscraper: return 40;
    case tqTwoStringKite: return 41;
    case tqTurbotFish: return 42;
    case tqSimpleColouring: return 45;
    case tqRemotePair: return 45;
    case tqUniqueRectangle1: return 45;
    case tqUniqueRectangle2: return 46;
    case tqBugPlusOne: return 56;
    case tqXChain: return 66;
    case tqXYChain: return 68;
    case tqAlternatingChain: return 70;
    case tqAlsXz: return 75;
    case tqCellForcing: return 80;
    case tqUnitForcing: return 82;
    case tqNishio: return 85;
    case tqDynamicForcing: return 90;
  }
  return 90;
}

TCandidates TCandidates::Of(const TPuzzle& grid) {
  TCandidates k;
  k.grid = grid;
  for (int c = 0; c < 81; ++c) k.open[c] = grid[c] ? 0 : kAll;
  for (int c = 0; c < 81; ++c)
    if (grid[c])
      for (int p : Peers()[c]) k.open[p] &= static_cast<uint16_t>(~Bit(grid[c]));
  return k;
}

void TCandidates::Place(int cell, int digit) {
  grid[cell] = static_cast<uint8_t>(digit);
  open[cell] = 0;
  for (int p : Peers()[cell]) open[p] &= static_cast<uint16_t>(~Bit(digit));
}

void TCandidates::Apply(const std::vector<TElimination>& eliminations) {
  for (const TElimination& e : eliminations) open[e.cell] &= static_cast<uint16_t>(~Bit(e.digit));
}

std::optional<TStep> FindSingle(const TCandidates& k) {
  if (auto step = LastInUnit(k)) return step;
  if (auto step = HiddenSingle(k)) return step;
  return NakedSingle(k);
}

std::optional<TStep> FindElimination(const TCandidates& k) {
  if (auto step = Locked(k, true)) return step;
  if (auto step = Locked(k, false)) return step;
  if (auto step = NakedSubset(k, 2)) return step;
  if (auto step = HiddenSubset(k, 2)) return step;
  if (auto step = NakedSubset(k, 3)) return step;
  if (auto step = HiddenSubset(k, 3)) return step;
  if (auto step = Fish(k, 2)) return step;
  if (auto step = XYWing(k)) return step;
  if (auto step = Fish(k, 3)) return step;
  if (auto step = FindXChain(k)) return step;
  if (auto step = FindXYChain(k)) return step;
  if (auto step = FindAlternatingChain(k)) return step;
  if (auto step = FindCellForcing(k)) return step;
  if (auto step = FindUnitForcing(k)) return step;
  if (auto step = FindNishio(k)) return step;
  return FindDynamicForcing(k);
}

std::vector<TStep> NextHint(const TPuzzle& grid) {
  TCandidates k = TCandidates::Of(grid);
  std::vector<TStep> steps;
  while (!Stuck(k) && !Solved(k)) {
    if (std::optional<TStep> single = FindSingle(k)) {
      for (TStep& s : steps) s.cell = single->cell, s.digit = single->digit;
      steps.push_back(std::move(*single));
      return steps;
    }
    std::optional<TStep> elimination = FindElimination(k);
    if (!elimination) break;
    k.Apply(elimination->eliminations);
    steps.push_back(std::move(*elimination));
  }
  return {};
}

TGrade GradeOf(const TPuzzle& grid) {
  if (CountSolutions(grid, 2) != 1) return grSeveral;
  TCandidates k = TCandidates::Of(grid);
  TGrade grade = grSingles;
  while (!Solved(k)) {
    if (Stuck(k)) return grForcing;
    if (std::optional<TStep> single = FindSingle(k)) {
      k.Place(single->cell, single->digit);
    } else if (std::optional<TStep> elimination = FindElimination(k)) {
      grade = std::max(grade, GradeOfTechnique(elimination->technique));
      k.Apply(elimination->eliminations);
    } else {
      return grForcing;
    }
  }
  return grade;
}

TPuzzleGrade RateOf(const TPuzzle& grid) {
  if (CountSolutions(grid, 2) != 1) return {};
  TCandidates k = TCandidates::Of(grid);
  TPuzzleGrade rated{grSingles, 0};
  auto take = [&rated](const TStep& step) {
    rated.grade = std::max(rated.grade, GradeOfTechnique(step.technique));
    rated.rating = std::max(rated.rating, RatingOfTechnique(step.technique));
  };
  while (!Solved(k)) {
    if (std::optional<TStep> single = Stuck(k) ? std::nullopt : FindSingle(k)) {
      take(*single);
      k.Place(single->cell, single->digit);
    } else if (std::optional<TStep> elimination = Stuck(k) ? std::nullopt : FindElimination(k)) {
      take(*elimination);
      k.Apply(elimination->eliminations);
    } else {
      return {grForcing, RatingOfTechnique(tqDynamicForcing)};
    }
  }
  return rated;
}
