// Arbitrary boards through the rule checks, core only. A foreign board file
// or a fault upstream may leave anything in the cells; the checks must still
// index Excluded only by digits, report a clash only inside the board and on
// a real clash, and count exactly what they fill.
//
// Input: the 648-byte board image (zero-padded when shorter), then a 16-bit
// FilledCount to start from, then 5-byte probes: a cell index and an int32
// digit for CanPlace, any value at all.
#include <cstdint>
#include <cstring>
#include <vector>

#include "board.h"
#include "check.h"
#include "rules.h"

namespace {

bool SameBox(TCellPos a, TCellPos b) {
  return (a.X - 1) / 3 == (b.X - 1) / 3 && (a.Y - 1) / 3 == (b.Y - 1) / 3;
}

bool Peers(TCellPos a, TCellPos b) {
  return !(a == b) && (a.X == b.X || a.Y == b.Y || SameBox(a, b));
}

// The 20 peers of each cell, found once by the plain definition above.
using PeerList = std::vector<TCellPos>;
const PeerList& PeersOf(TCellPos pos) {
  static const auto table = [] {
    std::vector<PeerList> t(81);
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y)
        for (int px = 1; px <= 9; ++px)
          for (int py = 1; py <= 9; ++py)
            if (Peers({x, y}, {px, py})) t[9 * (x - 1) + y - 1].push_back({px, py});
    return t;
  }();
  return table[9 * (pos.X - 1) + pos.Y - 1];
}

template <class Pred>
bool AnyPeer(TCellPos pos, Pred pred) {
  for (TCellPos p : PeersOf(pos))
    if (pred(Board(p.X, p.Y))) return true;
  return false;
}

void CheckCandidates(TCellPos pos) {
  Excluded[0] = 0x5A;  // never an index: an empty or junk cell must not reach it
  ComputeExcluded(pos);
  FUZZ_CHECK(Excluded[0] == 0x5A);
  int open = 0, highest = -1;
  for (int d = 1; d <= 9; ++d) {
    const bool shown = AnyPeer(pos, [d](const TCell& c) { return c.Filled && c.Value == d; });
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

void CheckPlacement(TCellPos pos, int32_t digit) {
  const TCellPos untouched{-7, -7};
  ConflictPos = untouched;
  const bool clash = AnyPeer(pos, [digit](const TCell& c) { return c.Value == digit; });
  FUZZ_CHECK(CanPlace(pos, digit) == !clash);
  if (!clash) {
    FUZZ_CHECK(ConflictPos == untouched);
    return;
  }
  FUZZ_CHECK(IsDigit(ConflictPos.X) && IsDigit(ConflictPos.Y));
  FUZZ_CHECK(Peers(pos, ConflictPos));
  FUZZ_CHECK(Board(ConflictPos.X, ConflictPos.Y).Value == digit);
}

// Two Filled peers showing the same digit.
bool ShownClash() {
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      const TCell& c = Board(x, y);
      if (c.Filled &&
          AnyPeer({x, y}, [&c](const TCell& p) { return p.Filled && p.Value == c.Value; }))
        return true;
    }
  return false;
}

void CheckFillSingles(int32_t startCount) {
  const TBoard before = Board;
  const bool clashBefore = ShownClash();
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
  FUZZ_CHECK(clashBefore || !ShownClash());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const size_t image = std::min(size, sizeof(TBoard));
  Board = TBoard{};
  std::memcpy(&Board, data, image);
  data += image;
  size -= image;
  int16_t startCount = 0;
  if (size >= sizeof startCount) {
    std::memcpy(&startCount, data, sizeof startCount);
    data += sizeof startCount;
    size -= sizeof startCount;
  }

  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      CheckCandidates({x, y});
      for (int d = 1; d <= 9; ++d) CheckPlacement({x, y}, d);
    }
  for (; size >= 5; data += 5, size -= 5) {
    int32_t digit;
    std::memcpy(&digit, data + 1, sizeof digit);
    CheckPlacement({data[0] % 9 + 1, data[0] / 9 % 9 + 1}, digit);
  }
  CheckFillSingles(startCount);
  return 0;
}
