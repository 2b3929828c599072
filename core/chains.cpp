// Two engines behind the chains and the forcing steps. A link graph over the
// candidates (and grouped nodes) is searched breadth first from every start,
// so the first chain that removes something at a length is the shortest of
// all. An assumption's branch places and removes candidates as singles open,
// remembering for each fact the one fact it came from, which is how the
// branch is told again as a chain; a fact taken from a deeper assumption
// comes from the branch's premise. Candidates are numbered cell * 9 +
// digit - 1; a fact is twice its candidate's number, plus one when it says
// the candidate is true.
#include "chains.h"

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <climits>
#include <memory>
#include <span>

namespace {

using TCells = std::bitset<81>;
using TMarks = std::bitset<729>;

constexpr uint16_t Bit(int d) {
  return static_cast<uint16_t>(1u << d);
}
constexpr int Index(int cell, int digit) {
  return cell * 9 + digit - 1;
}
constexpr int CellOf(int candidate) {
  return candidate / 9;
}
constexpr int DigitOf(int candidate) {
  return candidate % 9 + 1;
}
int Low(unsigned bits) {
  return std::countr_zero(bits);
}

// The row (i = 0), the column (1) and the box (2) of a cell, as unit
// numbers. A branch asks for them at every fact: by index, with no array of
// them on the stack, which the address sanitizer would fence at every call.
constexpr int UnitOf(int cell, int i) {
  return i == 0 ? RowUnit(cell) : i == 1 ? ColumnUnit(cell) : BoxUnit(cell);
}

// Each list of cells (a cell's peers, a unit's cells) as a set.
template <size_t N, class TLists>
std::array<TCells, N> AsSets(const TLists& lists) {
  std::array<TCells, N> out{};
  for (size_t i = 0; i < N; ++i)
    for (int c : lists[i]) out[i].set(c);
  return out;
}

const std::array<TCells, 81>& PeerCells() {
  static const std::array<TCells, 81> peers = AsSets<81>(Peers());
  return peers;
}

const std::array<TCells, 27>& UnitCells() {
  static const std::array<TCells, 27> units = AsSets<27>(Units());
  return units;
}

std::vector<TElimination> EliminationsOf(const TMarks& marks) {
  std::vector<TElimination> out;
  for (size_t i = marks._Find_first(); i < marks.size(); i = marks._Find_next(i))
    out.push_back({CellOf(int(i)), DigitOf(int(i))});
  return out;
}

// The grid's solutions, up to two, for the last grid asked about: the
// forcing finders ask in turn about the same board.
const std::vector<TPuzzle>& SolutionsOf(const TPuzzle& grid) {
  thread_local TPuzzle last{};
  thread_local std::vector<TPuzzle> solutions;
  thread_local bool counted = false;
  if (!counted || last != grid) {
    solutions.clear();
    CountSolutions(grid, 2, &solutions);
    last = grid;
    counted = true;
  }
  return solutions;
}

// A solution's digits where the board has exactly one, else none.
std::optional<TPuzzle> OnlySolution(const TPuzzle& grid) {
  const std::vector<TPuzzle>& solutions = SolutionsOf(grid);
  if (solutions.size() != 1) return std::nullopt;
  return solutions[0];
}

// Whether the steps past the patterns are worth a search here. On a board
// whose digits leave several solutions they mostly prove, one by one,
// candidates that no solution has, round after round, and the hint says
// there that the board has several solutions; a table with no digits at all
// is a pattern to reason on as it stands.
bool WorthSearching(const TCandidates& k) {
  if (std::all_of(k.grid.begin(), k.grid.end(), [](uint8_t v) { return v == 0; })) return true;
  return SolutionsOf(k.grid).size() == 1;
}

// --- the link graph ---

enum class TLinks { kOneDigit, kBivalue, kAll };

struct TNode {
  int digit;
  TCells cells;
  std::array<uint8_t, 3> list;  // the cells in rising order
  int size;
};

// Links as one list per node, all in one array: node i's are at
// [at[i], at[i + 1]).
struct TLinkList {
  std::vector<int> at, to;
  int Count(int i) const { return at[i + 1] - at[i]; }
  std::span<const int> Of(int i) const { return {to.data() + at[i], to.data() + at[i + 1]}; }
};

// Pairs (from, to) as link lists over n nodes, into list: each node's
// links in rising order, each once. The pairs go to their nodes by count,
// and only each node's few are sorted.
void ListOf(const std::vector<std::pair<int, int>>& pairs, int n, TLinkList& list) {
  thread_local std::vector<int> fill;
  list.at.assign(n + 1, 0);
  for (auto [from, to] : pairs) ++list.at[from + 1];
  for (int i = 0; i < n; ++i) list.at[i + 1] += list.at[i];
  fill.assign(list.at.begin(), list.at.end() - 1);
  list.to.resize(pairs.size());
  for (auto [from, to] : pairs) list.to[fill[from]++] = to;
  int kept = 0;
  for (int i = 0; i < n; ++i) {
    const int begin = list.at[i], end = list.at[i + 1];
    std::sort(list.to.begin() + begin, list.to.begin() + end);
    list.at[i] = kept;
    for (int x = begin, last = -1; x < end; ++x)
      if (x == begin || list.to[x] != last) last = list.to[kept++] = list.to[x];
  }
  list.at[n] = kept;
  list.to.resize(kept);
}

// A graph is built for every digit of an X-chain and for each kind of chain
// at every step of a hint and a grade: one graph of each thread is filled
// again each time, so once its lists have grown, a build allocates nothing.
struct TGraph {
  std::vector<TNode> nodes;
  TLinkList strong;           // false here: true there
  TLinkList weak;             // true here: false there
  std::vector<TMarks> kills;  // the candidates false when the node is true
  // the links as they are found, before they become lists
  std::vector<std::pair<int, int>> strongPairs, weakPairs;
  std::array<std::vector<int>, 10> groups;  // each digit's linked groups

  void Clear() {
    nodes.clear();
    strong.at.assign(1, 0);
    strong.to.clear();
    weak.at.assign(1, 0);
    weak.to.clear();
    kills.clear();
    strongPairs.clear();
    weakPairs.clear();
    for (std::vector<int>& g : groups) g.clear();
  }
};

// Whether the table has anything a strong link could come from: a cell of
// two candidates, or a digit with few enough places in a unit that two nodes
// (two cells, a cell and a group, two groups) could hold them all.
bool MayLinkStrongly(const TCandidates& k, TLinks links, int onlyDigit) {
  if (links != TLinks::kOneDigit)
    for (int c = 0; c < 81; ++c)
      if (std::popcount(k.open[c]) == 2) return true;
  if (links == TLinks::kBivalue) return false;
  for (int u = 0; u < 27; ++u)
    for (int d = 1; d <= 9; ++d) {
      if (links == TLinks::kOneDigit && d != onlyDigit) continue;
      int places = 0;
      for (int c : Units()[u]) places += (k.open[c] & Bit(d)) != 0;
      if (places >= 2 && places <= (links == TLinks::kOneDigit ? 2 : 6)) return true;
    }
  return false;
}

// The graph of the table's links, in the thread's one graph: good until the
// next build.
const TGraph& Build(const TCandidates& k, TLinks links, int onlyDigit) {
  thread_local TGraph g;
  g.Clear();
  if (!MayLinkStrongly(k, links, onlyDigit)) return g;
  std::array<TCells, 10> with{};  // the cells where each digit is open
  for (int c = 0; c < 81; ++c)
    for (int d = 1; d <= 9; ++d)
      if (k.open[c] & Bit(d)) with[d].set(c);
  for (int c = 0; c < 81; ++c)
    for (unsigned ds = k.open[c]; ds; ds &= ds - 1) {
      const int d = Low(ds);
      if (links == TLinks::kOneDigit && d != onlyDigit) continue;
      if (links == TLinks::kBivalue && std::popcount(k.open[c]) != 2) continue;
      TCells one;
      one.set(c);
      g.nodes.push_back({d, one, {uint8_t(c)}, 1});
    }
  if (links == TLinks::kAll)
    for (int b = 18; b < 27; ++b)
      for (int d = 1; d <= 9; ++d)
        for (int line = 0; line < 18; ++line) {
          const TCells cells = UnitCells()[b] & UnitCells()[line] & with[d];
          if (cells.count() < 2) continue;
          TNode group{d, cells, {}, 0};
          for (int c : Units()[line])
            if (cells[c]) group.list[group.size++] = uint8_t(c);
          g.nodes.push_back(group);
        }

  const int n = int(g.nodes.size());
  // Each node under every unit that holds it (at most nine cells and six
  // groups of a digit), and the single nodes by cell.
  std::array<std::array<std::array<int16_t, 16>, 10>, 27> inside;
  std::array<std::array<uint8_t, 10>, 27> insideCount{};
  std::array<std::array<int, 10>, 81> single;
  for (auto& digits : single) digits.fill(-1);
  for (int i = 0; i < n; ++i) {
    const TNode& node = g.nodes[i];
    if (node.size == 1) single[node.list[0]][node.digit] = i;
    for (int w = 0; w < 3; ++w) {
      const int u = UnitOf(node.list[0], w);
      if (node.size == 1 || (node.cells & ~UnitCells()[u]).none())
        inside[u][node.digit][insideCount[u][node.digit]++] = int16_t(i);
    }
  }
  std::vector<std::pair<int, int>>&strong = g.strongPairs, &weak = g.weakPairs;
  if (links != TLinks::kBivalue)
    for (int u = 0; u < 27; ++u)
      for (int d = 1; d <= 9; ++d) {
        const int count = insideCount[u][d];
        if (count < 2) continue;
        // Two nodes of the unit's places hold them all when they are
        // apart and their sizes add up to the places' count.
        const int places = int((UnitCells()[u] & with[d]).count());
        if (places > 6) continue;
        for (int x = 0; x < count; ++x)
          for (int y = 0; y < count; ++y) {
            const TNode &a = g.nodes[inside[u][d][x]], &b = g.nodes[inside[u][d][y]];
            if (x != y && a.size + b.size == places && (a.cells & b.cells).none())
              strong.push_back({inside[u][d][x], inside[u][d][y]});
          }
      }
  if (links != TLinks::kOneDigit)
    for (int c = 0; c < 81; ++c)
      for (int a = 1; a <= 9; ++a)
        for (int b = 1; b <= 9; ++b) {
          const int i = single[c][a], j = single[c][b];
          if (a == b || i < 0 || j < 0) continue;
          if (std::popcount(k.open[c]) == 2) strong.push_back({i, j});
          if (links == TLinks::kAll) weak.push_back({i, j});
        }
  ListOf(strong, n, g.strong);
  // Without a strong link no chain can start; and links alternate, so a
  // node with no strong link is on no chain: only the others get their weak
  // links and what they kill.
  if (strong.empty()) return g;
  const auto linked = [](int j) { return g.strong.Count(j) > 0; };
  std::erase_if(
      weak, [&](const std::pair<int, int>& l) { return !linked(l.first) || !linked(l.second); });
  for (int i = 0; i < n; ++i)
    if (g.nodes[i].size > 1 && linked(i)) g.groups[g.nodes[i].digit].push_back(i);
  g.kills.resize(n);
  for (int i = 0; i < n; ++i) {
    if (!linked(i)) continue;
    const TNode& node = g.nodes[i];
    TCells seen = with[node.digit];
    for (int x = 0; x < node.size; ++x) seen &= PeerCells()[node.list[x]];
    for (int c : Peers()[node.list[0]]) {
      if (!seen[c]) continue;
      g.kills[i].set(Index(c, node.digit));
      const int j = single[c][node.digit];
      if (j >= 0 && linked(j)) weak.push_back({i, j});
    }
    if (node.size == 1)
      for (unsigned ds = k.open[node.list[0]] & ~Bit(node.digit); ds; ds &= ds - 1)
        g.kills[i].set(Index(node.list[0], Low(ds)));
    for (int j : g.groups[node.digit])
      if (j != i && (g.nodes[j].cells & ~seen).none()) weak.push_back({i, j});
  }
  ListOf(weak, n, g.weak);
  return g;
}

TLink LinkOf(const TNode& node, bool strong) {
  return {node.list[0], node.digit, strong,
          std::vector<int>(node.list.begin() + 1, node.list.begin() + node.size)};
}

// The shortest chain from a node taken as false to a node it makes true,
// three links at least, whose ends leave some candidate false either way:
// one of the two ends is true, so what both ends kill goes (and where the
// chain returns to its start, the start is true).
std::optional<TStep> ShortestChain(const TGraph& g, TTechnique technique) {
  const int n = int(g.nodes.size());
  // A search from every start: a state is reached in the search whose
  // number it holds, so no start clears the arrays for the next.
  thread_local std::vector<int> from, depth, queue, reached;
  from.resize(2 * n);
  depth.resize(2 * n);
  queue.resize(2 * n);
  reached.assign(2 * n, -1);
  int bestLength = INT_MAX, bestEnd = -1;
  std::vector<int> best;  // states, start first
  TMarks bestTargets;
  for (int a = 0; a < n; ++a) {
    if (g.strong.Count(a) == 0) continue;
    int head = 0, tail = 0;
    queue[tail++] = 2 * a;
    depth[2 * a] = 0;
    reached[2 * a] = a;
    while (head < tail) {
      const int s = queue[head++];
      if (depth[s] + 1 >= bestLength) break;
      const int node = s / 2;
      const bool isTrue = s & 1;
      for (int m : isTrue ? g.weak.Of(node) : g.strong.Of(node)) {
        const int t = 2 * m + !isTrue;
        if (reached[t] == a) continue;
        reached[t] = a;
        depth[t] = depth[s] + 1;
        from[t] = s;
        queue[tail++] = t;
        if (isTrue || depth[t] < 3) continue;
        const TMarks targets = m == a ? g.kills[a] : g.kills[a] & g.kills[m];
        if (targets.none() || depth[t] >= bestLength) continue;
        bestLength = depth[t];
        bestEnd = t;
        bestTargets = targets;
        best.clear();
        for (int x = t; x != 2 * a; x = from[x]) best.push_back(x);
        best.push_back(2 * a);
        std::reverse(best.begin(), best.end());
      }
    }
  }
  if (bestEnd < 0) return std::nullopt;
  TStep step{technique, {}, {}, 0, EliminationsOf(bestTargets)};
  for (size_t i = 0; i < best.size(); ++i) {
    const TNode& node = g.nodes[best[i] / 2];
    step.chain.push_back(LinkOf(node, i == 0 || (best[i] & 1)));
    step.digits |= Bit(node.digit);
    for (int x = 0; x < node.size; ++x)
      if (std::find(step.pattern.begin(), step.pattern.end(), node.list[x]) == step.pattern.end())
        step.pattern.push_back(node.list[x]);
  }
  return step;
}

// --- assumptions followed ---

// How a branch goes on from its facts: along links of the board as it was
// (a cell of two candidates, a digit of two places), or with every single
// that opens; deeper than one, each stall is broken by the candidates whose
// own branch one level down meets a contradiction.
// A board as a branch sees it: its candidates, its digits, the digits
// placed in each unit and the places each digit has left in each unit.
struct TState {
  std::array<uint16_t, 81> open;
  TPuzzle grid;
  std::array<uint16_t, 27> has;
  std::array<std::array<uint8_t, 10>, 27> places;
};

TState StateOf(const TCandidates& k) {
  TState s{k.open, k.grid, {}, {}};
  for (int u = 0; u < 27; ++u)
    for (int c : Units()[u]) {
      if (k.grid[c]) s.has[u] |= Bit(k.grid[c]);
      for (unsigned ds = k.open[c]; ds; ds &= ds - 1) ++s.places[u][Low(ds)];
    }
  return s;
}

struct TRules {
  const TState* before;  // the origin's, for the links of the board as it was
  bool dynamic;
  int level;
};

struct TBranch : TState {
  std::array<uint16_t, 81> start;
  TMarks yes, no;
  std::array<int16_t, 1458> parent;
  std::array<uint8_t, 1458> depth;
  std::array<int16_t, 729> queue;
  int head = 0, tail = 0;
  int premise = -1;
  std::vector<int> clash;  // facts that cannot all hold; empty while the branch stands
};

class TFollow {
 public:
  TFollow(TBranch& b, const TRules& rules) : b_(b), rules_(rules) {}

  void Run(const TState& from, int premise) {
    static_cast<TState&>(b_) = from;
    b_.start = from.open;
    b_.yes.reset();
    b_.no.reset();
    b_.head = b_.tail = 0;
    b_.clash.clear();
    b_.premise = premise;
    True(premise, -1);
    Drain();
    if (rules_.level > 1) Deepen();
  }

 private:
  bool Clashed() const { return !b_.clash.empty(); }

  void Record(int fact, int from) {
    b_.parent[fact] = static_cast<int16_t>(from);
    b_.depth[fact] = from < 0 ? 0 : static_cast<uint8_t>(std::min(255, b_.depth[from] + 1));
  }

  void True(int candidate, int from) {
    if (Clashed() || b_.yes[candidate]) return;
    Record(2 * candidate + 1, from);
    if (b_.no[candidate]) {
      b_.clash = {2 * candidate + 1, 2 * candidate};
      return;
    }
    b_.yes.set(candidate);
    b_.queue[b_.tail++] = static_cast<int16_t>(candidate);
  }

  void False(int candidate, int from) { False(CellOf(candidate), DigitOf(candidate), from); }

  void False(int cell, int digit, int from) {
    if (Clashed() || !(b_.open[cell] & Bit(digit))) return;
    const int candidate = Index(cell, digit);
    Record(2 * candidate, from);
    if (b_.yes[candidate] && b_.grid[cell] != digit) {
      b_.clash = {2 * candidate + 1, 2 * candidate};
      return;
    }
    b_.open[cell] &= static_cast<uint16_t>(~Bit(digit));
    b_.no.set(candidate);
    const int fact = 2 * candidate;
    if (!b_.grid[cell]) {
      const uint16_t left = b_.open[cell];
      if (!left) {
        for (unsigned ds = b_.start[cell]; ds; ds &= ds - 1)
          b_.clash.push_back(2 * Index(cell, Low(ds)));
        return;
      }
      if (std::popcount(left) == 1 &&
          (rules_.dynamic || std::popcount(rules_.before->open[cell]) == 2))
        True(Index(cell, Low(left)), fact);
    }
    for (int w = 0; w < 3; ++w) {
      const int u = UnitOf(cell, w);
      const int places = --b_.places[u][digit];
      if (Clashed() || (b_.has[u] & Bit(digit)) || places > 1) continue;
      if (places == 0) {
        for (int c : Units()[u])
          if (b_.start[c] & Bit(digit)) b_.clash.push_back(2 * Index(c, digit));
      } else if (rules_.dynamic || rules_.before->places[u][digit] == 2) {
        for (int c : Units()[u])
          if (b_.open[c] & Bit(digit)) True(Index(c, digit), fact);
      }
    }
  }

  void Place(int candidate) {
    const int cell = CellOf(candidate), digit = DigitOf(candidate);
    if (b_.grid[cell]) return;
    b_.grid[cell] = static_cast<uint8_t>(digit);
    for (int w = 0; w < 3; ++w) b_.has[UnitOf(cell, w)] |= Bit(digit);
    const int fact = 2 * candidate + 1;
    for (unsigned ds = b_.open[cell] & ~Bit(digit); ds; ds &= ds - 1) False(cell, Low(ds), fact);
    // Most peers have lost the digit already: only the others are facts.
    for (int p : Peers()[cell])
      if (b_.open[p] & Bit(digit)) False(p, digit, fact);
    b_.open[cell] = 0;
  }

  void Drain() {
    while (!Clashed() && b_.head < b_.tail) Place(b_.queue[b_.head++]);
  }

  // Removes the candidates whose assumption, one level down, clashes, and
  // goes on with what that opens, until nothing more goes or the branch
  // clashes itself.
  void Deepen() {
    TBranch inner;
    const TRules down{rules_.before, true, rules_.level - 1};
    for (bool changed = true; changed && !Clashed();) {
      changed = false;
      for (int c = 0; c < 81 && !Clashed(); ++c)
        for (unsigned ds = b_.open[c]; ds && !Clashed(); ds &= ds - 1) {
          const int candidate = Index(c, Low(ds));
          if (!(b_.open[c] & Bit(Low(ds)))) continue;
          TFollow(inner, down).Run(b_, candidate);
          if (inner.clash.empty()) continue;
          False(candidate, 2 * b_.premise + 1);
          Drain();
          changed = true;
        }
    }
  }

  TBranch& b_;
  const TRules& rules_;
};

// The facts from the premise to fact, premise first.
TChain ChainTo(const TBranch& b, int fact) {
  std::vector<int> facts;
  for (int f = fact; f >= 0; f = b.parent[f]) facts.push_back(f);
  std::reverse(facts.begin(), facts.end());
  TChain chain;
  for (size_t i = 0; i < facts.size(); ++i) {
    const int candidate = facts[i] / 2;
    const bool isTrue = facts[i] & 1;
    chain.push_back({CellOf(candidate), DigitOf(candidate), i == 0 ? !isTrue : isTrue, {}});
  }
  return chain;
}

int CostOf(const TBranch& b) {
  int cost = 0;
  for (int f : b.clash) cost += b.depth[f];
  return cost;
}

// Every open candidate's branch, by candidate number, for the table they
// were followed on.
struct TAllBranches {
  std::array<uint16_t, 81> open{};
  TPuzzle grid{};
  bool followed = false;
  std::unique_ptr<TBranch[]> branches = std::make_unique_for_overwrite<TBranch[]>(729);
  std::array<int, 729> at;  // where each candidate's branch is, or -1
  int count = 0;
};

// Whether an assumption could lead anywhere beyond its own peers: a single
// or a contradiction opens in a branch only from a cell of two candidates or
// fewer, or from a digit with at most four places in a unit (a premise sees
// three of them at most, and the first single needs all but one seen).
// Without either, no branch meets a single or a contradiction, and what
// every branch of a cell or a unit shares is what locked candidates remove.
bool Stirs(const TCandidates& k) {
  for (int c = 0; c < 81; ++c)
    if (k.open[c] && std::popcount(k.open[c]) <= 2) return true;
  for (int u = 0; u < 27; ++u)
    for (int d = 1; d <= 9; ++d) {
      int places = 0;
      for (int c : Units()[u]) places += (k.open[c] & Bit(d)) != 0;
      if (places >= 1 && places <= 4) return true;
    }
  return false;
}

// The branches of every candidate along the board's links or with singles.
// Cell and unit forcing and contradiction ask in turn about the same table,
// so the last table's branches are kept for each kind.
const TAllBranches& FollowAll(const TCandidates& k, bool dynamic) {
  thread_local TAllBranches kept[2];
  TAllBranches& all = kept[dynamic];
  if (all.followed && all.open == k.open && all.grid == k.grid) return all;
  all.open = k.open;
  all.grid = k.grid;
  all.followed = true;
  all.at.fill(-1);
  const TState state = StateOf(k);
  const TRules rules{&state, dynamic, 1};
  int i = 0;
  for (int c = 0; c < 81; ++c)
    for (unsigned ds = k.open[c]; ds; ds &= ds - 1) {
      all.at[Index(c, Low(ds))] = i;
      TFollow(all.branches[i++], rules).Run(state, Index(c, Low(ds)));
    }
  all.count = i;
  return all;
}

// The branch whose contradiction is told in the fewest links, if any clashes.
const TBranch* CheapestClash(const TAllBranches& all) {
  const TBranch* best = nullptr;
  for (int i = 0; i < all.count; ++i) {
    const TBranch& b = all.branches[i];
    if (!b.clash.empty() && (!best || CostOf(b) < CostOf(*best))) best = &b;
  }
  return best;
}

// A premise that clashes goes: each branch ends in one of the facts that
// cannot all hold.
TStep ClashStep(const TBranch& b, TTechnique technique) {
  const int premise = b.premise;
  TStep step{technique,
             {},
             {CellOf(premise)},
             Bit(DigitOf(premise)),
             {{CellOf(premise), DigitOf(premise)}}};
  for (int f : b.clash) {
    step.branches.push_back(ChainTo(b, f));
    const int cell = CellOf(f / 2);
    if (std::find(step.pattern.begin(), step.pattern.end(), cell) == step.pattern.end())
      step.pattern.push_back(cell);
  }
  return step;
}

// Premises of which one must be true (a cell's candidates, a digit's places
// in a unit), and the fact all their branches share that costs the fewest
// links between them.
struct TCommon {
  int cost = INT_MAX;
  int fact = -1;
  std::vector<int> premises;
  int unit = -1;
};

void Share(const TAllBranches& all, std::span<const int> premises, int unit, TCommon& best) {
  TMarks yes = ~TMarks(), no = ~TMarks();
  for (int p : premises) {
    const TBranch& b = all.branches[all.at[p]];
    if (!b.clash.empty()) return;
    yes &= b.yes;
    no &= b.no;
    if (yes.none() && no.none()) return;
  }
  for (int truth = 0; truth < 2; ++truth) {
    const TMarks& marks = truth ? yes : no;
    for (size_t i = marks._Find_first(); i < marks.size(); i = marks._Find_next(i)) {
      const int fact = 2 * int(i) + truth;
      int cost = 0;
      for (int p : premises) cost += all.branches[all.at[p]].depth[fact];
      if (cost < best.cost) best = {cost, fact, {premises.begin(), premises.end()}, unit};
    }
  }
}

void CellsShare(const TCandidates& k, const TAllBranches& all, TCommon& best) {
  for (int c = 0; c < 81; ++c) {
    if (std::popcount(k.open[c]) < 2) continue;
    std::array<int, 9> premises;
    int count = 0;
    for (unsigned ds = k.open[c]; ds; ds &= ds - 1) premises[count++] = Index(c, Low(ds));
    Share(all, {premises.data(), size_t(count)}, -1, best);
  }
}

void UnitsShare(const TCandidates& k, const TAllBranches& all, TCommon& best) {
  for (int u = 0; u < 27; ++u)
    for (int d = 1; d <= 9; ++d) {
      std::array<int, 9> premises;
      int count = 0;
      for (int c : Units()[u])
        if (k.open[c] & Bit(d)) premises[count++] = Index(c, d);
      if (count >= 2) Share(all, {premises.data(), size_t(count)}, u, best);
    }
}

std::optional<TStep> StepOf(const TCandidates& k, const TAllBranches& all, const TCommon& common,
                            TTechnique technique) {
  if (common.fact < 0) return std::nullopt;
  const int candidate = common.fact / 2, cell = CellOf(candidate), digit = DigitOf(candidate);
  TStep step{technique, {}, {}, 0, {}};
  if (common.unit >= 0) step.units.push_back(common.unit);
  if (common.fact & 1) {
    for (unsigned ds = k.open[cell] & ~Bit(digit); ds; ds &= ds - 1)
      step.eliminations.push_back({cell, Low(ds)});
  } else {
    step.eliminations.push_back({cell, digit});
  }
  for (int p : common.premises) {
    step.pattern.push_back(CellOf(p));
    step.digits |= Bit(DigitOf(p));
    step.branches.push_back(ChainTo(all.branches[all.at[p]], common.fact));
  }
  if (std::find(step.pattern.begin(), step.pattern.end(), cell) == step.pattern.end())
    step.pattern.push_back(cell);
  return step;
}

std::optional<TStep> Forcing(const TCandidates& k, bool cells) {
  if (!Stirs(k) || !WorthSearching(k)) return std::nullopt;
  const TAllBranches& all = FollowAll(k, false);
  TCommon best;
  if (cells)
    CellsShare(k, all, best);
  else
    UnitsShare(k, all, best);
  return StepOf(k, all, best, cells ? tqCellForcing : tqUnitForcing);
}

// A solution's digits where the board has exactly one, else none.

}  // namespace

std::optional<TStep> FindXChain(const TCandidates& k) {
  if (!WorthSearching(k)) return std::nullopt;
  std::optional<TStep> best;
  for (int d = 1; d <= 9; ++d) {
    std::optional<TStep> step = ShortestChain(Build(k, TLinks::kOneDigit, d), tqXChain);
    if (step && (!best || step->chain.size() < best->chain.size())) best = std::move(step);
  }
  return best;
}

std::optional<TStep> FindXYChain(const TCandidates& k) {
  if (!WorthSearching(k)) return std::nullopt;
  return ShortestChain(Build(k, TLinks::kBivalue, 0), tqXYChain);
}

std::optional<TStep> FindAlternatingChain(const TCandidates& k) {
  if (!WorthSearching(k)) return std::nullopt;
  return ShortestChain(Build(k, TLinks::kAll, 0), tqAlternatingChain);
}

std::optional<TStep> FindCellForcing(const TCandidates& k) {
  return Forcing(k, true);
}

std::optional<TStep> FindUnitForcing(const TCandidates& k) {
  return Forcing(k, false);
}

std::optional<TStep> FindNishio(const TCandidates& k) {
  if (!Stirs(k) || !WorthSearching(k)) return std::nullopt;
  const TAllBranches& all = FollowAll(k, false);
  const TBranch* clash = CheapestClash(all);
  if (!clash) return std::nullopt;
  return ClashStep(*clash, tqNishio);
}

std::optional<TStep> FindDynamicForcing(const TCandidates& k) {
  if (!WorthSearching(k)) return std::nullopt;
  const std::optional<TPuzzle> solution = OnlySolution(k.grid);
  if (!solution && !Stirs(k)) return std::nullopt;
  const TAllBranches& all = FollowAll(k, true);
  const TBranch* clash = CheapestClash(all);
  TCommon common;
  CellsShare(k, all, common);
  UnitsShare(k, all, common);
  if (clash && (common.fact < 0 || CostOf(*clash) <= common.cost))
    return ClashStep(*clash, tqDynamicForcing);
  if (common.fact >= 0) return StepOf(k, all, common, tqDynamicForcing);

  // Deeper: only an assumption that is wrong can clash, so with the one
  // solution known only its wrong candidates are tried, those whose branch
  // reached furthest first. A board of several solutions goes no deeper:
  // there a net may find nothing to decide at any depth.
  if (!solution) return std::nullopt;
  std::vector<int> premises;
  for (int c = 0; c < 81; ++c)
    for (unsigned ds = k.open[c]; ds; ds &= ds - 1)
      if ((*solution)[c] != Low(ds)) premises.push_back(Index(c, Low(ds)));
  std::stable_sort(premises.begin(), premises.end(), [&all](int a, int b) {
    return all.branches[all.at[a]].no.count() > all.branches[all.at[b]].no.count();
  });
  int empty = 0;
  for (uint8_t v : k.grid) empty += v == 0;
  TBranch branch;
  const TState state = StateOf(k);
  for (int level = 2; level <= empty + 1; ++level)
    for (int p : premises) {
      TFollow(branch, {&state, true, level}).Run(state, p);
      if (!branch.clash.empty()) return ClashStep(branch, tqDynamicForcing);
    }
  return std::nullopt;
}
