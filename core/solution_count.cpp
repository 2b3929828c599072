// Bit-parallel constraint propagation with backtracking.
//
// The board is three bands of three rows; a band's 27 cells fit one 32-bit
// word, bit 9 * r + x for row r of the band (0..2) and column x (0..8). The
// state is one such word per digit and band: the cells of the band where the
// digit may still go, plus a word per band of the cells not yet fixed. So a
// whole state is 30 words, and a branch copies it instead of undoing moves.
//
// Propagation works on a digit's band as a whole. Its 9 segments (a row's
// three cells in a box) must hold the digit in a pattern of one segment per
// row and per box, one of six; a table gives for each set of non-empty
// segments the cells of the segments in some such pattern, which is pointing
// and claiming in one look-up. A box whose digit is left in one column
// claims that column from the other two bands. A row left with one cell
// fixes it (a hidden single; a box with one cell has its row with one cell
// once the table has cut it). Across the digits, a band's cells with one
// candidate are naked singles. When nothing moves, the search branches on a
// cell with two candidates (nearly always there is one) whose digits have the
// fewest places left, or else on the cell with the fewest candidates.
#include "solution_count.h"

#include <array>
#include <bit>

namespace {

constexpr uint32_t kBandCells = (1u << 27) - 1;
constexpr uint32_t kColumn = 1u | 1u << 9 | 1u << 18;  // column 0 of a band
constexpr uint32_t kBox = kColumn * 7;                 // box 0 of a band

// The columns (9 bits) that have a cell of a band's word.
constexpr uint32_t Fold(uint32_t w) {
  return (w | w >> 9 | w >> 18) & 511;
}

// For a row's 9 bits: bit k set when box k of the band has a cell of it.
constexpr std::array<uint8_t, 512> MakeRowBoxes() {
  std::array<uint8_t, 512> t{};
  for (int m = 0; m < 512; ++m)
    for (int k = 0; k < 3; ++k)
      if (m >> (3 * k) & 7) t[m] |= static_cast<uint8_t>(1 << k);
  return t;
}
constexpr std::array<uint8_t, 512> kRowBoxes = MakeRowBoxes();

// For the non-empty segments of a digit's band (bit 3 * r + k for row r and
// box k), the cells of the segments that take part in some placement of the
// digit once per row and per box; 0 when there is none.
constexpr std::array<uint32_t, 512> MakeKeep() {
  constexpr int kPerms[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
  std::array<uint32_t, 512> t{};
  for (int s = 0; s < 512; ++s)
    for (const auto& perm : kPerms) {
      uint32_t segs = 0;
      for (int r = 0; r < 3; ++r) segs |= 1u << (3 * r + perm[r]);
      if ((segs & static_cast<uint32_t>(s)) != segs) continue;
      for (int r = 0; r < 3; ++r) t[s] |= 7u << (9 * r + 3 * perm[r]);
    }
  return t;
}
constexpr std::array<uint32_t, 512> kKeep = MakeKeep();

// For the columns a digit has in a band (9 bits), the columns that are the
// only one of their box: the digit's column there is settled for all bands.
constexpr std::array<uint16_t, 512> MakeLoneColumns() {
  std::array<uint16_t, 512> t{};
  for (int m = 0; m < 512; ++m)
    for (int k = 0; k < 3; ++k) {
      const int g = m >> (3 * k) & 7;
      if (g && !(g & (g - 1))) t[m] |= static_cast<uint16_t>(g << (3 * k));
    }
  return t;
}
constexpr std::array<uint16_t, 512> kLoneColumns = MakeLoneColumns();

// A row's 9 bits when exactly one is set, else 0.
constexpr std::array<uint16_t, 512> MakeLoneCell() {
  std::array<uint16_t, 512> t{};
  for (int m = 1; m < 512; ++m)
    if (!(m & (m - 1))) t[m] = static_cast<uint16_t>(m);
  return t;
}
constexpr std::array<uint16_t, 512> kLoneCell = MakeLoneCell();

// The other cells of a cell's row, box and column within its band.
constexpr std::array<uint32_t, 27> MakeBandPeers() {
  std::array<uint32_t, 27> t{};
  for (int p = 0; p < 27; ++p) {
    const int r = p / 9, x = p % 9;
    for (int q = 0; q < 27; ++q) {
      const int qr = q / 9, qx = q % 9;
      if (q != p && (qr == r || qx == x || qx / 3 == x / 3)) t[p] |= 1u << q;
    }
  }
  return t;
}
constexpr std::array<uint32_t, 27> kBandPeers = MakeBandPeers();

// Set bits of a word, by halves: the portable build has no popcnt instruction
// and std::popcount would call a library routine.
constexpr int Bits(uint32_t w) {
  w -= w >> 1 & 0x55555555u;
  w = (w & 0x33333333u) + (w >> 2 & 0x33333333u);
  w = (w + (w >> 4)) & 0x0F0F0F0Fu;
  return static_cast<int>(w * 0x01010101u >> 24);
}

struct TState {
  uint32_t cand[27];  // [3 * digit + band]: cells where digit (0..8) may go
  uint32_t open[3];   // cells of each band without a fixed digit
  uint32_t changed;   // bits 3 * digit + band of words to look at again
};

class TCounter {
 public:
  TCounter(int limit, std::vector<TPuzzle>* solutions) : limit_(limit), solutions_(solutions) {}

  int Count(const TPuzzle& values) {
    // A digit twice in a column, row or box is a clash; other states without
    // a solution the search finds on its own.
    uint16_t used[27] = {};
    for (int i = 0; i < 81; ++i) {
      const int v = values[i];
      if (v == 0) continue;
      if (v > 9) return 0;
      const int x = i / 9, y = i % 9;
      const uint16_t bit = static_cast<uint16_t>(1u << (v - 1));
      for (const int u : {x, 9 + y, 18 + x / 3 * 3 + y / 3}) {
        if (used[u] & bit) return 0;
        used[u] |= bit;
      }
    }
    // The givens of each digit and band, then at once what placing them one by
    // one would leave: a digit keeps its givens and the open cells outside
    // their rows, columns and boxes. The hint counts on boards that fill up
    // as it goes, where this start is much of the work.
    uint32_t given[27] = {}, taken[3] = {};
    for (int i = 0; i < 81; ++i)
      if (values[i]) {
        const int x = i / 9, y = i % 9;
        const uint32_t bit = 1u << (9 * (y % 3) + x);
        given[3 * (values[i] - 1) + y / 3] |= bit;
        taken[y / 3] |= bit;
      }
    TState s;
    for (int d = 0; d < 9; ++d) {
      uint32_t columns = 0;
      for (int b = 0; b < 3; ++b) columns |= Fold(given[3 * d + b]);
      for (int b = 0; b < 3; ++b) {
        const uint32_t g = given[3 * d + b];
        uint32_t shut = columns * kColumn;
        for (int r = 0; r < 3; ++r)
          if (g >> (9 * r) & 511) shut |= 511u << (9 * r);
        const unsigned boxes = kRowBoxes[Fold(g)];
        for (int k = 0; k < 3; ++k)
          if (boxes >> k & 1) shut |= kBox << (3 * k);
        s.cand[3 * d + b] = g | (kBandCells & ~shut & ~taken[b]);
      }
    }
    for (int b = 0; b < 3; ++b) s.open[b] = kBandCells & ~taken[b];
    s.changed = (1u << 27) - 1;
    Search(s);
    return found_;
  }

 private:
  // Fixes digit d at the cell bit of band b: out of the cell's row, box and
  // column for d, out of the cell for the other digits.
  static void Place(TState& s, int d, int b, uint32_t bit) {
    const int p = std::countr_zero(bit);
    const uint32_t column = kColumn << (p % 9);
    for (int o = 0; o < 3; ++o) s.cand[3 * d + o] &= ~column;
    s.cand[3 * d + b] &= ~kBandPeers[p];
    s.cand[3 * d + b] |= bit;
    s.changed |= 7u << (3 * d);
    Fix(s, d, b, bit);
  }

  // The cell bit of band b holds d: the other digits lose it.
  static void Fix(TState& s, int d, int b, uint32_t bit) {
    s.open[b] &= ~bit;
    for (int e = 0; e < 9; ++e) {
      uint32_t& w = s.cand[3 * e + b];
      if (e == d || !(w & bit)) continue;
      w &= ~bit;
      s.changed |= 1u << (3 * e + b);
    }
  }

  // Digit d in band b as a whole (the table, lone columns, hidden singles
  // of rows). False on a contradiction.
  static bool LookAtBand(TState& s, int d, int b) {
    uint32_t w = s.cand[3 * d + b];
    const unsigned segments =
        kRowBoxes[w & 511] | kRowBoxes[w >> 9 & 511] << 3 | kRowBoxes[w >> 18] << 6;
    w &= kKeep[segments];
    if (!w) return false;
    s.cand[3 * d + b] = w;  // the table gives a fixed point: no need to look again
    // A lone column of a box takes the column from the other bands.
    const uint32_t lone = kLoneColumns[Fold(w)];
    if (lone) {
      const uint32_t columns = lone * kColumn;
      for (int o = 0; o < 3; ++o) {
        uint32_t& other = s.cand[3 * d + o];
        if (o == b || !(other & columns)) continue;
        other &= ~columns;
        s.changed |= 1u << (3 * d + o);
      }
    }
    // Rows with one cell left that is still open: hidden singles.
    uint32_t singles =
        (kLoneCell[w & 511] | kLoneCell[w >> 9 & 511] << 9 | uint32_t{kLoneCell[w >> 18]} << 18) &
        s.open[b];
    for (; singles; singles &= singles - 1) Fix(s, d, b, singles & -singles);
    return true;
  }

  // Runs the bands and the naked singles to a fixed point. False on a
  // contradiction.
  static bool Propagate(TState& s) {
    for (;;) {
      while (s.changed) {
        const int i = std::countr_zero(s.changed);
        s.changed &= s.changed - 1;
        if (!LookAtBand(s, i / 3, i % 3)) return false;
      }
      bool placed = false;
      for (int b = 0; b < 3; ++b) {
        if (!s.open[b]) continue;
        uint32_t once = 0, twice = 0;
        for (int d = 0; d < 9; ++d) {
          twice |= once & s.cand[3 * d + b];
          once |= s.cand[3 * d + b];
        }
        if (s.open[b] & ~once) return false;  // an open cell without a candidate
        for (uint32_t singles = s.open[b] & ~twice; singles; singles &= singles - 1) {
          const uint32_t bit = singles & -singles;
          int d = 0;
          while (d < 9 && !(s.cand[3 * d + b] & bit)) ++d;
          if (d == 9) return false;  // an earlier single of this pass took its last digit
          Place(s, d, b, bit);
          placed = true;
        }
      }
      if (!placed) return true;
    }
  }

  void Search(TState& s) {
    if (!Propagate(s)) return;
    if (!(s.open[0] | s.open[1] | s.open[2])) {
      ++found_;
      if (solutions_) solutions_->push_back(Values(s));
      return;
    }
    // A cell with two candidates splits the search in two halves; propagation
    // leaves one in almost every state. Of those, the one whose digits have
    // the fewest places left, nearest to settled; against the first pair
    // found, this cuts the search on the bench's three hardest puzzles by a
    // quarter to three quarters, for a few more nodes on qqwing's expert ones.
    int band = -1;
    uint32_t bit = 0;
    int places[9];
    for (int d = 0; d < 9; ++d)
      places[d] = Bits(s.cand[3 * d]) + Bits(s.cand[3 * d + 1]) + Bits(s.cand[3 * d + 2]);
    int bestScore = 1000;
    for (int b = 0; b < 3; ++b) {
      uint32_t once = 0, twice = 0, thrice = 0;
      for (int d = 0; d < 9; ++d) {
        const uint32_t w = s.cand[3 * d + b];
        thrice |= twice & w;
        twice |= once & w;
        once |= w;
      }
      for (uint32_t pairs = s.open[b] & twice & ~thrice; pairs; pairs &= pairs - 1) {
        const uint32_t cell = pairs & -pairs;
        int score = 0;
        for (int d = 0; d < 9; ++d)
          if (s.cand[3 * d + b] & cell) score += places[d];
        if (score < bestScore) bestScore = score, band = b, bit = cell;
      }
    }
    if (!bit) {  // else the open cell with the fewest candidates
      int best = 10;
      for (int b = 0; b < 3; ++b)
        for (uint32_t open = s.open[b]; open; open &= open - 1) {
          const uint32_t cell = open & -open;
          int n = 0;
          for (int d = 0; d < 9; ++d) n += (s.cand[3 * d + b] & cell) != 0;
          if (n < best) best = n, band = b, bit = cell;
        }
    }
    int digits[9], n = 0;
    for (int d = 0; d < 9; ++d)
      if (s.cand[3 * d + band] & bit) digits[n++] = d;
    for (int k = 0; k + 1 < n && found_ < limit_; ++k) {
      TState next = s;
      Place(next, digits[k], band, bit);
      Search(next);
    }
    // The last candidate needs no copy: the state is not used again.
    if (found_ < limit_) {
      Place(s, digits[n - 1], band, bit);
      Search(s);
    }
  }

  static TPuzzle Values(const TState& s) {
    TPuzzle values{};
    for (int d = 0; d < 9; ++d)
      for (int b = 0; b < 3; ++b)
        for (uint32_t w = s.cand[3 * d + b]; w; w &= w - 1) {
          const int p = std::countr_zero(w);
          values[9 * (p % 9) + 3 * b + p / 9] = static_cast<uint8_t>(d + 1);
        }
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
