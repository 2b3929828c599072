// Thousands of the game's deals per level, from milliseconds spread over the
// day: each puzzle has exactly one solution, by our counter and by qqwing,
// its givens stay in the level's range, and its grade is the level's, with
// its rating; "Trudna" deals none that needs nets while its masks give others.
#include <gtest/gtest.h>

#include <qqwing.hpp>

#include "deal.h"
#include "random.h"

namespace {

int QqwingCount(const TPuzzle& puzzle) {
  int cells[81];
  for (int n = 0; n < 81; ++n) cells[n] = puzzle[CellIndex(n % 9 + 1, n / 9 + 1)];
  qqwing::SudokuBoard board;
  return board.setPuzzle(cells) ? board.countSolutionsLimited() : 0;
}

TEST(Deals, HaveOneSolutionTheirGivensAndTheirLevelsGrade) {
  struct {
    int level, fewest, most;
  } levels[] = {{1, 31, 37}, {2, 28, 30}, {3, 24, 27}};
  constexpr int kDeals = 2000;
  for (const auto& l : levels) {
    for (int i = 0; i < kDeals; ++i) {
      SetTimeOfDay(int64_t(i) * (86'400'000 / kDeals) + l.level);
      const TDealt dealt = DealPuzzle(l.level);
      const TPuzzle givens = GivensUnderMask();
      int count = 0;
      for (uint8_t v : givens) count += v != 0;
      ASSERT_GE(count, l.fewest) << "level " << l.level << " deal " << i;
      ASSERT_LE(count, l.most) << "level " << l.level << " deal " << i;
      ASSERT_EQ(CountSolutions(givens, 2), 1) << "level " << l.level << " deal " << i;
      ASSERT_EQ(QqwingCount(givens), 1) << "level " << l.level << " deal " << i;
      ASSERT_EQ(GradeOf(givens), dealt.grade);
      const TPuzzleGrade rated = RateOf(givens);
      ASSERT_EQ(rated, (TPuzzleGrade{dealt.grade, dealt.rating}));
      ASSERT_LT(rated.rating, RatingOfTechnique(tqDynamicForcing))
          << "level " << l.level << " deal " << i;
      ASSERT_TRUE(SuitsLevel(l.level, dealt.grade)) << "level " << l.level << " deal " << i;
    }
  }
  SetTimeOfDay(-1);
}

}  // namespace
