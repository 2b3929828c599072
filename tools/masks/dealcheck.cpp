// dealcheck: what the game's deals are like, level by level. It replays N
// milliseconds spread over the day through the game's own DealPuzzle and
// prints the draws a deal needs (mean, 99th percentile, worst), the time of a
// deal before its sweep (median, 99th percentile, worst) and the share of
// each grade. With --pairs, it also grades every deal grid under every
// pickable mask (15,552 grids up to the digit shift): how many puzzles each
// level can deal, and the masks that almost never yield one.
//
//   dealcheck [--deals N] [--pairs] [--threads N]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "board.h"
#include "deal.h"
#include "deal_grids.h"
#include "masks.h"
#include "random.h"

namespace {

const char* const kGradeNames[] = {"singles", "pairs",   "fish and wings",
                                   "chains",  "forcing", "several"};
constexpr int kGrades = 6;

double Quantile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}

void Deals(int level, int deals) {
  std::vector<double> draws, ms;
  long grades[kGrades] = {}, nets = 0;
  const int64_t step = 86'400'000 / deals;
  for (int i = 0; i < deals; ++i) {
    SetTimeOfDay(i * step);
    const auto start = std::chrono::steady_clock::now();
    const TDealt dealt = DealPuzzle(level);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
    draws.push_back(dealt.draws);
    ++grades[dealt.grade];
    nets += dealt.rating >= RatingOfTechnique(tqDynamicForcing);
  }
  SetTimeOfDay(-1);
  double mean = 0;
  for (double d : draws) mean += d / double(deals);
  std::printf("| %d | %d | %.1f | %.0f | %.0f | %.2f | %.2f | %.2f |", level, deals, mean,
              Quantile(draws, 0.99), Quantile(draws, 1.0), Quantile(ms, 0.5), Quantile(ms, 0.99),
              Quantile(ms, 1.0));
  for (long g : grades) std::printf(" %.1f %% |", 100.0 * double(g) / deals);
  std::printf(" %.1f %% |\n", 100.0 * double(nets) / deals);
}

// Grades every grid under every pickable mask of the level.
void Pairs(int level, const std::vector<TPuzzle>& grids, int threads) {
  const int masks = PickableMasks(level);
  std::vector<std::vector<int>> fits(masks, std::vector<int>(kGrades, 0));
  std::atomic<int> next{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t)
    workers.emplace_back([&] {
      for (int m; (m = next++) < masks;) {
        TGivenMask mask{};
        for (int a = 1; a <= 9; ++a) {
          const std::string& line = MaskTableForLevel(level)->at(10 * (m + 1) - 9 + (a - 1));
          for (int i = 1; i <= 9; ++i) mask(a, i) = i <= int(line.size()) && line[i - 1] == '*';
        }
        for (const TPuzzle& grid : grids) {
          TPuzzle givens{};
          for (int c = 0; c < 81; ++c)
            if (mask.Cells[c / 9][c % 9]) givens[c] = grid[c];
          const TGrade grade = CountSolutions(givens, 2) == 1 ? GradeOf(givens) : grSeveral;
          ++fits[m][grade];
        }
      }
    });
  for (std::thread& w : workers) w.join();
  long suit = 0;
  std::string rare;
  for (int m = 0; m < masks; ++m) {
    long fit = 0;
    for (int g = 0; g < kGrades; ++g)
      if (SuitsLevel(level, TGrade(g))) fit += fits[m][g];
    suit += fit;
    if (fit * 1000 < long(grids.size())) rare += " " + std::to_string(m + 1);
  }
  std::printf(
      "level %d: %ld of %ld grid and mask pairs suit (%.2f %%), %ld puzzles with the "
      "digit shift; masks that suit under 0.1 %% of grids:%s\n",
      level, suit, long(masks) * long(grids.size()),
      100.0 * double(suit) / (double(masks) * double(grids.size())), suit * 9,
      rare.empty() ? " none" : rare.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  int deals = 10000, threads = int(std::thread::hardware_concurrency());
  bool pairs = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--deals" && i + 1 < argc)
      deals = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--threads" && i + 1 < argc)
      threads = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--pairs")
      pairs = true;
    else {
      std::fprintf(stderr, "usage: dealcheck [--deals N] [--pairs] [--threads N]\n");
      return 2;
    }
  }
  std::printf(
      "| level | deals | draws, mean | draws, p99 | draws, worst | ms, median | ms, p99 | "
      "ms, worst |");
  for (const char* g : kGradeNames) std::printf(" %s |", g);
  std::printf(" nets |\n|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
  for (int level = 1; level <= 3; ++level) Deals(level, deals);
  if (!pairs) return 0;
  const std::vector<TPuzzle> grids = DealGrids();
  for (int level = 1; level <= 3; ++level) Pairs(level, grids, threads);
}
