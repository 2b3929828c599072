// The deal draws again until its puzzle has one solution of the level's
// grade: a draw that fails is thrown away and the next one, drawn on from
// where the source stands, is dealt.
#include "deal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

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

// What a deal leaves behind: the board, the mask, its result and the draws
// the source gives after it.
struct TDealtState {
  TBoard board;
  TGivenMask mask;
  TDealt dealt;
  std::vector<int> next;
};

TDealtState DealAt(int level, int64_t ms, const TBoard& before) {
  Board = before;
  SetTimeOfDay(ms);
  TDealtState state{};
  state.dealt = DealPuzzle(level);
  state.board = Board;
  state.mask = GivenMask;
  for (int i = 0; i < 8; ++i) state.next.push_back(Random(1000));
  SetTimeOfDay(-1);
  return state;
}

void ExpectSame(const TDealtState& a, const TDealtState& b, int level, int64_t ms) {
  EXPECT_EQ(std::memcmp(&a.board, &b.board, sizeof a.board), 0) << level << " " << ms;
  EXPECT_EQ(std::memcmp(&a.mask, &b.mask, sizeof a.mask), 0) << level << " " << ms;
  EXPECT_EQ(a.dealt.draws, b.dealt.draws) << level << " " << ms;
  EXPECT_EQ(a.dealt.grade, b.dealt.grade) << level << " " << ms;
  EXPECT_EQ(a.next, b.next) << level << " " << ms;
}

TEST(Deal, ARememberedDealIsTheDealItself) {
  // Alignment bytes travel with the cells through the deal's swaps, so a
  // board that carries some is dealt afresh, never from a clean one's memory.
  TBoard marked{};
  for (int x = 1; x <= 9; ++x) marked(x, x).Align[0] = uint8_t(x);
  const struct {
    int level;
    int64_t ms;
  } cases[] = {{1, 0}, {1, 338'000}, {2, 5'070'000}, {3, 86'022'000}, {3, 41'236'000}};
  for (const auto& c : cases) {
    const TDealtState clean = DealAt(c.level, c.ms, TBoard{});
    const TDealtState carried = DealAt(c.level, c.ms, marked);
    RememberDeals(true);
    ExpectSame(DealAt(c.level, c.ms, TBoard{}), clean, c.level, c.ms);  // made
    ExpectSame(DealAt(c.level, c.ms, TBoard{}), clean, c.level, c.ms);  // from memory
    ExpectSame(DealAt(c.level, c.ms, marked), carried, c.level, c.ms);
    // Another level at the same millisecond is a deal of its own.
    const int other = c.level % 3 + 1;
    RememberDeals(false);
    const TDealtState fresh = DealAt(other, c.ms, TBoard{});
    RememberDeals(true);
    DealAt(c.level, c.ms, TBoard{});
    ExpectSame(DealAt(other, c.ms, TBoard{}), fresh, other, c.ms);
    RememberDeals(false);
  }
  // Scripted draws decide a deal whatever the clock reads.
  RememberDeals(true);
  DealAt(1, 0, TBoard{});
  ScriptRandom(DrawsFor(2));
  SetTimeOfDay(0);
  DealPuzzle(1);
  SetTimeOfDay(-1);
  EXPECT_EQ(ScriptedDrawsLeft(), 0);
  RememberDeals(false);
  ScriptRandom({});
}

}  // namespace
