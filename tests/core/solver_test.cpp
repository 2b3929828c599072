// The solver finds each technique's pattern where one stands and removes
// exactly what the pattern rules out; hints end in a placement; grades
// follow the hardest step needed; the digits blamed for a lost solution are
// the fewest, and never the puzzle's own.
#include "solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>

#include "techniques.h"

namespace {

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
  k.open.fill(kAllDigits);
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

// A chain's nodes as (cell, digit, strong) triples.
TChain Chain(std::initializer_list<std::tuple<int, int, bool>> nodes) {
  TChain chain;
  for (auto [cell, digit, strong] : nodes) chain.push_back({cell, digit, strong, {}});
  return chain;
}

struct TPatternCase {
  const char* name;
  std::function<void(TCandidates&)> cut;
  TTechnique technique;
  std::vector<int> pattern;
  std::vector<TElimination> eliminations;
  std::vector<int> units{};  // checked where given, in order
  std::vector<int> cover{};
  TChain chain{};
  // Found by the technique's own row of the table: the cut table leaves an
  // easier technique something to do too.
  bool alone = false;
};

void PrintTo(const TPatternCase& c, std::ostream* out) {
  *out << c.name;
}

// (1, 1), (5, 1) and (1, 2) hold just {3, 7}; the rest of row 1, column 1
// and box 1 is without them, so nothing easier applies.
void CutUniqueRectangle(TCandidates& k) {
  for (int c : {At(1, 1), At(5, 1), At(1, 2)}) k.open[c] = Digits({3, 7});
  for (int c : Row(1, {1, 5})) Remove(k, c, Digits({3, 7}));
  for (int c : Column(1, {1, 2})) Remove(k, c, Digits({3, 7}));
  for (int c : {At(2, 1), At(3, 1), At(2, 2), At(3, 2), At(2, 3), At(3, 3)})
    Remove(k, c, Digits({3, 7}));
}

class Techniques : public ::testing::TestWithParam<TPatternCase> {};

TEST_P(Techniques, FindTheirPatternAndRemoveWhatItRulesOut) {
  const TPatternCase& c = GetParam();
  TCandidates k = Open();
  k.oneSolution = true;
  c.cut(k);
  std::optional<TStep> step;
  if (c.alone) {
    for (const TTechniqueRow& row : TechniqueTable())
      if (row.technique == c.technique) step = row.find(k);
  } else {
    step = FindElimination(k);
  }
  ASSERT_TRUE(step);
  EXPECT_EQ(step->technique, c.technique);
  std::vector<int> pattern = step->pattern;
  std::sort(pattern.begin(), pattern.end());
  EXPECT_EQ(pattern, c.pattern);
  EXPECT_EQ(Sorted(step->eliminations), Sorted(c.eliminations));
  if (!c.units.empty()) {
    EXPECT_EQ(step->units, c.units);
  }
  EXPECT_EQ(step->cover, c.cover);
  EXPECT_EQ(step->chain, c.chain);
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
                     Eliminations(Cat(Column(3, {2, 7}), Column(8, {2, 7})), {5}),
                     {1, 6},
                     {11, 16}},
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
                                  {5}),
                     {0, 4, 8},
                     {9, 12, 15}},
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
                     Eliminations({At(1, 1)}, {3})},
        // Pivot (5, 5) {1, 2, 3}, pincers (4, 4) {2, 3} and (5, 1) {1, 3}: 3
        // leaves the two cells that see all three.
        TPatternCase{"XYZWing",
                     [](TCandidates& k) {
                       k.open[At(5, 5)] = Digits({1, 2, 3});
                       k.open[At(4, 4)] = Digits({2, 3});
                       k.open[At(5, 1)] = Digits({1, 3});
                     },
                     tqXYZWing,
                     {At(4, 4), At(5, 1), At(5, 5)},
                     Eliminations({At(5, 4), At(5, 6)}, {3})},
        // 5 of rows 1 and 9 only in columns 1 and 5, and 1 and 6: one of
        // (5, 1) and (6, 9) is 5, so the cells of column 5 in box 8 and of
        // column 6 in box 2 lose it.
        TPatternCase{"Skyscraper",
                     [](TCandidates& k) {
                       for (int c : Row(1, {1, 5})) Remove(k, c, Digits({5}));
                       for (int c : Row(9, {1, 6})) Remove(k, c, Digits({5}));
                     },
                     tqSkyscraper,
                     {At(1, 1), At(1, 9), At(5, 1), At(6, 9)},
                     Eliminations({At(5, 7), At(5, 8), At(6, 2), At(6, 3)}, {5}),
                     {0, 9, 8},
                     {},
                     Chain({{At(5, 1), 5, true},
                            {At(1, 1), 5, true},
                            {At(1, 9), 5, false},
                            {At(6, 9), 5, true}})},
        // 5 of row 1 only at (2, 1) and (7, 1), of column 1 only at (1, 3)
        // and (1, 8); (2, 1) and (1, 3) share box 1.
        TPatternCase{"TwoStringKite",
                     [](TCandidates& k) {
                       for (int c : Row(1, {2, 7})) Remove(k, c, Digits({5}));
                       for (int c : Column(1, {3, 8})) Remove(k, c, Digits({5}));
                     },
                     tqTwoStringKite,
                     {At(1, 3), At(1, 8), At(2, 1), At(7, 1)},
                     Eliminations({At(7, 8)}, {5}),
                     {0, 18, 9},
                     {},
                     Chain({{At(7, 1), 5, true},
                            {At(2, 1), 5, true},
                            {At(1, 3), 5, false},
                            {At(1, 8), 5, true}})},
        // 5 of box 1 only at (2, 2) and (3, 3), of column 9 only at (9, 3)
        // and (9, 7); (3, 3) and (9, 3) share row 3.
        TPatternCase{"TurbotFish",
                     [](TCandidates& k) {
                       for (int x = 1; x <= 3; ++x)
                         for (int y = 1; y <= 3; ++y)
                           if (x == y ? x == 1 : true) Remove(k, At(x, y), Digits({5}));
                       for (int c : Column(9, {3, 7})) Remove(k, c, Digits({5}));
                     },
                     tqTurbotFish,
                     {At(2, 2), At(3, 3), At(9, 3), At(9, 7)},
                     Eliminations({At(2, 7)}, {5}),
                     {17, 2, 18},
                     {},
                     Chain({{At(9, 7), 5, true},
                            {At(9, 3), 5, true},
                            {At(3, 3), 5, false},
                            {At(2, 2), 5, true}})},
        // Five conjugate pairs of 5 from (1, 1) to (9, 1), alternating
        // colours: one end is 5, so the rest of row 1 is not. (The same
        // cells are a Swordfish too.)
        TPatternCase{"SimpleColouringTrap",
                     [](TCandidates& k) {
                       for (int c : Column(1, {1, 5})) Remove(k, c, Digits({5}));
                       for (int c : Row(5, {1, 5})) Remove(k, c, Digits({5}));
                       for (int c : Column(5, {5, 9})) Remove(k, c, Digits({5}));
                       for (int c : Row(9, {5, 9})) Remove(k, c, Digits({5}));
                       for (int c : Column(9, {9, 1})) Remove(k, c, Digits({5}));
                     },
                     tqSimpleColouring,
                     {At(1, 1), At(1, 5), At(5, 5), At(5, 9), At(9, 1), At(9, 9)},
                     Eliminations({At(2, 1), At(3, 1), At(4, 1), At(6, 1), At(7, 1), At(8, 1)},
                                  {5}),
                     {9, 4, 13, 8, 17},
                     {},
                     Chain({{At(1, 1), 5, true},
                            {At(1, 5), 5, true},
                            {At(5, 5), 5, false},
                            {At(5, 9), 5, true},
                            {At(9, 9), 5, false},
                            {At(9, 1), 5, true}}),
                     true},
        // Four conjugate pairs of 5 from (1, 1) to (2, 2), which sees it:
        // (1, 1) as 5 would make (2, 2) 5 too, so their colour is false.
        TPatternCase{"SimpleColouringWrap",
                     [](TCandidates& k) {
                       for (int c : Column(1, {1, 5})) Remove(k, c, Digits({5}));
                       for (int c : Row(5, {1, 5})) Remove(k, c, Digits({5}));
                       for (int c : Column(5, {5, 2})) Remove(k, c, Digits({5}));
                       for (int c : Row(2, {5, 2})) Remove(k, c, Digits({5}));
                     },
                     tqSimpleColouring,
                     {At(1, 1), At(1, 5), At(2, 2), At(5, 2), At(5, 5)},
                     Eliminations({At(1, 1), At(2, 2), At(5, 5)}, {5}),
                     {9, 4, 13, 1, 18},
                     {},
                     Chain({{At(1, 1), 5, false},
                            {At(1, 5), 5, false},
                            {At(5, 5), 5, true},
                            {At(5, 2), 5, false},
                            {At(2, 2), 5, true},
                            {At(1, 1), 5, false}}),
                     true},
        // Four cells of {1, 2}, each seeing the next: the ends differ, so
        // (5, 1) and (1, 9), which see both, hold neither.
        TPatternCase{"RemotePair",
                     [](TCandidates& k) {
                       for (int c : {At(1, 1), At(1, 5), At(5, 5), At(5, 9)})
                         k.open[c] = Digits({1, 2});
                     },
                     tqRemotePair,
                     {At(1, 1), At(1, 5), At(5, 5), At(5, 9)},
                     Eliminations({At(5, 1), At(1, 9)}, {1, 2}),
                     {},
                     {},
                     Chain({{At(1, 1), 1, true},
                            {At(1, 1), 2, true},
                            {At(1, 5), 2, false},
                            {At(1, 5), 1, true},
                            {At(5, 5), 1, false},
                            {At(5, 5), 2, true},
                            {At(5, 9), 2, false},
                            {At(5, 9), 1, true}}),
                     true},
        TPatternCase{"UniqueRectangle1",
                     CutUniqueRectangle,
                     tqUniqueRectangle1,
                     {At(1, 1), At(1, 2), At(5, 1), At(5, 2)},
                     Eliminations({At(5, 2)}, {3, 7}),
                     {0, 1, 9, 13}},
        // (1, 1) and (5, 1) hold {3, 7}, (1, 2) and (5, 2) {3, 7, 9}: one
        // of those two is 9, so the rest of row 2 is not.
        TPatternCase{"UniqueRectangle2",
                     [](TCandidates& k) {
                       for (int c : {At(1, 1), At(5, 1)}) k.open[c] = Digits({3, 7});
                       for (int c : {At(1, 2), At(5, 2)}) k.open[c] = Digits({3, 7, 9});
                     },
                     tqUniqueRectangle2,
                     {At(1, 1), At(1, 2), At(5, 1), At(5, 2)},
                     Eliminations(Row(2, {1, 5}), {9}),
                     {0, 1, 9, 13},
                     {},
                     {},
                     true},
        // Every cell holds its digit of a solved grid and the next digit
        // (9 wraps to 1): each digit twice in every unit. (1, 1) holds 1 as
        // well, so it must be 1.
        TPatternCase{"BugPlusOne",
                     [](TCandidates& k) {
                       const TPuzzle solved = Grid(
                           "534678912672195348198342567859761423426853791713924856961537284"
                           "287419635345286179");
                       for (int c = 0; c < 81; ++c)
                         k.open[c] = Digits({solved[c], solved[c] % 9 + 1});
                       k.open[At(1, 1)] |= Digits({1});
                     },
                     tqBugPlusOne,
                     {At(1, 1)},
                     Eliminations({At(1, 1)}, {5, 6}),
                     {0, 9, 18},
                     {},
                     {},
                     true},
        // (1, 1) {1, 2} and the set (1, 5) {1, 3}, (1, 8) {2, 3} of column 1
        // share 1 only where they see each other: one of them is without 1
        // and so holds 2, at (1, 1) or (1, 8).
        TPatternCase{"AlsXz",
                     [](TCandidates& k) {
                       k.open[At(1, 1)] = Digits({1, 2});
                       k.open[At(1, 5)] = Digits({1, 3});
                       k.open[At(1, 8)] = Digits({2, 3});
                     },
                     tqAlsXz,
                     {At(1, 1), At(1, 5), At(1, 8)},
                     Eliminations(Column(1, {1, 5, 8}), {2}),
                     {0, 9},
                     {},
                     Chain({{At(1, 1), 2, true},
                            {At(1, 1), 1, true},
                            {At(1, 5), 1, false},
                            {At(1, 8), 2, true}}),
                     true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Techniques, RestOnOneSolutionOnlyWhereItIsKnown) {
  TCandidates k = Open();
  CutUniqueRectangle(k);
  // Without the knowledge, whatever is found does not rest on it.
  const std::optional<TStep> unknown = FindElimination(k);
  for (const TTechniqueRow& row : TechniqueTable()) {
    if (unknown && row.technique == unknown->technique) {
      EXPECT_FALSE(row.needsOneSolution);
    }
  }
  k.oneSolution = true;
  const std::optional<TStep> known = FindElimination(k);
  ASSERT_TRUE(known);
  EXPECT_EQ(known->technique, tqUniqueRectangle1);
}

TEST(Techniques, EachHasOneRowAndTheUniquenessRowsSaySo) {
  std::vector<TTechnique> seen;
  for (const TTechniqueRow& row : TechniqueTable()) {
    EXPECT_EQ(std::count(seen.begin(), seen.end(), row.technique), 0) << row.technique;
    seen.push_back(row.technique);
    const bool uniqueness = row.technique == tqUniqueRectangle1 ||
                            row.technique == tqUniqueRectangle2 || row.technique == tqBugPlusOne;
    EXPECT_EQ(row.needsOneSolution, uniqueness) << row.technique;
  }
}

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

TEST(Hints, RestOnOneSolutionOnlyWhenTold) {
  // On the way through this puzzle a hint needs BUG+1; told nothing, the
  // hint on that board takes no uniqueness step.
  TPuzzle board =
      Grid(".........6.9..1..2...2..16.7...95.3.....1.68.8..3.....5..6....9..713.........82..");
  const auto uniqueness = [](const std::vector<TStep>& steps) {
    return std::any_of(steps.begin(), steps.end(), [](const TStep& s) {
      return s.technique == tqUniqueRectangle1 || s.technique == tqUniqueRectangle2 ||
             s.technique == tqBugPlusOne;
    });
  };
  std::vector<TStep> steps = NextHint(board, true);
  for (; !steps.empty() && !uniqueness(steps); steps = NextHint(board, true))
    board[steps.back().cell] = uint8_t(steps.back().digit);
  ASSERT_TRUE(uniqueness(steps));
  EXPECT_FALSE(uniqueness(NextHint(board)));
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

TEST(Grades, RateAPuzzleByTheHardestStepOfItsEasiestPath) {
  // Three of qqwing's "expert" puzzles whose easiest paths end in XYZ-Wing,
  // BUG+1 (a uniqueness step: the grade has counted one solution) and an
  // alternating chain (rated below ALS-XZ, which the third would take next).
  struct {
    const char* puzzle;
    TPuzzleGrade rated;
  } cases[] = {
      {"..............8351...5.487...48.2..56.53..28...2...43...61..7...41..6....3....5..",
       {grFishWings, RatingOfTechnique(tqXYZWing)}},
      {".........6.9..1..2...2..16.7...95.3.....1.68.8..3.....5..6....9..713.........82..",
       {grChains, RatingOfTechnique(tqBugPlusOne)}},
      {"...............6.81....2...9.6..481..5.6..3....45....9...2685..83...9......1..9..",
       {grChains, RatingOfTechnique(tqAlternatingChain)}},
      {".................................................................................",
       {grSeveral, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RateOf(Grid(c.puzzle)), c.rated) << c.puzzle;
    EXPECT_EQ(GradeOf(Grid(c.puzzle)), c.rated.grade) << c.puzzle;
  }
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
