// The solver finds each technique's pattern where one stands and removes
// exactly what the pattern rules out; hints end in a placement; grades
// follow the hardest step needed; the digits blamed for a lost solution are
// the fewest, and never the puzzle's own.
#include "solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "techniques.h"

namespace {

constexpr uint16_t kAll = 0x3FE;

constexpr int At(int x, int y) {
  return CellIndex(x, y);
}

uint16_t Digits(std::initializer_list<int> ds) {
  uint16_t m = 0;
  for (int d : ds) m |= uint16_t(1u << d);
  return m;
}

// A puzzle written row by row, "." for an empty cell.
TPuzzle Grid(const std::string& text) {
  TPuzzle g{};
  for (int n = 0; n < 81; ++n) g[At(n % 9 + 1, n / 9 + 1)] = text[n] == '.' ? 0 : text[n] - '0';
  return g;
}

// A table with every digit open in every cell, for a pattern to be cut into.
TCandidates Open() {
  TCandidates k;
  k.open.fill(kAll);
  return k;
}

void Remove(TCandidates& k, int cell, uint16_t digits) {
  k.open[cell] &= uint16_t(~digits);
}

std::vector<TElimination> Eliminations(const std::vector<int>& cells,
                                       std::initializer_list<int> ds) {
  std::vector<TElimination> out;
  for (int c : cells)
    for (int d : ds) out.push_back({c, d});
  return out;
}

std::vector<TElimination> Sorted(std::vector<TElimination> e) {
  std::sort(e.begin(), e.end(), [](const TElimination& a, const TElimination& b) {
    return a.cell != b.cell ? a.cell < b.cell : a.digit < b.digit;
  });
  return e;
}

std::vector<int> Row(int y, std::initializer_list<int> skip) {
  std::vector<int> cells;
  for (int x = 1; x <= 9; ++x)
    if (std::find(skip.begin(), skip.end(), x) == skip.end()) cells.push_back(At(x, y));
  return cells;
}

std::vector<int> Column(int x, std::initializer_list<int> skip) {
  std::vector<int> cells;
  for (int y = 1; y <= 9; ++y)
    if (std::find(skip.begin(), skip.end(), y) == skip.end()) cells.push_back(At(x, y));
  return cells;
}

struct TPatternCase {
  const char* name;
  std::function<void(TCandidates&)> cut;
  TTechnique technique;
  std::vector<int> pattern;
  std::vector<TElimination> eliminations;
};

class Techniques : public ::testing::TestWithParam<TPatternCase> {};

TEST_P(Techniques, FindTheirPatternAndRemoveWhatItRulesOut) {
  const TPatternCase& c = GetParam();
  TCandidates k = Open();
  c.cut(k);
  const std::optional<TStep> step = FindElimination(k);
  ASSERT_TRUE(step);
  EXPECT_EQ(step->technique, c.technique);
  std::vector<int> pattern = step->pattern;
  std::sort(pattern.begin(), pattern.end());
  EXPECT_EQ(pattern, c.pattern);
  EXPECT_EQ(Sorted(step->eliminations), Sorted(c.eliminations));
}

std::vector<int> Cat(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Techniques,
    ::testing::Values(
        // 5 of box 1 only in row 1: it leaves the rest of row 1.
        TPatternCase{"Pointing",
                     [](TCandidates& k) {
                       for (int x = 1; x <= 3; ++x)
                         for (int y = 2; y <= 3; ++y) Remove(k, At(x, y), Digits({5}));
                       Remove(k, At(3, 1), Digits({5}));
                     },
                     tqPointing,
                     {At(1, 1), At(2, 1)},
                     Eliminations(Row(1, {1, 2, 3}), {5})},
        // 5 of row 1 only in box 1: it leaves the rest of box 1.
        TPatternCase{"Claiming",
                     [](TCandidates& k) {
                       for (int x = 4; x <= 9; ++x) Remove(k, At(x, 1), Digits({5}));
                     },
                     tqClaiming,
                     {At(1, 1), At(2, 1), At(3, 1)},
                     Eliminations({At(1, 2), At(1, 3), At(2, 2), At(2, 3), At(3, 2), At(3, 3)}, {5})},
        TPatternCase{"NakedPair",
                     [](TCandidates& k) {
                       k.open[At(1, 1)] = k.open[At(2, 1)] = Digits({3, 8});
                     },
                     tqNakedPair,
                     {At(1, 1), At(2, 1)},
                     Eliminations(Row(1, {1, 2}), {3, 8})},
        // 3 and 8 have only two places in row 1, in two boxes.
        TPatternCase{"HiddenPair",
                     [](TCandidates& k) {
                       for (int c : Row(1, {1, 4})) Remove(k, c, Digits({3, 8}));
                     },
                     tqHiddenPair,
                     {At(1, 1), At(4, 1)},
                     Eliminations({At(1, 1), At(4, 1)}, {1, 2, 4, 5, 6, 7, 9})},
        TPatternCase{"NakedTriple",
                     [](TCandidates& k) {
                       k.open[At(1, 1)] = Digits({1, 2});
                       k.open[At(4, 1)] = Digits({2, 3});
                       k.open[At(7, 1)] = Digits({1, 3});
                     },
                     tqNakedTriple,
                     {At(1, 1), At(4, 1), At(7, 1)},
                     Eliminations(Row(1, {1, 4, 7}), {1, 2, 3})},
        TPatternCase{"HiddenTriple",
                     [](TCandidates& k) {
                       for (int c : Row(1, {1, 4, 7})) Remove(k, c, Digits({1, 2, 3}));
                     },
                     tqHiddenTriple,
                     {At(1, 1), At(4, 1), At(7, 1)},
                     Eliminations({At(1, 1), At(4, 1), At(7, 1)}, {4, 5, 6, 7, 8, 9})},
        // 5 in rows 2 and 7 only in columns 3 and 8.
        TPatternCase{"XWing",
                     [](TCandidates& k) {
                       for (int y : {2, 7})
                         for (int c : Row(y, {3, 8})) Remove(k, c, Digits({5}));
                     },
                     tqXWing,
                     {At(3, 2), At(3, 7), At(8, 2), At(8, 7)},
                     Eliminations(Cat(Column(3, {2, 7}), Column(8, {2, 7})), {5})},
        // 5 in rows 1, 5 and 9 only in columns 1, 4 and 7, two of them each.
        TPatternCase{"Swordfish",
                     [](TCandidates& k) {
                       for (int c : Row(1, {1, 4})) Remove(k, c, Digits({5}));
                       for (int c : Row(5, {4, 7})) Remove(k, c, Digits({5}));
                       for (int c : Row(9, {1, 7})) Remove(k, c, Digits({5}));
                     },
                     tqSwordfish,
                     {At(1, 1), At(1, 9), At(4, 1), At(4, 5), At(7, 5), At(7, 9)},
                     Eliminations(Cat(Cat(Column(1, {1, 5, 9}), Column(4, {1, 5, 9})),
                                      Column(7, {1, 5, 9})),
                                  {5})},
        // Pivot (5, 5) {1, 2}, pincers (5, 1) {1, 3} and (1, 5) {2, 3}: the
        // one cell that sees both pincers, (1, 1), loses 3.
        TPatternCase{"XYWing",
                     [](TCandidates& k) {
                       k.open[At(5, 5)] = Digits({1, 2});
                       k.open[At(5, 1)] = Digits({1, 3});
                       k.open[At(1, 5)] = Digits({2, 3});
                     },
                     tqXYWing,
                     {At(1, 5), At(5, 1), At(5, 5)},
                     Eliminations({At(1, 1)}, {3})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Techniques, FindNothingWhereEveryDigitIsOpenEverywhere) {
  EXPECT_FALSE(FindElimination(Open()));
  EXPECT_FALSE(FindSingle(Open()));
}

TEST(Singles, TheLastCellOfAUnitComesFirst) {
  const TPuzzle g = Grid("12345678." + std::string(72, '.'));
  const std::optional<TStep> step = FindSingle(TCandidates::Of(g));
  ASSERT_TRUE(step);
  EXPECT_EQ(step->technique, tqLastInUnit);
  EXPECT_EQ(step->cell, At(9, 1));
  EXPECT_EQ(step->digit, 9);
  EXPECT_EQ(step->units, std::vector<int>{0});
}

TEST(Singles, AHiddenSingleNamesTheDigitsThatShutTheOtherPlaces) {
  // Four 1s shut box 1 but for (1, 1): in rows 2 and 3, and in columns 2 and 3.
  TPuzzle g{};
  g[At(4, 2)] = g[At(7, 3)] = g[At(2, 5)] = g[At(3, 8)] = 1;
  const std::optional<TStep> step = FindSingle(TCandidates::Of(g));
  ASSERT_TRUE(step);
  EXPECT_EQ(step->technique, tqHiddenSingle);
  EXPECT_EQ(step->cell, At(1, 1));
  EXPECT_EQ(step->digit, 1);
  EXPECT_EQ(step->units, std::vector<int>{18});
  std::vector<int> pattern = step->pattern;
  std::sort(pattern.begin(), pattern.end());
  EXPECT_EQ(pattern, (std::vector<int>{At(2, 5), At(3, 8), At(4, 2), At(7, 3)}));
}

TEST(Singles, ANakedSingleIsTheCellWithOneCandidate) {
  TCandidates k = Open();
  k.open[At(6, 4)] = Digits({7});
  const std::optional<TStep> step = FindSingle(k);
  ASSERT_TRUE(step);
  EXPECT_EQ(step->technique, tqNakedSingle);
  EXPECT_EQ(step->cell, At(6, 4));
  EXPECT_EQ(step->digit, 7);
}

TEST(Hints, AnEliminationCarriesThePlacementItOpens) {
  // After its singles, this board needs an elimination before its next digit.
  const TPuzzle g =
      Grid("9...72..........67..7..5.94.2.5.......5....3.......4585.3..9....827.....1794.36..");
  const std::vector<TStep> steps = NextHint(g);
  ASSERT_GE(steps.size(), 2u);
  const TStep& last = steps.back();
  EXPECT_LE(last.technique, tqNakedSingle);
  EXPECT_TRUE(last.eliminations.empty());
  for (size_t i = 0; i + 1 < steps.size(); ++i) {
    EXPECT_GT(steps[i].technique, tqNakedSingle);
    EXPECT_FALSE(steps[i].eliminations.empty());
    EXPECT_EQ(steps[i].cell, last.cell);
    EXPECT_EQ(steps[i].digit, last.digit);
  }
  std::vector<TPuzzle> solutions;
  ASSERT_EQ(CountSolutions(g, 2, &solutions), 1);
  EXPECT_EQ(solutions[0][last.cell], last.digit);
}

TEST(Hints, NoneOnASolvedBoardOrOneWithoutACandidate) {
  EXPECT_TRUE(NextHint(Grid("534678912672195348198342567859761423426853791713924856961537284"
                            "287419635345286179"))
                  .empty());
  // (9, 1) has every digit in its row or column.
  EXPECT_TRUE(
      NextHint(Grid("12345678." + std::string(8, '.') + "9" + std::string(63, '.'))).empty());
}

TEST(Grades, FollowTheHardestStepOnTheEasiestPath) {
  struct {
    const char* puzzle;
    TGrade grade;
  } cases[] = {
      {"53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79",
       grSingles},
      {".3.8...2582.9.5.63.652319..3526..891..6.9.5.2...5.263.2.....45.5...293.66.345.2.9",
       grPairs},
      {".................................................................................",
       grSeveral},
  };
  for (const auto& c : cases) EXPECT_EQ(GradeOf(Grid(c.puzzle)), c.grade) << c.puzzle;
}

TEST(DigitsInTheWay, AreThePlayersDigitsThatDisagreeWithTheOneSolution) {
  const TPuzzle puzzle =
      Grid("53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79");
  std::vector<TPuzzle> solutions;
  ASSERT_EQ(CountSolutions(puzzle, 2, &solutions), 1);
  std::array<bool, 81> players{};
  TPuzzle board = puzzle;
  // Two right digits and two wrong ones that clash with nothing yet.
  const int right[] = {At(3, 1), At(4, 1)};
  for (int c : right) board[c] = solutions[0][c], players[c] = true;
  board[At(6, 1)] = 2, players[At(6, 1)] = true;  // the solution has 8
  board[At(9, 9)] = 1, players[At(9, 9)] = true;  // the solution has 9
  ASSERT_EQ(CountSolutions(board, 1), 0);
  EXPECT_EQ(DigitsInTheWay(board, players), (std::vector<int>{At(6, 1), At(9, 9)}));
  // A board that still has its solution blames nothing.
  board[At(6, 1)] = 8, board[At(9, 9)] = 9;
  EXPECT_TRUE(DigitsInTheWay(board, players).empty());
}

TEST(DigitsInTheWay, NeverTheGivensAndTheFewestWhereSolutionsAreMany) {
  // A solved grid without the rectangle 1 3 / 3 1 in rows 4 and 5, columns 6
  // and 9: two solutions. The player's 1 at (6, 4) and 3 at (9, 4) fit one,
  // a 3 at (9, 5) the other and clashes: taking out that one is enough.
  TPuzzle board =
      Grid("534678912672195348198342567859761423426853791713924856961537284287419635345286179");
  for (int c : {At(6, 4), At(9, 4), At(6, 5), At(9, 5)}) board[c] = 0;
  ASSERT_EQ(CountSolutions(board, 3), 2);
  std::array<bool, 81> players{};
  for (auto [cell, digit] : {std::pair{At(6, 4), 1}, {At(9, 4), 3}, {At(9, 5), 3}})
    board[cell] = digit, players[cell] = true;
  EXPECT_EQ(DigitsInTheWay(board, players), std::vector<int>{At(9, 5)});
  // With the givens themselves at fault there is nothing to take out.
  TPuzzle clash{};
  clash[At(1, 1)] = clash[At(2, 1)] = 4;
  EXPECT_TRUE(DigitsInTheWay(clash, std::array<bool, 81>{}).empty());
}

}  // namespace
