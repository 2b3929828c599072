// The deal draws again until its puzzle has one solution of the level's
// grade: a draw that fails is thrown away and the next one, drawn on from
// where the source stands, is dealt.
#include "deal.h"

#include <gtest/gtest.h>

#include "board.h"
#include "generator.h"
#include "masks.h"
#include "random.h"

namespace {

// Twelve solution draws that all take their first choice, then a mask draw.
std::vector<int> DrawsFor(int mask) {
  std::vector<int> draws(12, 0);
  draws.push_back(mask - 1);
  return draws;
}

TEST(Deal, ADrawOfSeveralSolutionsIsThrownAwayAndTheNextDealt) {
  // The grid those solution draws make, and two masks of "Łatwa" over it:
  // one that leaves several solutions, one that leaves one of singles.
  ScriptRandom(DrawsFor(1));
  GenerateSolution();
  const TBoard grid = Board;
  int several = 0, fits = 0;
  for (int k = 1; k <= PickableMasks(1) && !(several && fits); ++k) {
    Board = grid;
    ReadMask(MEasy, k);
    const TPuzzle givens = GivensUnderMask();
    const int count = CountSolutions(givens, 2);
    if (count == 2 && !several) several = k;
    if (count == 1 && GradeOf(givens) == grSingles && !fits) fits = k;
  }
  ASSERT_TRUE(several && fits);

  std::vector<int> draws = DrawsFor(several);
  for (int d : DrawsFor(fits)) draws.push_back(d);
  ScriptRandom(draws);
  const TDealt dealt = DealPuzzle(1);
  EXPECT_EQ(ScriptedDrawsLeft(), 0);
  EXPECT_EQ(dealt.draws, 2);
  EXPECT_EQ(dealt.grade, grSingles);
  TGivenMask expected{};
  std::swap(expected, GivenMask);
  ReadMask(MEasy, fits);
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      EXPECT_EQ(Board(x, y).Value, grid(x, y).Value);
      EXPECT_EQ(Board(x, y).Given, GivenMask(x, y)) << x << "," << y;
      EXPECT_EQ(expected(x, y), GivenMask(x, y));
    }
  ScriptRandom({});
}

TEST(Deal, ASuitableFirstDrawIsDealtAsItAlwaysWas) {
  // The same millisecond, the same first draw: a deal that suits at once
  // is the deal the game made before it counted solutions.
  for (int64_t ms = 0; ms < 86'400'000; ms += 7'919'000) {
    SetTimeOfDay(ms);
    GenerateSolution();
    ChooseMask(1);
    const TPuzzle first = GivensUnderMask();
    const bool suits = CountSolutions(first, 2) == 1 && GradeOf(first) == grSingles;
    SetTimeOfDay(ms);
    const TDealt dealt = DealPuzzle(1);
    EXPECT_EQ(dealt.draws == 1, suits) << ms;
    if (suits) {
      EXPECT_EQ(GivensUnderMask(), first) << ms;
    }
  }
  SetTimeOfDay(-1);
}

}  // namespace
