// The mask tools and the committed mask tables: the solution counter answers
// none, one or more on known puzzles; the deal grids are the generator's chain
// made by the core's own steps; the fast share computations agree with the
// plain one; and the tables keep every rule of the game and the level
// targets for one-solution deals.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "board.h"
#include "deal_grids.h"
#include "dealt_share.h"
#include "generator.h"
#include "mask_share.h"
#include "mask_table.h"
#include "masks.h"
#include "random.h"
#include "share_evaluator.h"
#include "solution_count.h"
#include "unavoidable_sets.h"

namespace {

std::string ReadTableFile(const char* name) {
  std::ifstream in(std::string(LOMIZA_MASK_DIR) + "/" + name + ".txt", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::array<std::string, 3> CommittedTexts() {
  return {ReadTableFile("MEasy"), ReadTableFile("MMedium"), ReadTableFile("MHard")};
}

std::vector<TMask> CommittedTable(int level) {
  std::vector<std::string> errors;
  return ParseTable(CommittedTexts()[level - 1], TableRules()[level - 1].name, errors);
}

bool IsSolution(const TPuzzle& g) {
  for (int i = 1; i <= 9; ++i) {
    unsigned col = 0, row = 0, box = 0;
    for (int j = 1; j <= 9; ++j) {
      col |= 1u << g[CellIndex(i, j)];
      row |= 1u << g[CellIndex(j, i)];
      box |=
          1u << g[CellIndex((i - 1) % 3 * 3 + (j - 1) % 3 + 1, (i - 1) / 3 * 3 + (j - 1) / 3 + 1)];
    }
    if (col != 0x3FE || row != 0x3FE || box != 0x3FE) return false;
  }
  return true;
}

// The four cells of a "deadly rectangle" in the grid: two rows of one band
// and two columns where digits a, b sit crosswise, so a and b can trade.
TMask DeadlyRectangle(const TPuzzle& g) {
  for (int y1 = 1; y1 <= 9; ++y1)
    for (int y2 = y1 + 1; y2 <= (y1 - 1) / 3 * 3 + 3; ++y2)
      for (int x1 = 1; x1 <= 9; ++x1)
        for (int x2 = x1 + 1; x2 <= 9; ++x2)
          if (g[CellIndex(x1, y1)] == g[CellIndex(x2, y2)] &&
              g[CellIndex(x1, y2)] == g[CellIndex(x2, y1)]) {
            TMask m;
            for (const int c :
                 {CellIndex(x1, y1), CellIndex(x2, y2), CellIndex(x1, y2), CellIndex(x2, y1)})
              m[c] = true;
            return m;
          }
  return {};
}

// --- The solution counter -------------------------------------------------

TEST(SolutionCounter, FullGridHasOneSolution) {
  for (int g = 1; g <= 3; ++g) EXPECT_EQ(CountSolutions(BaseGrid(g)), 1) << "base grid " << g;
}

TEST(SolutionCounter, StopsAtTheLimit) {
  const TPuzzle empty{};
  EXPECT_EQ(CountSolutions(empty), 2);
  EXPECT_EQ(CountSolutions(empty, 1), 1);
  EXPECT_EQ(CountSolutions(empty, 50), 50);
}

TEST(SolutionCounter, DeadlyRectangleHasExactlyTwo) {
  TPuzzle puzzle = BaseGrid(1);
  const TMask rectangle = DeadlyRectangle(puzzle);
  ASSERT_EQ(rectangle.count(), 4u);
  for (int c = 0; c < 81; ++c)
    if (rectangle[c]) puzzle[c] = 0;
  std::vector<TPuzzle> solutions;
  EXPECT_EQ(CountSolutions(puzzle, 10, &solutions), 2);
  ASSERT_EQ(solutions.size(), 2u);
  EXPECT_NE(solutions[0], solutions[1]);
  for (const TPuzzle& s : solutions) {
    EXPECT_TRUE(IsSolution(s));
    EXPECT_TRUE(s == BaseGrid(1) || Difference(s, BaseGrid(1)) == rectangle);
  }
}

TEST(SolutionCounter, AFewOpenCellsWithOneWay) {
  // Any one cell, or one whole row, taken out of a solution can come back
  // only one way.
  TPuzzle puzzle = BaseGrid(2);
  puzzle[CellIndex(5, 5)] = 0;
  EXPECT_EQ(CountSolutions(puzzle, 10), 1);
  for (int x = 1; x <= 9; ++x) puzzle[CellIndex(x, 3)] = 0;
  EXPECT_EQ(CountSolutions(puzzle, 10), 1);
}

TEST(SolutionCounter, ContradictionsHaveNone) {
  TPuzzle twice{};  // two 5s in row 1
  twice[CellIndex(1, 1)] = 5;
  twice[CellIndex(7, 1)] = 5;
  EXPECT_EQ(CountSolutions(twice), 0);

  TPuzzle boxed{};  // two 3s in the top left box
  boxed[CellIndex(1, 1)] = 3;
  boxed[CellIndex(2, 2)] = 3;
  EXPECT_EQ(CountSolutions(boxed), 0);

  // Row 1 holds 1..8, and column 9 a 9 lower down: cell (9, 1) has no digit.
  TPuzzle stuck{};
  for (int x = 1; x <= 8; ++x) stuck[CellIndex(x, 1)] = static_cast<uint8_t>(x);
  stuck[CellIndex(9, 5)] = 9;
  EXPECT_EQ(CountSolutions(stuck), 0);

  TPuzzle outOfRange{};
  outOfRange[0] = 10;
  EXPECT_EQ(CountSolutions(outOfRange), 0);
}

// --- Deal grids -------------------------------------------------------------

TEST(DealGrids, AreTheChainsDistinctSolutions) {
  const std::vector<TPuzzle> grids = DealGrids();
  ASSERT_EQ(grids.size(), static_cast<size_t>(kDealGridCount));
  std::set<TPuzzle> distinct;
  for (const TPuzzle& g : grids) {
    ASSERT_TRUE(IsSolution(g));
    distinct.insert(g);
  }
  EXPECT_EQ(distinct.size(), grids.size());
}

TEST(DealGrids, TurnIsTheInnermostStep) {
  const std::vector<TPuzzle> grids = DealGrids();
  // A counter-clockwise turn: new (X, Y) is old (10 - Y, X).
  for (size_t j = 0; j < grids.size(); j += 97) {
    if (j % 4 == 3) continue;
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y)
        ASSERT_EQ(grids[j + 1][CellIndex(x, y)], grids[j][CellIndex(10 - y, x)]) << j;
  }
}

TEST(DealGrids, MapsNameTheBaseCells) {
  const std::vector<TPuzzle> grids = DealGrids();
  const std::vector<TDealMap> maps = DealMaps();
  ASSERT_EQ(maps.size(), grids.size());
  for (size_t j = 0; j < grids.size(); ++j) {
    const TPuzzle base = BaseGrid(maps[j].base);
    for (int c = 0; c < 81; ++c) ASSERT_EQ(grids[j][c], base[maps[j].from[c]]) << j;
  }
  // The first grid: base grid 1, columns 1 and 2 swapped, rows 1 and 2 swapped.
  EXPECT_EQ(maps[0].base, 1);
  EXPECT_EQ(maps[0].from[CellIndex(1, 1)], CellIndex(2, 2));
  EXPECT_EQ(maps[0].from[CellIndex(3, 3)], CellIndex(3, 3));
}

// --- Shares -----------------------------------------------------------------

TEST(Shares, HalfTurnShortcutAndQuarterTurnsAgree) {
  const std::vector<TPuzzle> grids = DealGrids();
  const TMask mask = CommittedTable(3)[0];  // MHard 1, symmetric
  const double full = FullShare(mask, grids);
  EXPECT_DOUBLE_EQ(SymmetricShare(mask, grids), full);
  EXPECT_DOUBLE_EQ(FullShare(QuarterTurn(mask), grids), full);
  EXPECT_GT(full, 0.0);
}

TEST(Shares, EvaluatorCountsExactly) {
  const std::vector<TPuzzle> grids = DealGrids();
  TShareEvaluator evaluator(3);
  const std::vector<TMask> hard = CommittedTable(3);
  for (const TMask& mask : {hard[0], hard[7], CommittedTable(2)[1]}) {
    const double full = FullShare(mask, grids);
    EXPECT_DOUBLE_EQ(evaluator.Count(mask).Share(), full);
    EXPECT_DOUBLE_EQ(evaluator.Count(mask).Share(), full) << "with witnesses learned";
  }
}

TEST(Shares, MaskTurnsLikeTheBoard) {
  TMask corner;
  corner[CellIndex(9, 1)] = true;  // the top right corner goes to the top left
  const TMask turned = QuarterTurn(corner);
  EXPECT_TRUE(turned[CellIndex(1, 1)]);
  EXPECT_EQ(turned.count(), 1u);
  EXPECT_EQ(QuarterTurn(QuarterTurn(QuarterTurn(QuarterTurn(corner)))), corner);
}

// --- The committed tables ---------------------------------------------------

// The dealt shares count each deal once, never the last mask, and agree with
// solving the very boards the game deals over the same milliseconds: dealt
// the game's way, the givens marked, and the board's own givens counted.
TEST(DealtShares, AgreeWithSolvingTheDealtBoards) {
  constexpr int64_t kFirst = 5'000'000, kDeals = 1500, kStep = 7919;
  const TDealtCounts counts = CountDeals(kFirst, kFirst + kDeals * kStep, kStep);
  ASSERT_EQ(counts.deals, kDeals);
  const std::vector<TPuzzle> grids = DealGrids();
  for (int level = 1; level <= 3; ++level) {
    int64_t sum = 0;
    for (uint32_t n : counts.counts[level - 1]) sum += n;
    EXPECT_EQ(sum, kDeals) << level;

    int one = 0;
    for (int64_t ms = kFirst; ms < kFirst + kDeals * kStep; ms += kStep) {
      SetTimeOfDay(ms);
      GenerateSolution();
      ChooseMask(level);
      MarkGivens();
      TPuzzle givens{};
      for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
          if (Board(x, y).Given) givens[CellIndex(x, y)] = uint8_t(Board(x, y).Value);
      one += CountSolutions(givens) == 1;
    }
    SetTimeOfDay(-1);
    const TDealtShare share = DealtShare(counts, level, grids, 2);
    EXPECT_DOUBLE_EQ(share.share, double(one) / kDeals) << level;
    EXPECT_EQ(share.lastMaskDeals, 0) << level;
  }
}

TEST(MaskTables, KeepEveryRule) {
  const std::vector<std::string> errors = CheckTables(CommittedTexts());
  for (const std::string& e : errors) ADD_FAILURE() << e;
}

TEST(MaskTables, AreWhatTheCoreEmbeds) {
  EXPECT_EQ(MEasy, SplitLines(ReadTableFile("MEasy")));
  EXPECT_EQ(MMedium, SplitLines(ReadTableFile("MMedium")));
  EXPECT_EQ(MHard, SplitLines(ReadTableFile("MHard")));
}

TEST(MaskTables, FormatRoundTrips) {
  for (int level = 1; level <= 3; ++level)
    EXPECT_EQ(FormatTable(CommittedTable(level)), CommittedTexts()[level - 1]);
}

// The sampled share stays clear of each level's target (the exact figures come
// from maskcheck --full); the sample is fixed, so the test is repeatable.
TEST(MaskTables, MeetTheLevelTargetsOnASample) {
  const std::vector<TPuzzle> grids = DealGrids();
  const std::vector<int> sample = GridSample(300, 20240601);
  const double targets[3] = {0.65, 0.08, 0.003};
  for (int level = 1; level <= 3; ++level) {
    const double share = LevelShare(CommittedTable(level),
                                    [&](const TMask& m) { return SampledShare(m, grids, sample); });
    EXPECT_GE(share, targets[level - 1]) << "level " << level;
  }
}

// --- The checker catches broken rules ----------------------------------------

// Flips the pattern character of cell (X, Y) of mask k in a table text.
std::string FlipCell(std::string text, int k, int x, int y) {
  size_t pos = 0;
  for (int line = 0; line < 10 * k - 9 + (x - 1); ++line) pos = text.find('\n', pos) + 1;
  char& ch = text[pos + static_cast<size_t>(y - 1)];
  ch = ch == '*' ? '.' : '*';
  return text;
}

bool Mentions(const std::vector<std::string>& errors, const std::string& part) {
  for (const std::string& e : errors)
    if (e.find(part) != std::string::npos) return true;
  return false;
}

TEST(MaskChecker, CatchesABrokenPair) {
  auto texts = CommittedTexts();
  texts[0] = FlipCell(texts[0], 2, 1, 1);
  const auto errors = CheckTables(texts);
  EXPECT_TRUE(Mentions(errors, "MEasy 2 breaks 1 half-turn pairs"));
  EXPECT_TRUE(Mentions(errors, "MEasy: "));  // the distribution moved too
}

TEST(MaskChecker, CatchesAChangedFirstMask) {
  auto texts = CommittedTexts();
  texts[1] = FlipCell(FlipCell(texts[1], 1, 1, 1), 1, 9, 9);
  EXPECT_TRUE(Mentions(CheckTables(texts), "MMedium: mask 1 line 1"));
}

TEST(MaskChecker, CatchesRepeatsAndUntwinnedTwins) {
  auto texts = CommittedTexts();
  // MHard 13 made different from 12 (a symmetric change keeps the rest).
  texts[2] = FlipCell(FlipCell(texts[2], 13, 1, 1), 13, 9, 9);
  EXPECT_TRUE(Mentions(CheckTables(texts), "masks 12 and 13 differ"));

  auto copied = CommittedTexts();
  const std::vector<TMask> medium = CommittedTable(2);
  std::vector<TMask> changed = medium;
  changed[4] = changed[3];  // MMedium 5 := MMedium 4
  copied[1] = FormatTable(changed);
  const auto errors = CheckTables(copied);
  EXPECT_TRUE(Mentions(errors, "MMedium 5 repeats MMedium 4")) << errors.size();
}

TEST(MaskChecker, CatchesFormatFaults) {
  auto texts = CommittedTexts();
  texts[0] += "\n";  // a blank line after the last mask
  EXPECT_TRUE(Mentions(CheckTables(texts), "not a multiple of ten"));

  texts = CommittedTexts();
  texts[2].pop_back();  // no newline at the end
  EXPECT_TRUE(Mentions(CheckTables(texts), "does not end with a newline"));

  texts = CommittedTexts();
  texts[1].replace(0, 1, "0");  // mask number 0
  EXPECT_TRUE(Mentions(CheckTables(texts), "not the mask number 1"));

  texts = CommittedTexts();
  texts[1] = texts[1].substr(0, texts[1].size() - 100);  // cut short
  EXPECT_FALSE(CheckTables(texts).empty());
}

}  // namespace
