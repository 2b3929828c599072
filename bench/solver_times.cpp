// The solver against qqwing on the same puzzles, in the same run, each
// puzzle timed on its own so the table can give medians and the 99th
// percentile: counting solutions up to two (ours, qqwing's limited count),
// qqwing's solving, the puzzle's grade (RateOf, a lock's check), and the hint
// as H asks for it (the count, then the next step) at every state of the
// board on the way to the solution, forcing steps included.
//
// Sets: the famous hardest puzzles and 17-clue puzzles of the published lists
// (bench/hard_puzzles.txt), and qqwing's own puzzles at its four difficulties
// (tests/oracle/qqwing_*.txt). Prints one table in Markdown.
//   solver_times [PUZZLES_PER_SET]   (default 2000; the hard set is whole)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <qqwing.hpp>
#include <string>
#include <vector>

#include "solver.h"
#include "techniques.h"

namespace {

using Clock = std::chrono::steady_clock;

std::vector<TPuzzle> Read(const std::string& path, size_t most) {
  std::ifstream in(path);
  std::vector<TPuzzle> puzzles;
  for (std::string line; std::getline(in, line) && puzzles.size() < most;) {
    if (line.size() < 81 || line[0] == '#') continue;
    TPuzzle p{};
    for (int n = 0; n < 81; ++n) {
      const char c = line[n];
      p[CellIndex(n % 9 + 1, n / 9 + 1)] = c >= '1' && c <= '9' ? uint8_t(c - '0') : 0;
    }
    puzzles.push_back(p);
  }
  return puzzles;
}

// Microseconds of one run of work.
template <typename Work>
double Micros(const Work& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double Quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}

std::vector<int> Cells(const TPuzzle& p) {
  std::vector<int> cells(81);
  for (int n = 0; n < 81; ++n) cells[n] = p[CellIndex(n % 9 + 1, n / 9 + 1)];
  return cells;
}

volatile int sink;

void Row(const char* name, const std::vector<TPuzzle>& puzzles) {
  // Counting as a player meets it: each puzzle once a pass over the set, so
  // no puzzle finds the caches warm from itself; its fastest of three passes
  // is kept, which a scheduler's hiccup does not inflate.
  const size_t n = puzzles.size();
  std::vector<double> ours(n, 1e300), theirs(n, 1e300), solve(n, 1e300), hint, grade;
  for (int pass = 0; pass < 3; ++pass)
    for (size_t i = 0; i < n; ++i) {
      std::vector<int> cells = Cells(puzzles[i]);
      ours[i] = std::min(ours[i], Micros([&] { sink = CountSolutions(puzzles[i], 2); }));
      theirs[i] = std::min(theirs[i], Micros([&] {
                             qqwing::SudokuBoard board;
                             board.setPuzzle(cells.data());
                             sink = board.countSolutionsLimited();
                           }));
      solve[i] = std::min(solve[i], Micros([&] {
                            qqwing::SudokuBoard board;
                            board.setPuzzle(cells.data());
                            sink = board.solve();
                          }));
    }
  // The grade and the hints once each, as a lock and H ask for them.
  for (const TPuzzle& p : puzzles) {
    grade.push_back(Micros([&] { sink = RateOf(p).rating; }));
    // Hint after hint to the end, or to where no technique applies, whose
    // hint (a count alone) is timed too.
    TPuzzle board = p;
    for (;;) {
      std::vector<TStep> steps;
      hint.push_back(Micros([&] {
        const int count = CountSolutions(board, 2);
        sink = count;
        steps = NextHint(board, count == 1);  // every puzzle here has one solution, as a deal
      }));
      if (steps.empty()) break;
      board[steps.back().cell] = uint8_t(steps.back().digit);
    }
  }
  const double ourMedian = Quantile(ours, 0.5), theirMedian = Quantile(theirs, 0.5);
  std::printf(
      "| %s | %zu | %.1f | %.1f | %.1f× | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f |\n", name,
      puzzles.size(), ourMedian, theirMedian, theirMedian / ourMedian, Quantile(ours, 0.99),
      Quantile(solve, 0.5), Quantile(hint, 0.5), Quantile(hint, 0.99), Quantile(hint, 1.0),
      Quantile(grade, 0.5) / 1000, Quantile(grade, 0.99) / 1000);
}

}  // namespace

int main(int argc, char** argv) {
  const size_t most = argc > 1 ? size_t(std::atol(argv[1])) : 2000;
  std::printf(
      "| set | puzzles | count, ours (µs, median) | count, qqwing (µs, median) | qqwing / ours | "
      "count, ours (µs, p99) | qqwing solve (µs, median) | hint (µs, median) | hint (µs, p99) | "
      "hint (µs, max) | grade (ms, median) | grade (ms, p99) |\n"
      "|---|---|---|---|---|---|---|---|---|---|---|---|\n");
  Row("hardest and 17-clue", Read(LOMIZA_BENCH_DIR "/hard_puzzles.txt", 1000));
  for (const char* difficulty : {"simple", "easy", "intermediate", "expert"})
    Row((std::string("qqwing ") + difficulty).c_str(),
        Read(std::string(LOMIZA_ORACLE_DIR "/qqwing_") + difficulty + ".txt", most));
}
