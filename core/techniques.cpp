// Each technique scans the candidate table for its pattern and returns the
// first one that removes something, so a step never repeats what is already
// known. Unit cells are in their order along the unit (see Units), so a
// unit's places of a digit are a 9-bit set and patterns over several units
// are unions of such sets; past the fish, sets of cells are 81-bit words.
// The table at the end lists every finder in the order they are tried.
#include "techniques.h"

#include <algorithm>
#include <bit>

#include "chains.h"

namespace {

int Low(uint64_t bits) {
  return std::countr_zero(bits);
}

// The unit cells (bit j: cell j along the unit) where digit may still go.
uint16_t Places(const TCandidates& k, int unit, int digit) {
  uint16_t places = 0;
  const TUnit& cells = Units()[unit];
  for (int j = 0; j < 9; ++j)
    if (k.open[cells[j]] & DigitBit(digit)) places |= static_cast<uint16_t>(1u << j);
  return places;
}

// The places of every digit in the unit, in one pass over its cells: the
// finders that look at each digit of a unit in turn read these.
std::array<uint16_t, 10> PlacesIn(const TCandidates& k, int unit) {
  std::array<uint16_t, 10> places{};
  const TUnit& cells = Units()[unit];
  for (int j = 0; j < 9; ++j)
    for (unsigned ds = k.open[cells[j]]; ds; ds &= ds - 1)
      places[Low(ds)] |= static_cast<uint16_t>(1u << j);
  return places;
}

// The digits the unit's cells already show.
uint16_t Present(const TCandidates& k, int unit) {
  uint16_t present = 0;
  for (int c : Units()[unit])
    if (k.grid[c]) present |= DigitBit(k.grid[c]);
  return present;
}

// The cells named by a set of places along a unit.
std::vector<int> CellsAt(int unit, unsigned places) {
  std::vector<int> cells;
  cells.reserve(BitCount(places));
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
    const uint16_t missing = kAllDigits & ~Present(k, u);
    if (count != 1 || BitCount(missing) != 1 || !(k.open[empty] & missing)) continue;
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
    const std::array<uint16_t, 10> placesOf = PlacesIn(k, u);
    for (int d = 1; d <= 9; ++d) {
      if (present & DigitBit(d)) continue;
      const uint16_t places = placesOf[d];
      if (BitCount(places) != 1) continue;
      const int cell = CellsAt(u, places)[0];
      std::vector<int> others;
      for (int c : Units()[u])
        if (c != cell && !k.grid[c]) others.push_back(c);
      return TStep{tqHiddenSingle, {u}, Blockers(k, others, d), DigitBit(d), {}, cell, d};
    }
  }
  return std::nullopt;
}

std::optional<TStep> NakedSingle(const TCandidates& k) {
  for (int c = 0; c < 81; ++c) {
    if (k.grid[c] || BitCount(k.open[c]) != 1) continue;
    const int d = Low(k.open[c]);
    TStep step{tqNakedSingle, {RowUnit(c), ColumnUnit(c), BoxUnit(c)}, {}, DigitBit(d), {}, c, d};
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
    const std::array<uint16_t, 10> placesOf = PlacesIn(k, u);
    for (int d = 1; d <= 9; ++d) {
      if (present & DigitBit(d)) continue;
      const uint16_t places = placesOf[d];
      if (BitCount(places) < 2) continue;
      const int first = Units()[u][Low(places)];
      const int targets[] = {RowUnit(first), ColumnUnit(first), BoxUnit(first)};
      for (int t : targets) {
        if (t == u || (pointing && t >= 18) || (!pointing && t < 18)) continue;
        bool inside = true;
        for (unsigned p = places; p && inside; p &= p - 1) inside = InUnit(Units()[u][Low(p)], t);
        if (!inside) continue;
        std::vector<int> rest;
        for (int c : Units()[t])
          if (!InUnit(c, u) && (k.open[c] & DigitBit(d))) rest.push_back(c);
        if (rest.empty()) continue;
        TStep step{pointing ? tqPointing : tqClaiming, {u, t}, CellsAt(u, places), DigitBit(d), {}};
        Eliminate(k, rest, DigitBit(d), step.eliminations);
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
      const int size = BitCount(k.open[unit[j]]);
      if (size >= 2 && size <= n) small |= 1u << j;
    }
    std::optional<TStep> found = FirstRemoving(small, n, [&](unsigned chosen) {
      std::optional<TStep> none;
      uint16_t digits = 0;
      for (unsigned s = chosen; s; s &= s - 1) digits |= k.open[unit[Low(s)]];
      if (BitCount(digits) != n) return none;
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
    const std::array<uint16_t, 10> places = PlacesIn(k, u);
    unsigned few = 0;
    for (int d = 1; d <= 9; ++d) {
      const int size = BitCount(places[d]);
      if (size >= 2 && size <= n) few |= 1u << d;
    }
    std::optional<TStep> found = FirstRemoving(few, n, [&](unsigned digits) {
      std::optional<TStep> none;
      uint16_t cells = 0;
      for (unsigned s = digits; s; s &= s - 1) cells |= places[Low(s)];
      if (BitCount(cells) != n) return none;
      uint16_t held = 0;
      for (unsigned s = cells; s; s &= s - 1) held |= k.open[Units()[u][Low(s)]];
      if (!(held & ~digits)) return none;  // the cells hold nothing else
      const std::vector<int> pattern = CellsAt(u, cells);
      TStep step{
          n == 2 ? tqHiddenPair : tqHiddenTriple, {u}, pattern, static_cast<uint16_t>(digits), {}};
      Eliminate(k, pattern, static_cast<uint16_t>(kAllDigits & ~digits), step.eliminations);
      return std::optional<TStep>(std::move(step));
    });
    if (found) return found;
  }
  return std::nullopt;
}

// A digit whose places in n rows lie on n columns is removed from the rest
// of those columns; the same with rows and columns swapped.
std::optional<TStep> Fish(const TCandidates& k, int n) {
  std::array<std::array<uint16_t, 10>, 18> placesIn;  // by row, then column
  for (int line = 0; line < 18; ++line) placesIn[line] = PlacesIn(k, line);
  for (int d = 1; d <= 9; ++d)
    for (int base : {0, 9}) {
      const int cover = 9 - base;
      uint16_t places[9] = {};
      unsigned lines = 0;
      for (int i = 0; i < 9; ++i) {
        places[i] = placesIn[base + i][d];
        const int size = BitCount(places[i]);
        if (size >= 2 && size <= n) lines |= 1u << i;
      }
      std::optional<TStep> found = FirstRemoving(lines, n, [&](unsigned chosen) {
        std::optional<TStep> none;
        uint16_t across = 0;
        for (unsigned s = chosen; s; s &= s - 1) across |= places[Low(s)];
        if (BitCount(across) != n) return none;
        // Nothing to remove unless another line has the digit on a covered one.
        bool removes = false;
        for (int i = 0; i < 9 && !removes; ++i)
          removes = !(chosen >> i & 1) && (places[i] & across);
        if (!removes) return none;
        TStep step{n == 2 ? tqXWing : tqSwordfish, {}, {}, DigitBit(d), {}};
        for (unsigned s = chosen; s; s &= s - 1) {
          step.units.push_back(base + Low(s));
          for (int c : CellsAt(base + Low(s), places[Low(s)])) step.pattern.push_back(c);
        }
        for (unsigned s = across; s; s &= s - 1) {
          step.cover.push_back(cover + Low(s));
          std::vector<int> rest;
          for (int j = 0; j < 9; ++j)
            if (!(chosen >> j & 1)) rest.push_back(Units()[cover + Low(s)][j]);
          Eliminate(k, rest, DigitBit(d), step.eliminations);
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
    if (BitCount(xy) != 2) continue;
    for (int a : Peers()[pivot]) {
      const uint16_t xz = k.open[a];
      if (BitCount(xz) != 2 || BitCount(xz & xy) != 1) continue;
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

// --- past the fish ---

// A set of cells, bit c for cell c.
struct TCellSet {
  uint64_t lo = 0, hi = 0;  // cells 0..63 and 64..80

  void Add(int c) { (c < 64 ? lo : hi) |= uint64_t{1} << (c & 63); }
  bool Empty() const { return !(lo | hi); }
  TCellSet operator&(TCellSet o) const { return {lo & o.lo, hi & o.hi}; }
  TCellSet Without(TCellSet o) const { return {lo & ~o.lo, hi & ~o.hi}; }
  bool Within(TCellSet o) const { return Without(o).Empty(); }
  int First() const { return lo ? Low(lo) : 64 + Low(hi); }
  template <typename Visit>
  void Each(const Visit& visit) const {
    for (uint64_t w = lo; w; w &= w - 1) visit(Low(w));
    for (uint64_t w = hi; w; w &= w - 1) visit(64 + Low(w));
  }
  std::vector<int> Cells() const {
    std::vector<int> out;
    for (uint64_t w = lo; w; w &= w - 1) out.push_back(Low(w));
    for (uint64_t w = hi; w; w &= w - 1) out.push_back(64 + Low(w));
    return out;
  }
};

constexpr TCellSet kEveryCell{~uint64_t{0}, (uint64_t{1} << 17) - 1};

const std::array<TCellSet, 81>& PeerSets() {
  static const std::array<TCellSet, 81> sets = [] {
    std::array<TCellSet, 81> all{};
    for (int c = 0; c < 81; ++c)
      for (int p : Peers()[c]) all[c].Add(p);
    return all;
  }();
  return sets;
}

TLink Node(int cell, int digit, bool strong) {
  return {cell, digit, strong, {}};
}

// Removes digits from every cell that sees all of cells.
void EliminateSeenByAll(const TCandidates& k, std::initializer_list<int> cells, uint16_t digits,
                        std::vector<TElimination>& out) {
  const int first = *cells.begin();
  for (int c : Peers()[first]) {
    bool all = true;
    for (int other : cells) all = all && (other == first || Sees(c, other));
    if (all)
      for (unsigned hit = k.open[c] & digits; hit; hit &= hit - 1) out.push_back({c, Low(hit)});
  }
}

// The unit two cells that see each other share: a row or column before a box.
int SharedUnit(int a, int b) {
  if (RowUnit(a) == RowUnit(b)) return RowUnit(a);
  if (ColumnUnit(a) == ColumnUnit(b)) return ColumnUnit(a);
  return BoxUnit(a);
}

// A pivot of three candidates and two peers of two of them each, sharing
// one digit z: whichever the pivot takes, it or a pincer is z, so z leaves
// every cell that sees all three.
std::optional<TStep> XYZWing(const TCandidates& k) {
  for (int pivot = 0; pivot < 81; ++pivot) {
    const uint16_t xyz = k.open[pivot];
    if (BitCount(xyz) != 3) continue;
    for (int a : Peers()[pivot]) {
      if (BitCount(k.open[a]) != 2 || (k.open[a] & ~xyz)) continue;
      for (int b : Peers()[pivot]) {
        if (b <= a || BitCount(k.open[b]) != 2 || (k.open[b] & ~xyz) || k.open[b] == k.open[a])
          continue;
        const uint16_t z = k.open[a] & k.open[b];
        TStep step{tqXYZWing, {}, {pivot, a, b}, xyz, {}};
        EliminateSeenByAll(k, {pivot, a, b}, z, step.eliminations);
        if (!step.eliminations.empty()) return step;
      }
    }
  }
  return std::nullopt;
}

// A digit's conjugate pair: its only two places in a unit.
struct TStrongLink {
  int a, b, unit;
};

// A list of at most N items on the stack: the finders allocate only for a
// step they take.
template <typename T, int N>
struct TFew {
  std::array<T, N> items;
  int n = 0;

  void push_back(const T& item) { items[n++] = item; }
  const T* begin() const { return items.data(); }
  const T* end() const { return items.data() + n; }
  size_t size() const { return static_cast<size_t>(n); }
  const T& operator[](size_t i) const { return items[i]; }
};

// Each pair of cells once, in the first unit where it is conjugate (rows,
// then columns, then boxes).
TFew<TStrongLink, 27> StrongLinks(const TCandidates& k, int digit) {
  TFew<TStrongLink, 27> links;
  for (int u = 0; u < 27; ++u) {
    const uint16_t places = Places(k, u, digit);
    if (BitCount(places) != 2) continue;
    const int a = Units()[u][Low(places)], b = Units()[u][Low(places & (places - 1))];
    if (std::none_of(links.begin(), links.end(),
                     [&](const TStrongLink& l) { return l.a == a && l.b == b; }))
      links.push_back({a, b, u});
  }
  return links;
}

// What two strong links joined by a weak one are called, by their units:
// two parallel lines joined across (a skyscraper), a row and a column joined
// in a box (a kite), anything else (a turbot fish).
TTechnique ShapeOf(int first, int weak, int second) {
  const auto line = [](int u) { return u < 18; };
  const auto row = [](int u) { return u < 9; };
  if (line(first) && line(second) && line(weak) && row(first) == row(second) &&
      row(weak) != row(first))
    return tqSkyscraper;
  if (line(first) && line(second) && row(first) != row(second) && !line(weak))
    return tqTwoStringKite;
  return tqTurbotFish;
}

// Two conjugate pairs of a digit, A = B and C = D, with B seeing C: A false
// makes B true, C false and D true, so A or D holds the digit and every cell
// that sees both loses it.
std::optional<TStep> TwoStrongLinks(const TCandidates& k, TTechnique technique) {
  for (int d = 1; d <= 9; ++d) {
    const TFew<TStrongLink, 27> links = StrongLinks(k, d);
    for (size_t i = 0; i < links.size(); ++i)
      for (size_t j = i + 1; j < links.size(); ++j)
        for (int ends = 0; ends < 4; ++ends) {
          const TStrongLink &p = links[i], &q = links[j];
          const int a = ends & 1 ? p.b : p.a, b = ends & 1 ? p.a : p.b;
          const int c = ends & 2 ? q.b : q.a, e = ends & 2 ? q.a : q.b;
          if (a == c || a == e || b == c || b == e || !Sees(b, c)) continue;
          const int weak = SharedUnit(b, c);
          if (ShapeOf(p.unit, weak, q.unit) != technique) continue;
          TStep step{technique, {p.unit, weak, q.unit}, {a, b, c, e}, DigitBit(d), {}};
          EliminateSeenByAll(k, {a, e}, DigitBit(d), step.eliminations);
          if (step.eliminations.empty()) continue;
          step.chain = {Node(a, d, true), Node(b, d, true), Node(c, d, false), Node(e, d, true)};
          return step;
        }
  }
  return std::nullopt;
}

// The shortest path between two cells of a graph given by its neighbours,
// from a search that starts at from: parent[c] is the cell before c.
std::vector<int> PathTo(const std::array<int8_t, 81>& parent, int to) {
  std::vector<int> path;
  for (int c = to; c >= 0; c = parent[c]) path.push_back(c);
  std::reverse(path.begin(), path.end());
  return path;
}

// Breadth first from a cell over the cells where linked says two cells are
// joined: each cell's distance (-1 where unreached) and the cell before it.
template <typename Linked>
void Reach(int from, std::span<const int> cells, const Linked& linked,
           std::array<int8_t, 81>& distance, std::array<int8_t, 81>& parent) {
  distance.fill(-1);
  parent.fill(-1);
  int queue[81], head = 0, tail = 0;
  distance[from] = 0;
  queue[tail++] = from;
  while (head < tail) {
    const int c = queue[head++];
    for (int n : cells)
      if (distance[n] < 0 && linked(c, n)) {
        distance[n] = static_cast<int8_t>(distance[c] + 1);
        parent[n] = static_cast<int8_t>(c);
        queue[tail++] = n;
      }
  }
}

// A digit's conjugate pairs joined into clusters, each cluster's cells in
// two colours that alternate along every pair: one colour holds the digit.
// Two cells of one colour that see each other make that colour false (a
// wrap); a cell that sees both colours cannot hold the digit (a trap). The
// chain is the shortest path through the cluster that shows it.
std::optional<TStep> SimpleColouring(const TCandidates& k) {
  for (int d = 1; d <= 9; ++d) {
    const TFew<TStrongLink, 27> links = StrongLinks(k, d);
    std::array<uint32_t, 81> joined{};  // bit i: the cell is in link i (27 links at most)
    for (size_t i = 0; i < links.size(); ++i) {
      joined[links[i].a] |= 1u << i;
      joined[links[i].b] |= 1u << i;
    }
    const auto linked = [&](int a, int b) { return (joined[a] & joined[b]) != 0; };
    TFew<int, 81> everyCell;
    for (int c = 0; c < 81; ++c)
      if (joined[c]) everyCell.push_back(c);
    std::array<bool, 81> done{};
    for (int start : everyCell) {
      if (done[start]) continue;
      std::array<int8_t, 81> distance, parent;
      Reach(start, everyCell, linked, distance, parent);
      TFew<int, 81> cluster;
      for (int c : everyCell)
        if (distance[c] >= 0) cluster.push_back(c), done[c] = true;
      if (cluster.size() < 3) continue;
      // The best pair: a wrap before a trap, then the shortest path.
      int bestFrom = -1, bestTo = -1, bestLength = 99;
      bool bestWrap = false;
      for (int from : cluster) {
        Reach(from, cluster, linked, distance, parent);
        for (int to : cluster) {
          const int length = distance[to];
          if (to == from || (bestWrap && length >= bestLength)) continue;
          if (length % 2 == 0 && Sees(from, to)) {
            if (!bestWrap || length < bestLength)
              bestFrom = from, bestTo = to, bestLength = length, bestWrap = true;
          } else if (length % 2 == 1 && !bestWrap && length < bestLength) {
            std::vector<TElimination> trapped;
            EliminateSeenByAll(k, {from, to}, DigitBit(d), trapped);
            if (!trapped.empty()) bestFrom = from, bestTo = to, bestLength = length;
          }
        }
      }
      if (bestFrom < 0) continue;
      Reach(bestFrom, cluster, linked, distance, parent);
      const std::vector<int> path = PathTo(parent, bestTo);
      TStep step{tqSimpleColouring, {}, path, DigitBit(d), {}};
      for (size_t i = 0; i + 1 < path.size(); ++i)
        step.units.push_back(SharedUnit(path[i], path[i + 1]));
      if (bestWrap) {
        // Taken as true, the first cell makes the last true too, and it sees it.
        for (size_t i = 0; i < path.size(); ++i)
          step.chain.push_back(Node(path[i], d, i > 0 && i % 2 == 0));
        step.chain.push_back(Node(bestFrom, d, false));
        step.units.push_back(SharedUnit(bestTo, bestFrom));
        for (int c : cluster)
          if (distance[c] % 2 == 0) step.eliminations.push_back({c, d});
      } else {
        // Taken as false, the first cell makes the last true: one of them is.
        for (size_t i = 0; i < path.size(); ++i)
          step.chain.push_back(Node(path[i], d, i == 0 || i % 2 == 1));
        EliminateSeenByAll(k, {bestFrom, bestTo}, DigitBit(d), step.eliminations);
      }
      return step;
    }
  }
  return std::nullopt;
}

// Cells that all hold the same two candidates, each seeing the next: along
// the chain they alternate, so its two ends an odd number of links apart
// hold one digit each, and any cell that sees both loses both digits. The
// chain's links show it for the lower digit (the other is the same with the
// digits swapped); a chain of one link is a naked pair's and is left to it.
std::optional<TStep> RemotePair(const TCandidates& k) {
  for (int first = 0; first < 81; ++first) {
    const uint16_t pair = k.open[first];
    if (BitCount(pair) != 2) continue;
    if (std::find(k.open.begin(), k.open.begin() + first, pair) != k.open.begin() + first)
      continue;  // this pair's cells were looked at from an earlier one
    TFew<int, 81> cells;
    for (int c = first; c < 81; ++c)
      if (k.open[c] == pair) cells.push_back(c);
    if (cells.size() < 4) continue;
    const auto linked = [](int a, int b) { return Sees(a, b); };
    std::array<int8_t, 81> distance, parent;
    int bestFrom = -1, bestTo = -1, bestLength = 99;
    for (int from : cells) {
      Reach(from, cells, linked, distance, parent);
      for (int to : cells) {
        const int length = distance[to];
        if (length < 3 || length % 2 == 0 || length >= bestLength) continue;
        std::vector<TElimination> seen;
        EliminateSeenByAll(k, {from, to}, pair, seen);
        if (!seen.empty()) bestFrom = from, bestTo = to, bestLength = length;
      }
    }
    if (bestFrom < 0) continue;
    Reach(bestFrom, cells, linked, distance, parent);
    const std::vector<int> path = PathTo(parent, bestTo);
    const int a = Low(pair), b = Low(pair & (pair - 1));
    TStep step{tqRemotePair, {}, path, pair, {}};
    for (size_t i = 0; i < path.size(); ++i) {
      const int in = i % 2 == 0 ? a : b;
      step.chain.push_back(Node(path[i], in, i == 0));        // taken as false
      step.chain.push_back(Node(path[i], a + b - in, true));  // so the cell's other digit
    }
    EliminateSeenByAll(k, {bestFrom, bestTo}, pair, step.eliminations);
    return step;
  }
  return std::nullopt;
}

// Calls visit with the four cells of each rectangle of open cells over two
// rows, two columns and exactly two boxes: top left, top right, bottom
// left, bottom right.
template <typename Visit>
std::optional<TStep> Rectangles(const TCandidates& k, const Visit& visit) {
  for (int y1 = 0; y1 < 9; ++y1)
    for (int y2 = y1 + 1; y2 < 9; ++y2)
      for (int x1 = 0; x1 < 9; ++x1)
        for (int x2 = x1 + 1; x2 < 9; ++x2) {
          if ((y1 / 3 == y2 / 3) == (x1 / 3 == x2 / 3)) continue;
          const std::array<int, 4> cells{9 * x1 + y1, 9 * x2 + y1, 9 * x1 + y2, 9 * x2 + y2};
          if (std::any_of(cells.begin(), cells.end(), [&](int c) { return !k.open[c]; })) continue;
          if (std::optional<TStep> step = visit(cells)) return step;
        }
  return std::nullopt;
}

TStep RectangleStep(TTechnique technique, const std::array<int, 4>& cells, uint16_t digits) {
  TStep step{technique,
             {RowUnit(cells[0]), RowUnit(cells[3]), ColumnUnit(cells[0]), ColumnUnit(cells[3])},
             std::vector<int>(cells.begin(), cells.end()),
             digits,
             {}};
  std::sort(step.pattern.begin(), step.pattern.end());
  return step;
}

// Three cells of a rectangle hold just {a, b}: were the fourth one of them
// too, a and b could swap around it and the puzzle would have two
// solutions, so it loses both.
std::optional<TStep> UniqueRectangle1(const TCandidates& k) {
  return Rectangles(k, [&](const std::array<int, 4>& cells) -> std::optional<TStep> {
    for (int roof = 0; roof < 4; ++roof) {
      const uint16_t pair = k.open[cells[(roof + 1) % 4]];
      if (BitCount(pair) != 2) continue;
      bool floor = true;
      for (int i = 0; i < 4; ++i)
        if (i != roof) floor = floor && k.open[cells[i]] == pair;
      if (!floor || (k.open[cells[roof]] & pair) != pair || k.open[cells[roof]] == pair) continue;
      TStep step = RectangleStep(tqUniqueRectangle1, cells, pair);
      Eliminate(k, {cells[roof]}, pair, step.eliminations);
      return step;
    }
    return std::nullopt;
  });
}

// Two cells of a rectangle hold just {a, b} and the other two {a, b, z}:
// one of those two is z, else the rectangle could swap, so z leaves every
// cell that sees both.
std::optional<TStep> UniqueRectangle2(const TCandidates& k) {
  return Rectangles(k, [&](const std::array<int, 4>& cells) -> std::optional<TStep> {
    for (int i = 0; i < 4; ++i)
      for (int j = i + 1; j < 4; ++j) {
        const uint16_t pair = k.open[cells[i]];
        if (BitCount(pair) != 2 || k.open[cells[j]] != pair) continue;
        int roofs[2], n = 0;
        for (int r = 0; r < 4; ++r)
          if (r != i && r != j) roofs[n++] = cells[r];
        const uint16_t roof = k.open[roofs[0]];
        if (roof != k.open[roofs[1]] || BitCount(roof) != 3 || (roof & pair) != pair) continue;
        TStep step = RectangleStep(tqUniqueRectangle2, cells, roof);
        EliminateSeenByAll(k, {roofs[0], roofs[1]}, roof & ~pair, step.eliminations);
        if (!step.eliminations.empty()) return step;
      }
    return std::nullopt;
  });
}

// Whether every digit missing from a unit has exactly two places in it.
bool EveryDigitTwice(const TCandidates& k) {
  for (int u = 0; u < 27; ++u) {
    const uint16_t present = Present(k, u);
    const std::array<uint16_t, 10> places = PlacesIn(k, u);
    for (int d = 1; d <= 9; ++d)
      if (!(present & DigitBit(d)) && BitCount(places[d]) != 2) return false;
  }
  return true;
}

// Every open cell but one holds two candidates, the one holds three. Without
// the right one of its three, every digit would have two places in every
// unit, a board of two solutions or none: the cell keeps that digit alone.
// The step's digit set is the digit kept.
std::optional<TStep> BugPlusOne(const TCandidates& k) {
  int odd = -1;
  for (int c = 0; c < 81; ++c) {
    const int n = BitCount(k.open[c]);
    if (k.grid[c] || n == 2) continue;
    if (n != 3 || odd >= 0) return std::nullopt;
    odd = c;
  }
  if (odd < 0) return std::nullopt;
  for (unsigned ds = k.open[odd]; ds; ds &= ds - 1) {
    const int d = Low(ds);
    TCandidates without = k;
    without.open[odd] &= static_cast<uint16_t>(~DigitBit(d));
    if (!EveryDigitTwice(without)) continue;
    TStep step{tqBugPlusOne, {RowUnit(odd), ColumnUnit(odd), BoxUnit(odd)}, {odd}, DigitBit(d), {}};
    Eliminate(k, {odd}, without.open[odd], step.eliminations);
    return step;
  }
  return std::nullopt;
}

// An almost locked set: n cells of one unit with n + 1 candidates between
// them. Should it lose one digit, the others are all placed in it.
struct TAls {
  TCellSet cells;
  uint16_t digits;
  uint8_t unit;
};

// The number of bits of each value below 1024: a unit's cells, or the digits 1..9.
constexpr std::array<uint8_t, 1024> kBitsOf = [] {
  std::array<uint8_t, 1024> bits{};
  for (unsigned w = 1; w < bits.size(); ++w) bits[w] = static_cast<uint8_t>(bits[w >> 1] + (w & 1));
  return bits;
}();

// Every almost locked set, each once (a set within one row is that row's,
// else within one column that column's), smallest first; and for each, by
// digit, the cells that see all of its cells holding it.
void AlmostLockedSets(const TCandidates& k, std::vector<TAls>& sets,
                      std::vector<std::array<TCellSet, 10>>& seeing) {
  static thread_local std::array<std::vector<TAls>, 9> bySize;
  for (std::vector<TAls>& same : bySize) same.clear();
  for (int u = 0; u < 27; ++u) {
    const TUnit& unit = Units()[u];
    unsigned open = 0;
    for (int j = 0; j < 9; ++j)
      if (k.open[unit[j]]) open |= 1u << j;
    // The digits of each subset of the open cells, from the subset without its lowest cell.
    std::array<uint16_t, 512> digitsOf;
    digitsOf[0] = 0;
    // The subsets of the open cells in rising order. A unit's subsets are
    // hundreds, so their sizes and digits are counted by table.
    for (unsigned chosen = (0u - open) & open; chosen; chosen = (chosen - open) & open) {
      digitsOf[chosen] = digitsOf[chosen & (chosen - 1)] | k.open[unit[Low(chosen)]];
      const int size = kBitsOf[chosen];
      if (kBitsOf[digitsOf[chosen]] != size + 1) continue;
      const int first = unit[Low(chosen)];
      bool oneRow = true, oneColumn = true;
      TCellSet cells;
      for (unsigned s = chosen; s; s &= s - 1) {
        cells.Add(unit[Low(s)]);
        oneRow = oneRow && RowUnit(unit[Low(s)]) == RowUnit(first);
        oneColumn = oneColumn && ColumnUnit(unit[Low(s)]) == ColumnUnit(first);
      }
      if ((u >= 9 && oneRow) || (u >= 18 && oneColumn)) continue;
      bySize[size - 1].push_back({cells, digitsOf[chosen], static_cast<uint8_t>(u)});
    }
  }
  for (const std::vector<TAls>& same : bySize)
    for (const TAls& als : same) {
      sets.push_back(als);
      std::array<TCellSet, 10>& sees = seeing.emplace_back();
      for (unsigned ds = als.digits; ds; ds &= ds - 1) sees[Low(ds)] = kEveryCell;
      als.cells.Each([&](int c) {
        for (unsigned ds = k.open[c]; ds; ds &= ds - 1)
          sees[Low(ds)] = sees[Low(ds)] & PeerSets()[c];
      });
    }
}

// Two almost locked sets A and B sharing a digit x whose every place in A
// sees every place in B (restricted: at most one of them holds x), and
// another digit z. One of them is without x, so it holds z: z leaves every
// cell that sees all of z's places in both. The chain: A without z holds x,
// so B is without x and holds z. Smallest sets first, so the step rests on
// the fewest cells the search finds.
std::optional<TStep> SearchAlsXz(const TCandidates& k) {
  // Kept from call to call: a board's sets are hundreds, and once the first
  // boards have sized these, finding them allocates nothing.
  static thread_local std::vector<TAls> sets;
  static thread_local std::vector<std::array<TCellSet, 10>> seeing;
  // A set in the buckets of a digit: what a pair's search looks at first,
  // kept together. Its reach is the digits some cell outside it could lose:
  // a z must be one of them in both sets of a pair.
  struct TEntry {
    TCellSet places;  // its cells that hold the bucket's digit
    uint16_t set;
    uint16_t reach;
  };
  static thread_local std::vector<uint16_t> start, fill, reach;
  static thread_local std::vector<TEntry> bucket;
  sets.clear();
  seeing.clear();
  AlmostLockedSets(k, sets, seeing);
  std::array<TCellSet, 10> withDigit{};
  for (int c = 0; c < 81; ++c)
    for (unsigned ds = k.open[c]; ds; ds &= ds - 1) withDigit[Low(ds)].Add(c);
  const auto group = [](TCellSet cells, int digit, bool strong) {
    std::vector<int> all = cells.Cells();
    TLink link = Node(all[0], digit, strong);
    link.group.assign(all.begin() + 1, all.end());
    return link;
  };
  reach.assign(sets.size(), 0);
  for (size_t i = 0; i < sets.size(); ++i)
    for (unsigned ds = sets[i].digits; ds; ds &= ds - 1)
      if (!(seeing[i][Low(ds)] & withDigit[Low(ds)]).Empty()) reach[i] |= DigitBit(Low(ds));
  // Each set by digit and the first of its cells holding it: a set B whose
  // places of x all see A's lies in the buckets of the cells that see A's.
  // A bucket holds its sets in their order.
  start.assign(10 * 81 + 1, 0);
  for (const TAls& als : sets)
    for (unsigned ds = als.digits; ds; ds &= ds - 1)
      ++start[Low(ds) * 81 + (als.cells & withDigit[Low(ds)]).First() + 1];
  for (size_t key = 1; key < start.size(); ++key) start[key] += start[key - 1];
  bucket.resize(start.back());
  fill.assign(start.begin(), start.end() - 1);
  for (size_t i = 0; i < sets.size(); ++i)
    for (unsigned ds = sets[i].digits; ds; ds &= ds - 1) {
      const TCellSet places = sets[i].cells & withDigit[Low(ds)];
      bucket[fill[Low(ds) * 81 + places.First()]++] = {places, static_cast<uint16_t>(i), reach[i]};
    }
  std::optional<TStep> found;
  for (size_t i = 0; i < sets.size() && !found; ++i) {
    const TAls& a = sets[i];
    for (unsigned xs = a.digits; xs && !found; xs &= xs - 1) {
      const int x = Low(xs);
      const unsigned zsOfA = reach[i] & ~DigitBit(x);
      if (!zsOfA) continue;
      const std::array<TCellSet, 10>& aSees = seeing[i];
      (aSees[x] & withDigit[x]).Each([&](int near) {
        // Only sets after A: a pair's facts read the same either way round,
        // so had A and an earlier set held, the search would have stopped
        // when that set was A.
        const TEntry* const first = bucket.data() + start[x * 81 + near];
        const TEntry* const end = bucket.data() + start[x * 81 + near + 1];
        const TEntry* entry = std::upper_bound(
            first, end, i, [](size_t set, const TEntry& e) { return set < e.set; });
        for (; entry != end && !found; ++entry) {
          const unsigned zsBoth = zsOfA & entry->reach;
          if (!zsBoth || !entry->places.Within(aSees[x])) continue;
          const TAls& b = sets[entry->set];
          if (!(a.cells & b.cells).Empty()) continue;
          const std::array<TCellSet, 10>& bSees = seeing[entry->set];
          for (unsigned zs = zsBoth; zs; zs &= zs - 1) {
            const int z = Low(zs);
            const TCellSet targets = aSees[z] & bSees[z] & withDigit[z];
            if (targets.Empty()) continue;
            TStep step{tqAlsXz, {a.unit, b.unit}, a.cells.Cells(), 0, {}};
            for (int c : b.cells.Cells()) step.pattern.push_back(c);
            step.digits = DigitBit(x) | DigitBit(z);
            for (int c : targets.Cells()) step.eliminations.push_back({c, z});
            step.chain = {
                group(a.cells & withDigit[z], z, true), group(a.cells & withDigit[x], x, true),
                group(b.cells & withDigit[x], x, false), group(b.cells & withDigit[z], z, true)};
            found = std::move(step);
            return;
          }
        }
      });
    }
  }
  return found;
}

// The last candidates' step, kept: their sets are hundreds, and the same
// table is often asked about again straight after (the hint asked again
// after an undo, or every technique tried on a board before its hint). The
// kept step is copied over, so once its lists have grown, keeping another
// allocates nothing.
std::optional<TStep> AlsXz(const TCandidates& k) {
  static thread_local std::optional<std::array<uint16_t, 81>> lastOpen;
  static thread_local TStep lastStep{};
  static thread_local bool lastFound = false;
  if (lastOpen != k.open) {
    const std::optional<TStep> step = SearchAlsXz(k);
    lastFound = step.has_value();
    if (step) lastStep = *step;
    lastOpen = k.open;
  }
  return lastFound ? std::optional<TStep>(lastStep) : std::nullopt;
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

TCandidates TCandidates::Of(const TPuzzle& grid) {
  TCandidates k;
  k.grid = grid;
  for (int c = 0; c < 81; ++c) k.open[c] = grid[c] ? 0 : kAllDigits;
  for (int c = 0; c < 81; ++c)
    if (grid[c])
      for (int p : Peers()[c]) k.open[p] &= static_cast<uint16_t>(~DigitBit(grid[c]));
  return k;
}

void TCandidates::Place(int cell, int digit) {
  grid[cell] = static_cast<uint8_t>(digit);
  open[cell] = 0;
  for (int p : Peers()[cell]) open[p] &= static_cast<uint16_t>(~DigitBit(digit));
}

void TCandidates::Apply(const std::vector<TElimination>& eliminations) {
  for (const TElimination& e : eliminations)
    open[e.cell] &= static_cast<uint16_t>(~DigitBit(e.digit));
}

namespace {

constexpr TTechniqueRow Row(TTechnique technique, TFinder find, bool needsOneSolution = false) {
  return {technique, GradeOfTechnique(technique), RatingOfTechnique(technique), find,
          needsOneSolution};
}

// The solver's idea of difficulty: a new technique is one row, put where its
// rating says.
constexpr TTechniqueRow kTable[] = {
    Row(tqLastInUnit, LastInUnit),
    Row(tqHiddenSingle, HiddenSingle),
    Row(tqNakedSingle, NakedSingle),
    Row(tqPointing, [](const TCandidates& k) { return Locked(k, true); }),
    Row(tqClaiming, [](const TCandidates& k) { return Locked(k, false); }),
    Row(tqNakedPair, [](const TCandidates& k) { return NakedSubset(k, 2); }),
    Row(tqXWing, [](const TCandidates& k) { return Fish(k, 2); }),
    Row(tqHiddenPair, [](const TCandidates& k) { return HiddenSubset(k, 2); }),
    Row(tqNakedTriple, [](const TCandidates& k) { return NakedSubset(k, 3); }),
    Row(tqSwordfish, [](const TCandidates& k) { return Fish(k, 3); }),
    Row(tqHiddenTriple, [](const TCandidates& k) { return HiddenSubset(k, 3); }),
    Row(tqSkyscraper, [](const TCandidates& k) { return TwoStrongLinks(k, tqSkyscraper); }),
    Row(tqTwoStringKite, [](const TCandidates& k) { return TwoStrongLinks(k, tqTwoStringKite); }),
    Row(tqXYWing, XYWing),
    Row(tqTurbotFish, [](const TCandidates& k) { return TwoStrongLinks(k, tqTurbotFish); }),
    Row(tqXYZWing, XYZWing),
    Row(tqSimpleColouring, SimpleColouring),
    Row(tqRemotePair, RemotePair),
    Row(tqUniqueRectangle1, UniqueRectangle1, true),
    Row(tqUniqueRectangle2, UniqueRectangle2, true),
    Row(tqBugPlusOne, BugPlusOne, true),
    Row(tqXChain, FindXChain),
    Row(tqXYChain, FindXYChain),
    Row(tqAlternatingChain, FindAlternatingChain),
    Row(tqAlsXz, AlsXz),
    Row(tqCellForcing, FindCellForcing),
    Row(tqUnitForcing, FindUnitForcing),
    Row(tqNishio, FindNishio),
    Row(tqDynamicForcing, FindDynamicForcing),
};

constexpr bool InRatingOrder() {
  for (size_t i = 1; i < std::size(kTable); ++i)
    if (kTable[i - 1].rating > kTable[i].rating) return false;
  return true;
}
static_assert(InRatingOrder(), "the table of techniques is tried in the order of their rating");

// The first step, in the table's order, of the singles' rows or of the
// others' on these candidates.
std::optional<TStep> FirstStep(const TCandidates& k, bool singles) {
  for (const TTechniqueRow& row : kTable) {
    if ((row.grade == grSingles) != singles || (row.needsOneSolution && !k.oneSolution)) continue;
    if (std::optional<TStep> step = row.find(k)) return step;
  }
  return std::nullopt;
}

}  // namespace

std::span<const TTechniqueRow> TechniqueTable() {
  return kTable;
}

std::optional<TStep> FindSingle(const TCandidates& k) {
  return FirstStep(k, true);
}

std::optional<TStep> FindElimination(const TCandidates& k) {
  return FirstStep(k, false);
}

std::vector<TStep> NextHint(const TPuzzle& grid, bool oneSolution) {
  TCandidates k = TCandidates::Of(grid);
  k.oneSolution = oneSolution;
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
  return RateOf(grid).grade;
}

TPuzzleGrade RateOf(const TPuzzle& grid) {
  if (CountSolutions(grid, 2) != 1) return {};
  return RateWithin(grid, grForcing, true);
}

TPuzzleGrade RateWithin(const TPuzzle& grid, TGrade most, bool nets) {
  TCandidates k = TCandidates::Of(grid);
  k.oneSolution = true;
  TPuzzleGrade rated{grSingles, 0};
  while (!Solved(k)) {
    std::optional<TStep> step;
    if (!Stuck(k) && !(step = FindSingle(k))) step = FindElimination(k);
    if (!step) return {grForcing, RatingOfTechnique(tqDynamicForcing)};
    const TGrade grade = GradeOfTechnique(step->technique);
    if (grade > most || (!nets && step->technique == tqDynamicForcing)) return {};
    rated.grade = std::max(rated.grade, grade);
    rated.rating = std::max(rated.rating, RatingOfTechnique(step->technique));
    if (step->eliminations.empty())
      k.Place(step->cell, step->digit);
    else
      k.Apply(step->eliminations);
  }
  return rated;
}
