// The chain of transformations is exact: scripted draws give a known grid.
#include "generator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

#include "board.h"
#include "masks.h"
#include "random.h"

namespace {

std::string Row(int y) {
  std::string s;
  for (int x = 1; x <= 9; ++x) s += char('0' + Board(x, y).Value);
  return s;
}

bool IsValidSolution() {
  for (int i = 1; i <= 9; ++i) {
    unsigned row = 0, col = 0, box = 0;
    for (int j = 1; j <= 9; ++j) {
      row |= 1u << Board(j, i).Value;
      col |= 1u << Board(i, j).Value;
      const int bx = (i - 1) % 3 * 3 + (j - 1) % 3 + 1, by = (i - 1) / 3 * 3 + (j - 1) / 3 + 1;
      box |= 1u << Board(bx, by).Value;
    }
    if (row != 0x3FE || col != 0x3FE || box != 0x3FE) return false;
  }
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y)
      if (Board(x, y).Given || Board(x, y).Filled) return false;
  return true;
}

class Generator : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetBoardModel();
    ScriptRandom({});
  }
};

TEST_F(Generator, WorkedExample) {
  ScriptRandom({1, 13, 7, 500, 31, 10, 0, 2, 5, 3, 98, 6});
  GenerateSolution();
  EXPECT_EQ(ScriptedDrawsLeft(), 0);
  const char* expected[] = {"182379456", "796145328", "453862917", "649581732", "815723694",
                            "327496185", "971254863", "534618279", "268937541"};
  for (int y = 1; y <= 9; ++y) EXPECT_EQ(Row(y), expected[y - 1]) << "row " << y;
}

TEST_F(Generator, ShiftUpAndDown) {
  LoadBaseGrid(1);
  ShiftDigits(3, true);
  EXPECT_EQ(Row(1), "872914563");
  LoadBaseGrid(1);
  ShiftDigits(3, false);
  EXPECT_EQ(Row(1), "215347896");
}

TEST_F(Generator, QuarterTurnsAndFullCircle) {
  LoadBaseGrid(1);
  RotateCounterClockwise();
  EXPECT_EQ(Row(1), "984231576");
  EXPECT_EQ(Row(9), "571348629");
  for (int i = 0; i < 3; ++i) RotateCounterClockwise();
  for (int y = 1; y <= 9; ++y) EXPECT_EQ(Row(y), BaseGrids[0][y - 1]);
}

TEST_F(Generator, SwapsMoveWholeCells) {
  LoadBaseGrid(1);
  Board(7, 1).Align[0] = 0x5A;
  SwapStacks(3);  // columns 4-6 with 7-9
  EXPECT_EQ(Board(4, 1).Align[0], 0x5A);
  SwapColumnsInStack(2, 1);  // columns 4 and 5
  EXPECT_EQ(Board(5, 1).Align[0], 0x5A);
  SwapBands(2);  // rows 1-3 with 7-9
  EXPECT_EQ(Board(5, 7).Align[0], 0x5A);
  SwapRowsInBand(3, 2);  // rows 7 and 9
  EXPECT_EQ(Board(5, 9).Align[0], 0x5A);
  SwapBands(0);
  SwapStacks(0);
  EXPECT_EQ(Board(5, 9).Align[0], 0x5A);
}

// What a game leaves behind for the next deal: the givens of a level's mask
// and every other cell typed in.
void LeavePlayedGame(int level) {
  ReadMask(*MaskTableForLevel(level), 1);
  MarkGivens();
  for (auto& column : Board.Cells)
    for (TCell& c : column) c.Filled = 1;
}

TEST_F(Generator, EveryDealIsAValidSolution) {
  for (uint32_t seed = 0; seed < 300; ++seed) {
    SeedRandom(seed);
    std::vector<int> draws;
    // Scripted extremes of every draw, then clock-seeded deals; each deal
    // follows a played game.
    for (int n : {50, 1000, 100, 1000, 100, 100, 1000, 100, 100, 100, 100, 100})
      draws.push_back(seed % 2 ? n - 1 - int(seed % 7) : int(seed % 11));
    ScriptRandom(draws);
    LeavePlayedGame(seed % 3 + 1);
    GenerateSolution();
    ASSERT_TRUE(IsValidSolution()) << "scripted " << seed;
    LeavePlayedGame(seed % 3 + 1);
    GenerateSolution();
    ASSERT_TRUE(IsValidSolution()) << "clock " << seed;
  }
}

// Masks in a table, counted from its text: mask k's number line is line
// 10k - 10.
int MasksIn(const TMaskTable& table) {
  int k = 0;
  while (size_t(10 * k + 9) < table.size() && table[10 * k] == std::to_string(k + 1)) ++k;
  return k;
}

// The draw reaches every mask of the table but its last: the top draw of
// each level gives the last but one.
TEST_F(Generator, ChooseMaskDrawsEveryMaskButTheLast) {
  struct Case {
    int level, masks;
  };
  for (const Case c : {Case{1, 37}, Case{2, 160}, Case{3, 62}}) {
    const TMaskTable& table = *MaskTableForLevel(c.level);
    ASSERT_EQ(MasksIn(table), c.masks) << c.level;
    EXPECT_EQ(PickableMasks(c.level), c.masks - 1) << c.level;
    for (const int draw : {0, PickableMasks(c.level) - 1}) {
      ScriptRandom({draw});
      ChooseMask(c.level);
      EXPECT_EQ(ScriptedDrawsLeft(), 0);
      const TGivenMask chosen = GivenMask;
      ReadMask(table, draw + 1);
      EXPECT_EQ(std::memcmp(&chosen, &GivenMask, sizeof chosen), 0) << c.level << ":" << draw;
    }
  }
  EXPECT_EQ(PickableMasks(0), 0);
  EXPECT_EQ(PickableMasks(4), 0);
  GivenMask(1, 1) = 7;
  ScriptRandom({0});
  ChooseMask(4);  // no such level: draws nothing, changes nothing
  EXPECT_EQ(ScriptedDrawsLeft(), 1);
  EXPECT_EQ(GivenMask(1, 1), 7);
}

// The same from the clock: over the first 20,000 milliseconds of the day the
// draws reach every mask but the last, and the last never.
TEST_F(Generator, ClockDrawsReachEveryMaskButTheLast) {
  const auto cells = [] {
    return std::string(reinterpret_cast<const char*>(&GivenMask), sizeof GivenMask);
  };
  for (int level = 1; level <= 3; ++level) {
    const TMaskTable& table = *MaskTableForLevel(level);
    const int masks = MasksIn(table);
    std::map<std::string, int> number;  // a mask's cells -> its first number
    std::set<int> pickable;
    for (int k = 1; k <= masks; ++k) {
      ReadMask(table, k);
      const int first = number.emplace(cells(), k).first->second;
      if (k < masks) pickable.insert(first);
    }
    ASSERT_EQ(pickable.count(masks), 0u) << "the last mask repeats one at level " << level;
    std::set<int> drawn;
    for (int ms = 0; ms < 20000; ++ms) {
      SetTimeOfDay(ms);
      ChooseMask(level);
      drawn.insert(number.at(cells()));
    }
    SetTimeOfDay(-1);
    EXPECT_EQ(drawn, pickable) << level;
  }
}

TEST_F(Generator, MaskPatternLineIsABoardColumn) {
  ReadMask(MEasy, 1);
  std::string column1, row1;
  for (int i = 1; i <= 9; ++i) {
    column1 += GivenMask(1, i) ? '*' : '.';
    row1 += GivenMask(i, 1) ? '*' : '.';
  }
  EXPECT_EQ(column1, "*.**.**.*");
  EXPECT_EQ(row1, "*..*..*.*");
}

TEST_F(Generator, HardDealWithFirstMaskLeaves54OpenCells) {
  ScriptRandom({});
  GenerateSolution();
  const TBoard solution = Board;
  ScriptRandom({0});
  ChooseMask(3);
  MarkGivens();
  int givens = 0;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      givens += Board(x, y).Given && Board(x, y).Filled;
      EXPECT_EQ(Board(x, y).Value, solution(x, y).Value);
    }
  EXPECT_EQ(givens, 27);
  EXPECT_EQ(81 - givens, 54);
}

}  // namespace
