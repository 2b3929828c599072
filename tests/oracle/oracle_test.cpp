// The solver against an independent one: qqwing, GNOME Sudoku's engine, on
// 10,000 of its own puzzles at each of its four difficulties (made by
// make_corpus.cpp). Solution counts agree on each puzzle, on the puzzle with
// givens taken away and on the puzzle with a wrong digit added; on every
// puzzle, hint after hint to the end (past a board where no technique
// applies, with the solution's digit as the game gives it), each placement
// is the digit of qqwing's solution and no elimination removes one, the
// uniqueness techniques' among them.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <fstream>
#include <qqwing.hpp>
#include <string>
#include <vector>

#include "solver.h"
#include "techniques.h"

namespace {

struct TOracle {
  int counted = 0;  // qqwing's count, up to 2
  TPuzzle solution{};
};

// Text order (row by row) and board order (column-major) side by side.
int BoardIndex(int n) {
  return CellIndex(n % 9 + 1, n / 9 + 1);
}

TOracle AskQqwing(const TPuzzle& puzzle, bool solve) {
  int cells[81];
  for (int n = 0; n < 81; ++n) cells[n] = puzzle[BoardIndex(n)];
  qqwing::SudokuBoard board;
  TOracle answer;
  if (!board.setPuzzle(cells)) return answer;                   // givens that clash
  answer.counted = std::min(board.countSolutionsLimited(), 2);  // it may say 3 for "several"
  if (solve && answer.counted == 1 && board.solve()) {
    const int* solution = board.getSolution();
    for (int n = 0; n < 81; ++n) answer.solution[BoardIndex(n)] = uint8_t(solution[n]);
  }
  return answer;
}

std::vector<TPuzzle> Corpus(const std::string& difficulty) {
  std::ifstream in(std::string(LOMIZA_ORACLE_DIR "/qqwing_") + difficulty + ".txt");
  std::vector<TPuzzle> puzzles;
  for (std::string line; std::getline(in, line);) {
    if (line.size() < 81) continue;
    TPuzzle p{};
    for (int n = 0; n < 81; ++n) p[BoardIndex(n)] = line[n] == '.' ? 0 : uint8_t(line[n] - '0');
    puzzles.push_back(p);
  }
  return puzzles;
}

class Oracle : public ::testing::TestWithParam<const char*> {};

TEST_P(Oracle, SolutionCountsAgree) {
  const std::vector<TPuzzle> puzzles = Corpus(GetParam());
  ASSERT_GE(puzzles.size(), 10000u);
  int several = 0, none = 0, i = 0;
  for (const TPuzzle& puzzle : puzzles) {
    const TOracle oracle = AskQqwing(puzzle, true);
    ASSERT_EQ(CountSolutions(puzzle, 2), oracle.counted) << "puzzle " << i;
    // Every third given away, from a place that moves with the puzzle.
    TPuzzle fewer = puzzle;
    for (int c = i % 3, k = 0; c < 81; ++c)
      if (fewer[c] && k++ % 3 == 0) fewer[c] = 0;
    const int fewerCount = CountSolutions(fewer, 2);
    ASSERT_EQ(fewerCount, AskQqwing(fewer, false).counted)
        << "puzzle " << i << " with fewer givens";
    several += fewerCount == 2;
    // A digit in an open cell that clashes with no given but is not the solution's.
    TPuzzle wrong = puzzle;
    for (int c = (i * 7) % 81, tries = 0; tries < 81; c = (c + 1) % 81, ++tries) {
      if (wrong[c]) continue;
      TCandidates k = TCandidates::Of(puzzle);
      const unsigned others = k.open[c] & ~(1u << oracle.solution[c]);
      if (!others) continue;
      wrong[c] = uint8_t(std::countr_zero(others));
      break;
    }
    const int wrongCount = CountSolutions(wrong, 2);
    ASSERT_EQ(wrongCount, AskQqwing(wrong, false).counted)
        << "puzzle " << i << " with a wrong digit";
    none += wrongCount == 0;
    ++i;
  }
  // The damaged puzzles are damaged: most have several solutions or none.
  EXPECT_GT(several, i / 2);
  EXPECT_GT(none, i / 2);
}

// Where no technique applies the game names the solution's digit; the walk
// does the same and goes on, so the boards past a stuck one are checked too.
TEST_P(Oracle, HintsFollowTheSolution) {
  const std::vector<TPuzzle> puzzles = Corpus(GetParam());
  int i = 0, placed = 0;
  for (const TPuzzle& puzzle : puzzles) {
    const TOracle oracle = AskQqwing(puzzle, true);
    ASSERT_EQ(oracle.counted, 1);
    TPuzzle board = puzzle;
    for (int open = int(std::count(board.begin(), board.end(), 0)); open > 0; --open) {
      const std::vector<TStep> steps = NextHint(board, true);
      if (steps.empty()) {
        const auto guess = std::find(board.begin(), board.end(), 0) - board.begin();
        board[guess] = oracle.solution[guess];
        continue;
      }
      for (const TStep& step : steps)
        for (const TElimination& e : step.eliminations)
          ASSERT_NE(oracle.solution[e.cell], e.digit)
              << "puzzle " << i << ": technique " << step.technique
              << " removes a solution's digit";
      const TStep& last = steps.back();
      ASSERT_EQ(board[last.cell], 0) << "puzzle " << i;
      ASSERT_EQ(oracle.solution[last.cell], last.digit)
          << "puzzle " << i << ": technique " << last.technique << " places a wrong digit";
      board[last.cell] = uint8_t(last.digit);
      ++placed;
    }
    ASSERT_EQ(board, oracle.solution) << "puzzle " << i << ": no step on the way";
    ++i;
  }
  EXPECT_GT(placed, 0);
}

// Every third given away, as above: a puzzle still of one solution is
// solved hint after hint to the end; one of several gets hints that remove
// only digits no solution has and place only what every solution has.
TEST_P(Oracle, HintsOnDamagedPuzzlesHoldForEverySolution) {
  const std::vector<TPuzzle> puzzles = Corpus(GetParam());
  int unique = 0, several = 0;
  for (int i = 0; i < 300; ++i) {
    TPuzzle board = puzzles[i];
    for (int c = i % 3, k = 0; c < 81; ++c)
      if (board[c] && k++ % 3 == 0) board[c] = 0;
    const TOracle oracle = AskQqwing(board, true);
    ASSERT_GE(oracle.counted, 1);
    const auto inNoSolution = [&board](int cell, int digit) {
      TPuzzle with = board;
      with[cell] = uint8_t(digit);
      return CountSolutions(with, 1) == 0;
    };
    unique += oracle.counted == 1;
    several += oracle.counted == 2;
    for (int hints = oracle.counted == 1 ? 81 : 3; hints > 0; --hints) {
      const std::vector<TStep> steps = NextHint(board);
      if (steps.empty()) break;
      for (const TStep& step : steps) {
        for (const TElimination& e : step.eliminations) {
          ASSERT_TRUE(inNoSolution(e.cell, e.digit))
              << "damaged puzzle " << i << ": technique " << step.technique;
        }
      }
      const TStep& last = steps.back();
      for (int d = 1; d <= 9; ++d) {
        if (d != last.digit) {
          ASSERT_TRUE(inNoSolution(last.cell, d)) << "damaged puzzle " << i;
        }
      }
      board[last.cell] = uint8_t(last.digit);
    }
    if (oracle.counted == 1) {
      ASSERT_EQ(board, oracle.solution) << "damaged puzzle " << i;
    }
  }
  EXPECT_GT(several, 0);
  EXPECT_GT(unique + several, 0);
}

INSTANTIATE_TEST_SUITE_P(Qqwing, Oracle,
                         ::testing::Values("simple", "easy", "intermediate", "expert"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
