// Replays the game's deals millisecond by millisecond; see dealt_share.h.
#include "dealt_share.h"

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_map>

#include "board.h"
#include "generator.h"
#include "masks.h"
#include "random.h"

namespace {

// A grid's values shifted so that its first cell holds 1: the deal grids
// differ from the game's solutions by the digit shift alone.
std::string Unshifted(const TPuzzle& grid) {
  std::string key(81, '\0');
  const int shift = grid[0] - 1;
  // Adding 9 before the remainder keeps the value from going negative, and the key is zero-based:
  // with 4 in the first cell the shift is 3, so a 4 becomes 0 and a 2 becomes (2 - 1 - 3 + 9) % 9
  // = 7.
  for (int c = 0; c < 81; ++c) key[c] = static_cast<char>((grid[c] - 1 - shift + 9) % 9);
  return key;
}

TPuzzle BoardValues() {
  TPuzzle values{};
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) values[CellIndex(x, y)] = static_cast<uint8_t>(Board(x, y).Value);
  return values;
}

std::string MaskKey() {
  return std::string(reinterpret_cast<const char*>(&GivenMask), sizeof GivenMask);
}

}  // namespace

// Overwrites the global GivenMask on the way, so a mask still needed there must be read out first.
TMask GameMask(int level, int k) {
  ReadMask(*MaskTableForLevel(level), k);
  TMask mask;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) mask[CellIndex(x, y)] = GivenMask(x, y) != 0;
  return mask;
}

TDealtCounts CountDeals(int64_t first, int64_t end, int64_t step) {
  const std::vector<TPuzzle> grids = DealGrids();
  std::unordered_map<std::string, int> gridOf;
  // emplace keeps the first grid for a key, so two grids equal up to the shift would leave the map
  // short and fail the size check.
  for (int j = 0; j < kDealGridCount; ++j) gridOf.emplace(Unshifted(grids[j]), j);
  if (gridOf.size() != size_t(kDealGridCount))
    throw std::logic_error("deal grids repeat up to the digit shift");

  TDealtCounts counts;
  std::array<std::unordered_map<std::string, int>, 3> maskOf;  // first number of a pattern
  for (int level = 1; level <= 3; ++level) {
    const TMaskTable& table = *MaskTableForLevel(level);
    // Counts complete groups of ten entries: a table of 30 gives 3, one of 29 gives 2.
    int k = 0;
    while (size_t(10 * k + 9) < table.size()) ++k;
    counts.masks[level - 1] = k;
    counts.counts[level - 1].assign(size_t(k) * kDealGridCount, 0);
    for (int m = 1; m <= k; ++m) {
      ReadMask(table, m);
      // A pattern that occurs twice keeps its first number, so the later number's counts stay
      // zero.
      maskOf[level - 1].emplace(MaskKey(), m);
    }
  }

  ScriptRandom({});
  for (int64_t ms = first; ms < end; ms += step) {
    SetTimeOfDay(ms);
    GenerateSolution();
    const auto grid = gridOf.find(Unshifted(BoardValues()));
    if (grid == gridOf.end()) throw std::logic_error("a deal outside the deal grids");
    for (int level = 1; level <= 3; ++level) {
      ChooseMask(level);
      const int k = maskOf[level - 1].at(MaskKey());
      // Rows are masks and columns are deal grids: mask 2 with grid 5 lands at 15552 + 5 = 15557.
      ++counts.counts[level - 1][size_t(k - 1) * kDealGridCount + grid->second];
    }
    ++counts.deals;
  }
  SetTimeOfDay(-1);
  return counts;
}

// The counts are indexed by deal grid number, so grids must be in the order of DealGrids.
TDealtShare DealtShare(const TDealtCounts& counts, int level, const std::vector<TPuzzle>& grids,
                       unsigned threads) {
  const int masks = counts.masks[level - 1];
  const std::vector<uint32_t>& n = counts.counts[level - 1];
  std::vector<TMask> table;
  // GameMask goes through the global GivenMask, so all masks are copied out before the threads
  // start.
  for (int k = 1; k <= masks; ++k) table.push_back(GameMask(level, k));

  TDealtShare result;
  std::vector<int64_t> unique(masks, 0), total(masks, 0);
  std::atomic<int> next{0};
  const auto work = [&] {
    // The atomic counter hands each mask to one thread, which alone writes that mask's totals, so
    // they need no lock.
    for (int k; (k = next++) < masks;)
      for (int j = 0; j < kDealGridCount; ++j) {
        const uint32_t deals = n[size_t(k) * kDealGridCount + j];
        if (deals == 0) continue;
        total[k] += deals;
        if (OneSolution(grids[j], table[k])) unique[k] += deals;
      }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < std::max(1u, threads); ++t) pool.emplace_back(work);
  for (std::thread& t : pool) t.join();

  int64_t all = 0, one = 0;
  for (int k = 0; k < masks; ++k) {
    all += total[k];
    one += unique[k];
    if (total[k] == 0) continue;
    ++result.masksDrawn;
    // Deal grids run base grid 1, 2, 3 in thirds.
    int bases = 0;
    // Each base grid covers 5184 consecutive deal grids: 0 to 5183, then 5184 to 10367, then the
    // rest.
    for (int g = 0; g < 3; ++g) {
      int64_t met = 0;
      for (int j = g * kDealGridCount / 3; j < (g + 1) * kDealGridCount / 3; ++j)
        met += n[size_t(k) * kDealGridCount + j];
      bases += met > 0;
    }
    result.masksOnOneBase += bases == 1;
  }
  result.lastMaskDeals = total[masks - 1];
  // Weighted by deals, so a pair dealt three times counts three times; no deals give 0.
  result.share = all ? double(one) / double(all) : 0;
  return result;
}
