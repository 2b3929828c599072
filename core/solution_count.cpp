// Candidate bitmasks with constraint propagation and backtracking: naked and
// hidden singles run to a fixed point, then the open cell with the fewest
// candidates is tried digit by digit. A state is small (one 16-bit mask a
// cell), so a branch copies it instead of undoing moves.
#include "solution_count.h"

#include <array>
#include <bit>

namespace {

constexpr uint16_t kAllDigits = 0x1FF;  // bit d - 1 stands for digit d

struct TTopology {
  uint8_t peers[81][20];  // the other cells of the cell's row, column and box
  uint8_t units[27][9];   // 9 columns, 9 rows, 9 boxes
};

constexpr TTopology MakeTopology() {
  TTopology t{};
  for (int u = 0; u < 9; ++u)
    for (int k = 0; k < 9; ++k) {
      t.units[u][k] = static_cast<uint8_t>(9 * u + k);         // column X = u + 1
      t.units[9 + u][k] = static_cast<uint8_t>(9 * k + u);     // row Y = u + 1
      const int x = u / 3 * 3 + k / 3, y = u % 3 * 3 + k % 3;  // box u, cell k
      t.units[18 + u][k] = static_cast<uint8_t>(9 * x + y);
    }
  for (int c = 0; c < 81; ++c) {
    const int x = c / 9, y = c % 9;
    int n = 0;
    for (int o = 0; o < 81; ++o) {
      const int ox = o / 9, oy = o % 9;
      const bool peer = ox == x || oy == y || (ox / 3 == x / 3 && oy / 3 == y / 3);
      if (peer && o != c) t.peers[c][n++] = static_cast<uint8_t>(o);
    }
  }
  return t;
}

constexpr TTopology kTopology = MakeTopology();

// The units of each cell as bits of a unit set.
constexpr std::array<uint32_t, 81> MakeUnitBits() {
  std::array<uint32_t, 81> bits{};
  for (int c = 0; c < 81; ++c) {
    const int x = c / 9, y = c % 9;
    bits[c] = (1u << x) | (1u << (9 + y)) | (1u << (18 + x / 3 * 3 + y / 3));
  }
  return bits;
}
constexpr std::array<uint32_t, 81> kUnitBits = MakeUnitBits();

bool Single(uint16_t m) {
  return (m & (m - 1)) == 0;
}

// Bits set in a 9-bit mask; a table, since the portable build has no popcnt.
constexpr std::array<uint8_t, 512> MakeBitCounts() {
  std::array<uint8_t, 512> counts{};
  for (int m = 1; m < 512; ++m) counts[m] = static_cast<uint8_t>(counts[m >> 1] + (m & 1));
  return counts;
}
constexpr std::array<uint8_t, 512> kBitCounts = MakeBitCounts();

struct TState {
  uint16_t cand[81];
  uint8_t placed[81];  // the single candidate has been removed from the peers
  uint32_t dirty;      // units (bits 0..26) that lost a candidate since last looked at
};

// The column, row and box (0..26, as kTopology.units) of a cell.
constexpr std::array<int, 3> CellUnits(int c) {
  const int x = c / 9, y = c % 9;
  return {x, 9 + y, 18 + x / 3 * 3 + y / 3};
}

class TCounter {
 public:
  TCounter(int limit, std::vector<TPuzzle>* solutions) : limit_(limit), solutions_(solutions) {}

  int Count(const TPuzzle& values) {
    // Digits used per column, row and box; a digit twice in a unit is a clash.
    uint16_t used[27] = {};
    for (int c = 0; c < 81; ++c) {
      const int v = values[c];
      if (v == 0) continue;
      if (v > 9) return 0;
      const uint16_t bit = static_cast<uint16_t>(1u << (v - 1));
      for (const int u : CellUnits(c)) {
        if (used[u] & bit) return 0;
        used[u] |= bit;
      }
    }
    TState s;
    s.dirty = (1u << 27) - 1;
    for (int c = 0; c < 81; ++c) {
      const auto [col, row, box] = CellUnits(c);
      s.placed[c] = values[c] != 0;
      s.cand[c] = values[c]
                      ? static_cast<uint16_t>(1u << (values[c] - 1))
                      : static_cast<uint16_t>(kAllDigits & ~(used[col] | used[row] | used[box]));
      if (s.cand[c] == 0) return 0;
    }
    // Open cells left with one candidate start the propagation.
    for (int c = 0; c < 81; ++c)
      if (!s.placed[c] && Single(s.cand[c]) && !Place(s, c)) return 0;
    Search(s);
    return found_;
  }

 private:
  // Removes the cell's digit from its peers, placing every peer that is left
  // with one candidate in turn. False on a cell with no candidate left.
  static bool Place(TState& s, int first) {
    uint8_t stack[81];
    int top = 0;
    stack[top++] = static_cast<uint8_t>(first);
    s.placed[first] = 1;
    while (top > 0) {
      const int c = stack[--top];
      const uint16_t d = s.cand[c];
      for (const uint8_t p : kTopology.peers[c]) {
        if (!(s.cand[p] & d)) continue;
        s.cand[p] &= static_cast<uint16_t>(~d);
        s.dirty |= kUnitBits[p];
        if (s.cand[p] == 0) return false;
        if (Single(s.cand[p]) && !s.placed[p]) {
          s.placed[p] = 1;
          stack[top++] = p;
        }
      }
    }
    return true;
  }

  // Hidden singles in every unit that lost a candidate, until none has.
  // False on a contradiction.
  static bool Propagate(TState& s) {
    while (s.dirty) {
      const int u = std::countr_zero(s.dirty);
      s.dirty &= s.dirty - 1;
      const auto& unit = kTopology.units[u];
      uint16_t once = 0, twice = 0, done = 0;
      for (const uint8_t c : unit) {
        twice |= once & s.cand[c];
        once |= s.cand[c];
        done |= s.cand[c] & static_cast<uint16_t>(-s.placed[c]);  // branch-free
      }
      if (once != kAllDigits) return false;  // a digit has no place left
      // Digits with one place that is not yet placed; most units have none.
      const uint16_t unique = once & static_cast<uint16_t>(~(twice | done));
      if (!unique) continue;
      for (const uint8_t c : unit) {
        const uint16_t hit = s.cand[c] & unique;
        if (!hit || s.placed[c]) continue;
        if (!Single(hit)) return false;  // two digits need this one cell
        s.cand[c] = hit;
        s.dirty |= kUnitBits[c];
        if (!Place(s, c)) return false;
      }
    }
    return true;
  }

  void Search(TState& s) {
    if (!Propagate(s)) return;
    int best = -1, bestCount = 10;
    for (int c = 0; c < 81; ++c) {
      if (s.placed[c]) continue;
      const int n = kBitCounts[s.cand[c]];
      if (n < bestCount) {
        best = c;
        bestCount = n;
        if (n == 2) break;
      }
    }
    if (best < 0) {
      ++found_;
      if (solutions_) solutions_->push_back(Values(s));
      return;
    }
    for (uint16_t rest = s.cand[best]; rest && found_ < limit_; rest &= rest - 1) {
      TState next = s;
      next.cand[best] = rest & static_cast<uint16_t>(-rest);
      if (Place(next, best)) Search(next);
    }
  }

  static TPuzzle Values(const TState& s) {
    TPuzzle values;
    for (int c = 0; c < 81; ++c) values[c] = static_cast<uint8_t>(std::countr_zero(s.cand[c]) + 1);
    return values;
  }

  int limit_;
  std::vector<TPuzzle>* solutions_;
  int found_ = 0;
};

}  // namespace

int CountSolutions(const TPuzzle& values, int limit, std::vector<TPuzzle>* solutions) {
  return TCounter(limit, solutions).Count(values);
}
