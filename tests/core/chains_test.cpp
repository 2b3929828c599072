// Chains and forcing steps on tables cut to their pattern: the links in
// order, each one true of the table (a strong link two ways of a unit or a
// cell, a weak link two candidates that cannot both hold), and the
// eliminations exact; and on the hardest published puzzles, hint after hint
// to the end, never a board without a step.
#include "chains.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

#include "../../fuzz/link_checks.h"

namespace {

constexpr uint16_t kAll = 0x3FE;

int At(int x, int y) {
  return CellIndex(x, y);
}

uint16_t Digits(std::initializer_list<int> ds) {
  uint16_t m = 0;
  for (int d : ds) m |= uint16_t(1u << d);
  return m;
}

// Every digit open everywhere, then 5 kept only at the listed cells of
// some units (numbered as in solver.h).
struct TKeep {
  int unit;
  std::vector<int> cells;
};
TCandidates Keep5(std::initializer_list<TKeep> keeps) {
  TCandidates k;
  k.open.fill(kAll);
  for (const TKeep& keep : keeps)
    for (int c : Units()[keep.unit])
      if (std::find(keep.cells.begin(), keep.cells.end(), c) == keep.cells.end())
        k.open[c] &= uint16_t(~Digits({5}));
  return k;
}

// 5 open only in the listed cells, every other digit everywhere.
TCandidates Only5(std::initializer_list<std::pair<int, int>> cells) {
  TCandidates k;
  k.open.fill(kAll);
  for (uint16_t& open : k.open) open &= uint16_t(~Digits({5}));
  for (auto [x, y] : cells) k.open[At(x, y)] |= Digits({5});
  return k;
}

TLink L(int x, int y, int digit, bool strong, std::vector<int> group = {}) {
  return {At(x, y), digit, strong, std::move(group)};
}

// Each link of a chain (or a static branch) follows from the one before.
void ExpectLinksHold(const TCandidates& k, const TChain& chain) {
  for (size_t i = 1; i < chain.size(); ++i)
    if (chain[i].strong)
      EXPECT_TRUE(StrongHolds(k, chain[i - 1], chain[i])) << "strong link " << i;
    else
      EXPECT_TRUE(WeakHolds(chain[i - 1], chain[i])) << "weak link " << i;
}

struct TChainCase {
  const char* name;
  std::function<TCandidates()> table;
  std::function<std::optional<TStep>(const TCandidates&)> find;
  TTechnique technique;
  TChain chain;
  std::vector<TElimination> eliminations;
};

class Chains : public ::testing::TestWithParam<TChainCase> {};

TEST_P(Chains, FindTheShortestChainWithItsLinksAndWhatItRemoves) {
  const TChainCase& c = GetParam();
  const TCandidates k = c.table();
  const std::optional<TStep> step = c.find(k);
  ASSERT_TRUE(step);
  EXPECT_EQ(step->technique, c.technique);
  EXPECT_EQ(step->chain, c.chain);
  EXPECT_EQ(step->eliminations, c.eliminations);
  EXPECT_TRUE(step->chain.empty() || step->chain[0].strong) << "a chain starts from a false node";
  ExpectLinksHold(k, step->chain);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Chains,
    ::testing::Values(
        // 5 in rows 1, 4, 8 and columns 5, 8 only twice: (1,1) or (2,8) is 5,
        // and (2,3) sees both; box 1 and column 2 have a third place.
        TChainCase{"XChain",
                   [] {
                     return Only5(
                         {{1, 1}, {5, 1}, {5, 4}, {8, 4}, {8, 8}, {2, 8}, {2, 3}, {3, 2}, {2, 6}});
                   },
                   FindXChain,
                   tqXChain,
                   {L(1, 1, 5, true), L(5, 1, 5, true), L(5, 4, 5, false), L(8, 4, 5, true),
                    L(8, 8, 5, false), L(2, 8, 5, true)},
                   {{At(2, 3), 5}}},
        // Four cells {1,2} {2,3} {3,4} {4,1}: one end is 1, so 1 leaves the
        // cells that see both ends.
        TChainCase{"XYChain",
                   [] {
                     TCandidates k;
                     k.open.fill(kAll);
                     k.open[At(1, 1)] = Digits({1, 2});
                     k.open[At(5, 1)] = Digits({2, 3});
                     k.open[At(5, 5)] = Digits({3, 4});
                     k.open[At(2, 5)] = Digits({4, 1});
                     return k;
                   },
                   FindXYChain,
                   tqXYChain,
                   {L(1, 1, 1, true), L(1, 1, 2, true), L(5, 1, 2, false), L(5, 1, 3, true),
                    L(5, 5, 3, false), L(5, 5, 4, true), L(2, 5, 4, false), L(2, 5, 1, true)},
                   {{At(1, 4), 1},
                    {At(1, 5), 1},
                    {At(1, 6), 1},
                    {At(2, 1), 1},
                    {At(2, 2), 1},
                    {At(2, 3), 1}}},
        // Row 1's 5 is (1,1) or in box 2, box 2's is there or (6,3), column
        // 6's is (6,3) or (6,7): the group makes the chain.
        TChainCase{
            "AlternatingChainWithAGroup",
            [] {
              return Only5({{1, 1}, {4, 1}, {5, 1}, {6, 3}, {6, 7}, {1, 7}, {1, 5}});
            },
            FindAlternatingChain,
            tqAlternatingChain,
            {L(1, 1, 5, true), L(4, 1, 5, true, {At(5, 1)}), L(6, 3, 5, false), L(6, 7, 5, true)},
            {{At(1, 7), 5}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Branches from a premise (the first link taken as true) to the step's
// conclusion, each link true of the table.
void ExpectBranches(const TCandidates& k, const TStep& step, const std::vector<TChain>& expected) {
  EXPECT_EQ(step.branches, expected);
  for (const TChain& branch : step.branches) {
    ASSERT_FALSE(branch.empty());
    EXPECT_FALSE(branch[0].strong) << "a branch starts from its premise, taken as true";
    ExpectLinksHold(k, branch);
  }
}

TEST(Forcing, EveryCandidateOfACellLeadsToTheSameElimination) {
  // (1,5) {2,3}: 2 there makes (5,5) 1 and (5,1) 3; 3 there sees (1,1).
  TCandidates k;
  k.open.fill(kAll);
  k.open[At(5, 5)] = Digits({1, 2});
  k.open[At(5, 1)] = Digits({1, 3});
  k.open[At(1, 5)] = Digits({2, 3});
  const std::optional<TStep> step = FindCellForcing(k);
  ASSERT_TRUE(step);
  EXPECT_EQ(step->technique, tqCellForcing);
  EXPECT_EQ(step->eliminations, (std::vector<TElimination>{{At(1, 1), 3}}));
  ExpectBranches(k, *step,
                 {{L(1, 5, 2, false), L(5, 5, 2, false), L(5, 5, 1, true), L(5, 1, 1, false),
                   L(5, 1, 3, true), L(1, 1, 3, false)},
                  {L(1, 5, 3, false), L(1, 1, 3, false)}});
}

TEST(Forcing, EveryPlaceOfADigitInAUnitLeadsToTheSameElimination) {
  // 5 twice in rows 1, 5, 8 and columns 2, 8: either place of row 1 takes
  // 5 out of column 4.
  const TCandidates k = Keep5({{0, {At(2, 1), At(4, 1)}},
                               {4, {At(2, 5), At(8, 5)}},
                               {7, {At(4, 8), At(8, 8)}},
                               {10, {At(2, 1), At(2, 5)}},
                               {16, {At(8, 5), At(8, 8)}}});
  const std::optional<TStep> step = FindUnitForcing(k);
  ASSERT_TRUE(step);
  EXPECT_EQ(step->technique, tqUnitForcing);
  EXPECT_EQ(step->units, std::vector<int>{0});
  EXPECT_EQ(step->eliminations, (std::vector<TElimination>{{At(4, 2), 5}}));
  ExpectBranches(k, *step,
                 {{L(2, 1, 5, false), L(2, 5, 5, false), L(8, 5, 5, true), L(8, 8, 5, false),
                   L(4, 8, 5, true), L(4, 2, 5, false)},
                  {L(4, 1, 5, false), L(4, 2, 5, false)}});
}

TEST(Forcing, ACandidateThatLeadsToAContradictionGoes) {
  // Five places of 5 in a ring of strong links, an odd one: (1,1) as 5
  // makes both (4,6) and (6,5) 5 in box 5.
  const TCandidates k = Keep5({{0, {At(1, 1), At(4, 1)}},
                               {12, {At(4, 1), At(4, 6)}},
                               {22, {At(4, 6), At(6, 5)}},
                               {4, {At(1, 5), At(6, 5)}},
                               {9, {At(1, 1), At(1, 5)}}});
  const std::optional<TStep> step = FindNishio(k);
  ASSERT_TRUE(step);
  EXPECT_EQ(step->technique, tqNishio);
  EXPECT_EQ(step->eliminations, (std::vector<TElimination>{{At(1, 1), 5}}));
  ExpectBranches(k, *step,
                 {{L(1, 1, 5, false), L(4, 1, 5, false), L(4, 6, 5, true)},
                  {L(1, 1, 5, false), L(1, 5, 5, false), L(6, 5, 5, true), L(4, 6, 5, false)}});
}

std::vector<TPuzzle> HardPuzzles() {
  std::ifstream in(LOMIZA_BENCH_DIR "/hard_puzzles.txt");
  std::vector<TPuzzle> puzzles;
  for (std::string line; std::getline(in, line);) {
    if (line.size() < 81 || line[0] == '#') continue;
    TPuzzle p{};
    for (int n = 0; n < 81; ++n)
      p[CellIndex(n % 9 + 1, n / 9 + 1)] = line[n] >= '1' && line[n] <= '9' ? line[n] - '0' : 0;
    puzzles.push_back(p);
  }
  return puzzles;
}

TEST(Forcing, TheHardestPuzzlesAreSolvedHintAfterHintWithoutAGuess) {
  const std::vector<TPuzzle> puzzles = HardPuzzles();
  ASSERT_GE(puzzles.size(), 12u);
  int nets = 0;
  for (size_t i = 0; i < puzzles.size(); ++i) {
    std::vector<TPuzzle> solutions;
    ASSERT_EQ(CountSolutions(puzzles[i], 2, &solutions), 1) << "puzzle " << i;
    TPuzzle board = puzzles[i];
    for (int open = int(std::count(board.begin(), board.end(), 0)); open > 0; --open) {
      const std::vector<TStep> steps = NextHint(board);
      ASSERT_FALSE(steps.empty()) << "puzzle " << i << " with " << open << " cells open";
      for (const TStep& step : steps) {
        nets += step.technique == tqDynamicForcing;
        for (const TElimination& e : step.eliminations)
          ASSERT_NE(solutions[0][e.cell], e.digit) << "puzzle " << i << ": " << step.technique;
        if (step.technique == tqCellForcing || step.technique == tqUnitForcing ||
            step.technique == tqNishio || step.technique == tqDynamicForcing) {
          EXPECT_FALSE(step.branches.empty());
          for (const TChain& branch : step.branches) EXPECT_FALSE(branch.empty());
        }
      }
      ASSERT_EQ(solutions[0][steps.back().cell], steps.back().digit) << "puzzle " << i;
      board[steps.back().cell] = uint8_t(steps.back().digit);
    }
    EXPECT_EQ(board, solutions[0]);
  }
  EXPECT_GT(nets, 0) << "the hardest of them need nets";
}

}  // namespace
