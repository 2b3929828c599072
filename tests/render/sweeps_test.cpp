// The clearing sweeps blank every cell in their documented order.
#include "render/sweeps.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

// Joins the steps in order and keeps repeats, so a cell listed twice in a step comes out twice.
std::vector<TCellPos> Flatten(const TSweep& s) {
  std::vector<TCellPos> cells;
  for (const auto& step : s) cells.insert(cells.end(), step.begin(), step.end());
  return cells;
}

TEST(Sweeps, StepCountsAndCoverage) {
  // Entry k - 1 belongs to SweepSteps(k). A sweep that clears mirrored pairs needs 45 steps: 36
  // pairs off the diagonal plus 9 cells on it.
  const size_t steps[] = {81, 81, 81, 81, 45, 45};
  for (int k = 1; k <= 6; ++k) {
    const TSweep s = SweepSteps(k);
    EXPECT_EQ(s.size(), steps[k - 1]) << k;
    std::set<std::pair<int, int>> seen;
    for (TCellPos p : Flatten(s)) {
      // With every cell held to 1..9, 81 distinct positions can only be the whole board.
      ASSERT_TRUE(p.X >= 1 && p.X <= 9 && p.Y >= 1 && p.Y <= 9) << k;
      seen.insert({p.X, p.Y});
    }
    // Distinct cells are counted because paired steps name a diagonal cell twice: 45 steps of two
    // give 90 entries but 81 cells.
    EXPECT_EQ(seen.size(), 81u) << k;
  }
}

TEST(Sweeps, DocumentedSteps) {
  struct Case {
    const char* name;
    TSweep sweep;
    size_t step;  // 1-based
    // Compared in order, so a pair's first cell matters.
    TClearStep cells;
  };
  // Turning points are where an order slips: column 1 takes steps 1 to 9 downwards, so step 10 is
  // the bottom of column 2, {2, 9}.
  const Case cases[] = {
      {"columns: down column 1", SweepByColumns(), 9, {{1, 9}}},
      {"columns: up column 2", SweepByColumns(), 10, {{2, 9}}},
      {"columns: last", SweepByColumns(), 81, {{9, 9}}},
      {"rows: back along row 2", SweepByRows(), 11, {{8, 2}}},
      {"rows: last", SweepByRows(), 81, {{9, 9}}},
      {"inward: top row ends", SpiralInward(), 9, {{9, 1}}},
      {"inward: down the right", SpiralInward(), 10, {{9, 2}}},
      {"inward: ring 1 ends", SpiralInward(), 32, {{1, 2}}},
      {"inward: ring 2 starts", SpiralInward(), 33, {{2, 2}}},
      {"inward: step 80", SpiralInward(), 80, {{4, 5}}},
      {"inward: centre", SpiralInward(), 81, {{5, 5}}},
      {"outward: centre", SpiralOutward(), 1, {{5, 5}}},
      {"outward: ring 4 ends", SpiralOutward(), 9, {{4, 4}}},
      {"outward: ring 3 starts", SpiralOutward(), 10, {{4, 3}}},
      {"outward: corner last", SpiralOutward(), 81, {{1, 1}}},
      {"top-left: alone", SweepFromTopLeft(), 1, {{1, 1}, {1, 1}}},
      {"top-left: pair", SweepFromTopLeft(), 2, {{2, 1}, {1, 2}}},
      {"top-left: diagonal", SweepFromTopLeft(), 3, {{2, 2}, {2, 2}}},
      {"top-left: next L", SweepFromTopLeft(), 4, {{3, 1}, {1, 3}}},
      {"top-left: last", SweepFromTopLeft(), 45, {{9, 9}, {9, 9}}},
      {"bottom-right: first", SweepFromBottomRight(), 1, {{9, 9}, {9, 9}}},
      {"bottom-right: pair", SweepFromBottomRight(), 2, {{8, 9}, {9, 8}}},
      {"bottom-right: diagonal", SweepFromBottomRight(), 3, {{8, 8}, {8, 8}}},
      {"bottom-right: last", SweepFromBottomRight(), 45, {{1, 1}, {1, 1}}},
  };
  for (const Case& c : cases) {
    // Stops before a short sweep is indexed past its end.
    ASSERT_GE(c.sweep.size(), c.step) << c.name;
    EXPECT_EQ(c.sweep[c.step - 1], c.cells) << c.name;
  }
  const TSweep outward = SpiralOutward();
  // From the centre one cell up, then clockwise, ending at {4, 4}, just below step 10's {4, 3}.
  const std::vector<TCellPos> ring4 = {{5, 5}, {5, 4}, {6, 4}, {6, 5}, {6, 6},
                                       {5, 6}, {4, 6}, {4, 5}, {4, 4}};
  EXPECT_EQ(Flatten(TSweep(outward.begin(), outward.begin() + 9)), ring4);
}

// A run whose start is already past its end, 5 to 4 rightward or 4 to 5 upward, must not append
// even an empty step.
TEST(Sweeps, EmptyRunsAddNothing) {
  TSweep s;
  BlankRowRightward(s, 5, 4, 1);
  BlankColumnUpward(s, 4, 5, 1);
  EXPECT_TRUE(s.empty());
}

}  // namespace
