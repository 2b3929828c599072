// The rule checks against a model of Board built once per input. A foreign
// board file or a fault upstream may leave anything in the cells; the checks
// must still index Excluded only by digits, report a clash only inside the
// board and on a real clash, and count exactly what they fill.
//
// The model is a count per line and digit, so a whole board costs a few
// hundred additions: the targets then spend their time in the rules, not in
// the harness. Nothing here allocates.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "board.h"
#include "check.h"
#include "rules.h"

namespace rule_checks {

inline int BoxOf(int x, int y) {
  return (x - 1) / 3 * 3 + (y - 1) / 3;
}

inline bool Peers(TCellPos a, TCellPos b) {
  return !(a == b) && (a.X == b.X || a.Y == b.Y || BoxOf(a.X, a.Y) == BoxOf(b.X, b.Y));
}

// The 20 peers of every cell, found once by the plain definition above.
using PeerTable = std::array<std::array<TCellPos, 20>, 81>;
inline const PeerTable& AllPeers() {
  static const PeerTable table = [] {
    PeerTable t{};
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y) {
        int n = 0;
        for (int px = 1; px <= 9; ++px)
          for (int py = 1; py <= 9; ++py)
            if (Peers({x, y}, {px, py})) t[9 * (x - 1) + y - 1][n++] = {px, py};
      }
    return t;
  }();
  return table;
}

// Per column, row and box, how many cells hold digit d in Value (any cell)
// and how many show it (Filled cells only).
struct Model {
  uint8_t valueCol[9][10], valueRow[9][10], valueBox[9][10];
  uint8_t shownCol[9][10], shownRow[9][10], shownBox[9][10];

  explicit Model(const TBoard& b) {
    std::memset(this, 0, sizeof *this);
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y) {
        const TCell& c = b(x, y);
        if (!IsDigit(c.Value)) continue;
        const int d = c.Value, box = BoxOf(x, y);
        ++valueCol[x - 1][d], ++valueRow[y - 1][d], ++valueBox[box][d];
        if (c.Filled) ++shownCol[x - 1][d], ++shownRow[y - 1][d], ++shownBox[box][d];
      }
  }

  // Some peer of (x, y) holds digit d; `self` is 1 when the cell itself does,
  // and it sits in each of its three lines once.
  static bool InPeer(const uint8_t (&col)[9][10], const uint8_t (&row)[9][10],
                     const uint8_t (&box)[9][10], int x, int y, int d, int self) {
    return col[x - 1][d] + row[y - 1][d] + box[BoxOf(x, y)][d] > 3 * self;
  }
  bool PeerHolds(const TBoard& b, int x, int y, int d) const {
    return InPeer(valueCol, valueRow, valueBox, x, y, d, b(x, y).Value == d);
  }
  bool PeerShows(const TBoard& b, int x, int y, int d) const {
    const TCell& c = b(x, y);
    return InPeer(shownCol, shownRow, shownBox, x, y, d, c.Filled && c.Value == d);
  }
  // Two Filled cells of one line showing the same digit.
  bool ShownClash() const {
    for (int i = 0; i < 9; ++i)
      for (int d = 1; d <= 9; ++d)
        if (shownCol[i][d] > 1 || shownRow[i][d] > 1 || shownBox[i][d] > 1) return true;
    return false;
  }
};

inline void CheckCandidates(const Model& m, TCellPos pos) {
  Excluded[0] = 0x5A;  // never an index: an empty or junk cell must not reach it
  ComputeExcluded(pos);
  FUZZ_CHECK(Excluded[0] == 0x5A);
  int open = 0, highest = -1;
  for (int d = 1; d <= 9; ++d) {
    const bool shown = m.PeerShows(Board, pos.X, pos.Y, d);
    FUZZ_CHECK(Excluded[d] == (shown ? 1 : 0));
    if (!shown) {
      ++open;
      highest = d;
    }
  }
  int last = -1;
  FUZZ_CHECK(CountCandidates(last) == open);
  FUZZ_CHECK(last == highest);
}

// `clash` is whether some peer holds the digit in Value, shown or not.
inline void CheckPlacement(TCellPos pos, int32_t digit, bool clash) {
  const TCellPos untouched{-7, -7};
  ConflictPos = untouched;
  FUZZ_CHECK(CanPlace(pos, digit) == !clash);
  if (!clash) {
    FUZZ_CHECK(ConflictPos == untouched);
    return;
  }
  FUZZ_CHECK(IsDigit(ConflictPos.X) && IsDigit(ConflictPos.Y));
  FUZZ_CHECK(Peers(pos, ConflictPos));
  FUZZ_CHECK(Board(ConflictPos.X, ConflictPos.Y).Value == digit);
}

// Any int32 at all, for which the model has no count: the peers are scanned.
inline void CheckAnyPlacement(TCellPos pos, int32_t digit) {
  bool clash = false;
  for (TCellPos p : AllPeers()[9 * (pos.X - 1) + pos.Y - 1])
    clash = clash || Board(p.X, p.Y).Value == digit;
  CheckPlacement(pos, digit, clash);
}

// Every cell's candidates, and at every cell three placements: its own
// Value, the first digit from a starting point that clashes and the first
// that does not. The starting point moves with the cell and the input, so
// every digit is asked at every cell over a run; asking all nine everywhere
// tripled the time of an input for no new path through CanPlace.
inline void CheckEveryCell(const Model& m, unsigned turn = 0) {
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      CheckCandidates(m, {x, y});
      const int32_t own = Board(x, y).Value;
      if (IsDigit(own))
        CheckPlacement({x, y}, own, m.PeerHolds(Board, x, y, own));
      else
        CheckAnyPlacement({x, y}, own);
      bool askedClash = false, askedFree = false;
      for (int i = 0; i < 9 && !(askedClash && askedFree); ++i) {
        const int d = (turn + 3 * x + y + i) % 9 + 1;
        const bool clash = m.PeerHolds(Board, x, y, d);
        if (clash ? askedClash : askedFree) continue;
        (clash ? askedClash : askedFree) = true;
        CheckPlacement({x, y}, d, clash);
      }
    }
}

inline void CheckFillSingles(const Model& m, int32_t startCount) {
  const TBoard before = Board;
  FilledCount = startCount;
  const std::vector<TCellPos> filled = FillSingles();
  FUZZ_CHECK(FilledCount == startCount + static_cast<int32_t>(filled.size()));
  size_t next = 0;  // the list runs X outer, like the pass
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      const TCell& now = Board(x, y);
      const TCell& was = before(x, y);
      if (next < filled.size() && filled[next] == TCellPos{x, y}) {
        ++next;
        FUZZ_CHECK(!was.Given && !was.Filled);
        FUZZ_CHECK(now.Filled == 1 && IsDigit(now.Value) && now.Given == was.Given);
        FUZZ_CHECK(std::memcmp(now.Align, was.Align, sizeof now.Align) == 0);
      } else {
        FUZZ_CHECK(std::memcmp(&now, &was, sizeof now) == 0);
      }
    }
  FUZZ_CHECK(next == filled.size());
  // Each digit filled was the one no shown peer held, so no clash appears.
  FUZZ_CHECK(m.ShownClash() || !Model(Board).ShownClash());
}

}  // namespace rule_checks
