// CanPlace's scan order, the candidate count and the one-pass fill.
#include "rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "board.h"
#include "generator.h"

namespace {

class Rules : public ::testing::Test {
 protected:
  void SetUp() override { ResetBoardModel(); }
  static void Show(int x, int y, int v, bool given = false) {
    Board(x, y) = TCell{v, uint8_t(given), 1, {0, 0}};
  }
};

TEST_F(Rules, EmptyBoardAcceptsEverythingAndKeepsConflictPos) {
  ConflictPos = {4, 4};
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y)
      for (int d = 1; d <= 9; ++d) ASSERT_TRUE(CanPlace({x, y}, d));
  EXPECT_EQ(ConflictPos, (TCellPos{4, 4}));
}

TEST_F(Rules, FirstClashInColumnRowBoxOrderWins) {
  struct Case {
    const char* name;
    std::vector<TCellPos> at;
    int digit;
    TCellPos tested, conflict;
  };
  const Case cases[] = {
      {"column before row", {{3, 8}, {6, 2}}, 4, {3, 2}, {3, 8}},
      {"box cell outside both lines", {{1, 1}}, 7, {2, 2}, {1, 1}},
      {"box cell in the row is a row clash", {{1, 2}}, 7, {2, 2}, {1, 2}},
      {"twice in a column: smaller Y", {{5, 7}, {5, 3}}, 2, {5, 5}, {5, 3}},
  };
  for (const Case& c : cases) {
    ResetBoardModel();
    for (TCellPos p : c.at) Show(p.X, p.Y, c.digit);
    EXPECT_FALSE(CanPlace(c.tested, c.digit)) << c.name;
    EXPECT_EQ(ConflictPos, c.conflict) << c.name;
  }
}

TEST_F(Rules, OwnCellNeverCounts) {
  Show(4, 4, 6);
  EXPECT_TRUE(CanPlace({4, 4}, 6));
  EXPECT_TRUE(CanPlace({4, 4}, 3));
}

TEST_F(Rules, CountCandidates) {
  int last = -1;
  for (int d = 1; d <= 9; ++d) Excluded[d] = 1;
  EXPECT_EQ(CountCandidates(last), 0);
  EXPECT_EQ(last, -1);
  Excluded[2] = Excluded[8] = 0;
  EXPECT_EQ(CountCandidates(last), 2);
  EXPECT_EQ(last, 8);
}

// Each case shows some cells around one tested cell; exactly the digits that
// a Filled peer shows are excluded, whatever else stands on the board.
TEST_F(Rules, ExcludedTakesTheShownDigitsOfColumnRowAndBox) {
  struct Shown {
    int x, y, value;
    uint8_t given, filled;
  };
  struct Case {
    const char* name;
    TCellPos tested;
    std::vector<Shown> cells;
    std::vector<int> excluded;
  };
  const Case cases[] = {
      {"column, both ends", {5, 5}, {{5, 1, 1, 0, 1}, {5, 9, 2, 1, 1}}, {1, 2}},
      {"row, both ends", {5, 5}, {{1, 5, 3, 0, 1}, {9, 5, 4, 1, 1}}, {3, 4}},
      {"box cells off both lines",
       {5, 5},
       {{4, 4, 5, 0, 1}, {6, 6, 6, 0, 1}, {6, 4, 7, 1, 1}},
       {5, 6, 7}},
      {"corner box", {9, 9}, {{7, 7, 8, 0, 1}, {8, 7, 9, 0, 1}}, {8, 9}},
      {"first box from its far corner", {3, 3}, {{1, 1, 4, 0, 1}, {2, 1, 3, 0, 1}}, {3, 4}},
      {"cells off the lines and the box",
       {5, 5},
       {{1, 1, 1, 0, 1}, {4, 7, 2, 0, 1}, {7, 6, 3, 0, 1}},
       {}},
      {"the cell's own digit", {5, 5}, {{5, 5, 6, 0, 1}}, {}},
      {"the cell's own given digit", {1, 9}, {{1, 9, 2, 1, 1}}, {}},
      {"peers that show nothing", {5, 5}, {{5, 1, 8, 0, 0}, {1, 5, 9, 1, 0}, {4, 4, 7, 1, 0}}, {}},
      {"Values that are no digit",
       {5, 5},
       {{1, 5, 12, 0, 1}, {5, 2, -3, 0, 1}, {4, 6, 0, 0, 1}, {3, 5, 4, 0, 1}},
       {4}},
  };
  for (const Case& c : cases) {
    ResetBoardModel();
    for (const Shown& s : c.cells) Board(s.x, s.y) = TCell{s.value, s.given, s.filled, {0, 0}};
    Excluded[0] = 0x5A;
    ComputeExcluded(c.tested);
    EXPECT_EQ(Excluded[0], 0x5A) << c.name;
    for (int d = 1; d <= 9; ++d) {
      const bool expected = std::find(c.excluded.begin(), c.excluded.end(), d) != c.excluded.end();
      EXPECT_EQ(Excluded[d], expected) << c.name << ": digit " << d;
    }
  }
}

// A solution with (4, 1) single 3 and (4, 5) open to 3 and 9: the pass fills
// (4, 1) first, which then leaves (4, 5) a single 9.
TEST_F(Rules, FillSinglesCountsEarlierFillsOfThePass) {
  // Column 4 holds every digit but 3 and 9; (4, 1) sees a 9 in its row.
  const int column[] = {0, 0, 1, 2, 4, 0, 5, 6, 7, 8};
  for (int y = 1; y <= 9; ++y)
    if (column[y]) Show(4, y, column[y]);
  Show(1, 1, 9);
  auto filled = FillSingles();
  ASSERT_EQ(filled.size(), 2u);
  EXPECT_EQ(filled[0], (TCellPos{4, 1}));
  EXPECT_EQ(Board(4, 1).Value, 3);
  EXPECT_EQ(filled[1], (TCellPos{4, 5}));
  EXPECT_EQ(Board(4, 5).Value, 9);
  EXPECT_FALSE(Board(4, 5).Given);

  // Roles swapped: only the later cell is single, so one pass fills just it.
  ResetBoardModel();
  for (int y = 1; y <= 9; ++y)
    if (column[y]) Show(4, y, column[y]);
  Show(1, 5, 9);
  filled = FillSingles();
  ASSERT_EQ(filled.size(), 1u);
  EXPECT_EQ(filled[0], (TCellPos{4, 5}));
  EXPECT_EQ(Board(4, 5).Value, 3);
  EXPECT_FALSE(Board(4, 1).Filled);
  filled = FillSingles();
  ASSERT_EQ(filled.size(), 1u);
  EXPECT_EQ(Board(4, 1).Value, 9);
}

TEST_F(Rules, FillSinglesCompletesASolutionWithOneHole) {
  LoadBaseGrid(1);
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) Board(x, y).Filled = 1;
  Board(6, 3).Value = 0;
  Board(6, 3).Filled = 0;
  FilledCount = 80;
  const auto filled = FillSingles();
  ASSERT_EQ(filled.size(), 1u);
  EXPECT_EQ(filled[0], (TCellPos{6, 3}));
  EXPECT_EQ(Board(6, 3).Value, BaseGrids[0][2][5] - '0');
  EXPECT_EQ(FilledCount, 81);
}

TEST_F(Rules, FillSinglesNeverTouchesGivenCellsOrStuckBoards) {
  const int column[] = {0, 0, 1, 2, 4, 5, 6, 7, 8, 9};  // (4, 1) single 3
  for (int y = 2; y <= 9; ++y) Show(4, y, column[y]);
  Board(4, 1) = TCell{0, 1, 0, {0, 0}};  // Given without Filled
  EXPECT_TRUE(FillSingles().empty());
  EXPECT_EQ(Board(4, 1).Value, 0);

  // (1, 1) is stuck: its row shows 1..5 and its column 6..9, so no digit is
  // open there; the pass must leave it, and every other cell has two or more.
  ResetBoardModel();
  for (int i = 1; i <= 5; ++i) Show(i + 1, 1, i);
  for (int i = 6; i <= 9; ++i) Show(1, i - 4, i);
  FilledCount = 9;
  const TBoard before = Board;
  EXPECT_TRUE(FillSingles().empty());
  EXPECT_EQ(std::memcmp(&Board, &before, sizeof Board), 0);
  EXPECT_EQ(FilledCount, 9);

  ResetBoardModel();  // nothing single on an empty board
  EXPECT_TRUE(FillSingles().empty());
  EXPECT_EQ(FilledCount, 0);
}

}  // namespace
