// maskdesign: designs the three mask tables and writes resources/masks/
// MEasy.txt, MMedium.txt and MHard.txt.
//
//   maskdesign [--seed N] [--effort X] [--threads N] [--out DIR] [--dry-run]
//
//   --seed N     seed of every search run (default 1); the same seed and
//                effort give the same tables on any thread count
//   --effort X   scales every run's budget (default 1; 0.1 for a quick look)
//   --threads N  worker threads (default: all cores)
//   --out DIR    where to write the tables (default: the source tree's
//                resources/masks)
//   --dry-run    search and report, write nothing
//
// The committed tables were made with
//
//   maskdesign --seed 1 --effort 1
//
// (about an hour and a half of CPU time; under an hour on two cores). The run
// prints each level's exact share; `maskcheck --full` computes them again the
// plain way, solving every deal grid.
//
// How: for every number of givens a table needs, seeded runs of the search in
// mask_search.h collect the best distinct half-turn symmetric masks they meet,
// scored by the exact share of one-solution deals (share_evaluator.h); a
// second phase starts one more run per count from the best masks of the
// counts next to it. The tables then take, for each number of givens, the
// best masks of the pool, keeping what the game fixes: mask 1 verbatim,
// the counts of givens, the unused last mask (the next best mask of its
// count), MHard 12 = 13 (the mask that gains most from counting twice), and
// the single broken pair of MMedium 157 and MHard 8 (the best one-cell change
// of a good symmetric mask, judged by what it adds over the mask it displaces).
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "mask_search.h"
#include "mask_table.h"
#include "share_evaluator.h"

namespace {

struct TOptions {
  uint64_t seed = 1;
  double effort = 1;
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  std::string out = LOMIZA_MASK_DIR;
  bool dryRun = false;
};

[[noreturn]] void Usage() {
  std::fprintf(stderr,
               "usage: maskdesign [--seed N] [--effort X] [--threads N] [--out DIR] "
               "[--dry-run]\n");
  std::exit(2);
}

TOptions ParseOptions(int argc, char** argv) {
  TOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) Usage();
      return argv[++i];
    };
    if (arg == "--seed")
      o.seed = std::strtoull(value().c_str(), nullptr, 10);
    else if (arg == "--effort")
      o.effort = std::atof(value().c_str());
    else if (arg == "--threads")
      o.threads = std::max(1, std::atoi(value().c_str()));
    else if (arg == "--out")
      o.out = value();
    else if (arg == "--dry-run")
      o.dryRun = true;
    else
      Usage();
  }
  if (o.effort <= 0) Usage();
  return o;
}

// The runs for each number of givens, each run's budget in millions of grids
// examined, and the weight of near misses (see TSearchPlan). Easy masks solve
// most grids while hard ones settle most grids with one test, so a million
// grids costs very different time; the numbers put the effort where the tables
// need many masks (28 givens: 107 of them) and where more effort kept paying.
// The longest runs come first, so the threads end together.
struct TCategoryPlan {
  int givens;
  int runs;
  double millions;
  double nearWeight;
};
constexpr TCategoryPlan kPlans[] = {
    {28, 4, 100, 0},    {36, 2, 25, 0},  {26, 3, 100, 0.02}, {25, 2, 150, 0.02},
    {24, 2, 150, 0.02}, {30, 2, 50, 0},  {29, 2, 50, 0},     {32, 2, 25, 0},
    {31, 2, 25, 0},     {27, 2, 100, 0}, {37, 1, 15, 0},     {35, 1, 15, 0},
};

uint64_t Mix(uint64_t x) {  // SplitMix64's finaliser: seeds that share no bits
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

struct TTask {
  TSearchPlan plan;
  std::vector<TMask> starts;  // if any, the run starts from the best of them
  TMaskPool pool{200};
};

// Runs the tasks on a few threads. Each run gets its own copy of the
// evaluator, so what it finds does not depend on which thread ran it or what
// ran before.
void RunTasks(std::vector<TTask>& tasks, const TShareEvaluator& prototype, unsigned threads) {
  std::atomic<size_t> next{0};
  std::mutex print;
  const auto work = [&] {
    for (size_t t; (t = next++) < tasks.size();) {
      TTask& task = tasks[t];
      TShareEvaluator evaluator = prototype;
      std::pair<int, std::string> best{-1, ""};
      for (const TMask& start : task.starts) {
        const int unique = evaluator.Count(start).unique;
        task.pool.Add(start, unique);
        best = std::max(best, std::make_pair(unique, start.to_string()));
      }
      if (best.first >= 0) task.plan.start = TMask(best.second);
      RunSearch(evaluator, task.plan, task.pool);
      const std::lock_guard lock(print);
      std::printf("run %2zu/%zu: %d givens%s, best %.3f%%\n", t + 1, tasks.size(), task.plan.givens,
                  task.starts.empty() ? "" : " (seeded)",
                  100.0 * task.pool.Best().front().second / 7776);
      std::fflush(stdout);
    }
  };
  std::vector<std::thread> pool;
  for (unsigned i = 0; i < threads; ++i) pool.emplace_back(work);
  for (std::thread& t : pool) t.join();
}

void MergeInto(std::map<int, TMaskPool>& pools, const std::vector<TTask>& tasks) {
  for (const TTask& task : tasks)
    pools.try_emplace(task.plan.givens, 200).first->second.Merge(task.pool);
}

// Two phases. First every count of givens gets its runs from random masks.
// Then each count gets one more run, from the best mask one step away from the
// best masks of the counts next to it (see CountNeighbours): an odd count
// often does best as an even mask with the centre added, and the other way
// round.
std::map<int, TMaskPool> SearchAll(const TShareEvaluator& prototype, const TOptions& options) {
  const auto budget = [&](const TCategoryPlan& c, double part) {
    return static_cast<int64_t>(c.millions * 1e6 * options.effort * part);
  };
  std::vector<TTask> first;
  for (const TCategoryPlan& c : kPlans)
    for (int run = 0; run < c.runs; ++run) {
      TTask& task = first.emplace_back();
      task.plan.givens = c.givens;
      task.plan.seed = Mix(options.seed * 1000003 + static_cast<uint64_t>(c.givens) * 101 +
                           static_cast<uint64_t>(run));
      task.plan.budget = budget(c, 1);
      task.plan.nearWeight = c.nearWeight;
    }
  std::printf("phase 1: %zu runs from random masks\n", first.size());
  RunTasks(first, prototype, options.threads);
  std::map<int, TMaskPool> pools;
  MergeInto(pools, first);

  std::vector<TTask> second;
  for (const TCategoryPlan& c : kPlans) {
    TTask& task = second.emplace_back();
    task.plan.givens = c.givens;
    task.plan.seed = Mix(options.seed * 1000003 + static_cast<uint64_t>(c.givens) * 101 + 99);
    task.plan.budget = budget(c, 0.5);
    task.plan.nearWeight = c.nearWeight;
    for (const int from : {c.givens - 1, c.givens + 1}) {
      if (!pools.contains(from)) continue;
      const auto best = pools.at(from).Best();
      for (size_t k = 0; k < std::min<size_t>(3, best.size()); ++k)
        for (const TMask& m : CountNeighbours(best[k].first, c.givens)) task.starts.push_back(m);
    }
  }
  std::printf("phase 2: %zu runs from neighbouring counts\n", second.size());
  RunTasks(second, prototype, options.threads);
  MergeInto(pools, second);
  return pools;
}

struct TRanked {
  TMask mask;
  double share;
};

// The best symmetric masks per number of givens, mask 1 of the table left out.
std::map<int, std::vector<TRanked>> Candidates(const std::map<int, TMaskPool>& pools,
                                               const TMask& first) {
  std::map<int, std::vector<TRanked>> byGivens;
  for (const auto& [givens, pool] : pools)
    for (const auto& [mask, unique] : pool.Best())
      if (mask != first) byGivens[givens].push_back({mask, unique / 7776.0});
  return byGivens;
}

// Turns mask 1's pattern lines into a mask.
TMask FirstMask(const TTableRules& rules) {
  TMask mask;
  for (int a = 0; a < 9; ++a)
    for (int i = 0; i < 9; ++i) mask[9 * a + i] = rules.first[a][i] == '*';
  return mask;
}

struct TTable {
  std::vector<TMask> masks;
  std::vector<double> shares;
};

// The best one-cell change of a good symmetric mask whose count of givens the
// table still has room for, judged by what it adds over the symmetric mask it
// pushes out. Every candidate is counted over all 15,552 grids.
TRanked BestBrokenPair(TShareEvaluator& evaluator, const std::map<int, std::vector<TRanked>>& cands,
                       const std::map<int, int>& need) {
  TRanked best{{}, -1};
  double bestGain = -2;
  for (const auto& [givens, list] : cands)
    for (size_t k = 0; k < std::min<size_t>(4, list.size()); ++k)
      for (int c = 0; c < 81; ++c) {
        if (c == 40) continue;  // the centre is its own partner
        TMask changed = list[k].mask;
        changed.flip(c);
        const int n = static_cast<int>(changed.count());
        if (!need.contains(n) || need.at(n) < 1 || !cands.contains(n)) continue;
        const std::vector<TRanked>& rivals = cands.at(n);
        const double displaced = rivals[static_cast<size_t>(need.at(n)) - 1].share;
        const double share = evaluator.Count(changed).Share();
        if (share - displaced > bestGain) {
          bestGain = share - displaced;
          best = {changed, share};
        }
      }
  return best;
}

TTable Assemble(const TTableRules& rules, const std::map<int, TMaskPool>& pools,
                TShareEvaluator& evaluator) {
  const TMask first = FirstMask(rules);
  std::map<int, std::vector<TRanked>> cands = Candidates(pools, first);
  std::map<int, int> need = rules.byGivens;
  --need[static_cast<int>(first.count())];
  --need[rules.lastGivens];  // the last mask is taken after the rest

  std::vector<TRanked> placed(static_cast<size_t>(rules.masks), TRanked{{}, -1});
  placed[0] = {first, evaluator.Count(first).Share()};
  if (rules.asymmetric) {
    const TRanked broken = BestBrokenPair(evaluator, cands, need);
    placed[static_cast<size_t>(rules.asymmetric) - 1] = broken;
    --need[static_cast<int>(broken.mask.count())];
  }
  std::map<int, size_t> used;  // per count of givens: masks taken from the front
  if (rules.twin) {
    // The count whose best mask gains most over the mask it pushes out.
    int twinGivens = 0;
    double gain = -1;
    for (const auto& [givens, n] : need)
      if (n >= 2 && cands[givens][0].share - cands[givens][n - 1].share > gain) {
        gain = cands[givens][0].share - cands[givens][n - 1].share;
        twinGivens = givens;
      }
    placed[static_cast<size_t>(rules.twin) - 1] = cands[twinGivens][0];
    placed[static_cast<size_t>(rules.twin)] = cands[twinGivens][0];
    need[twinGivens] -= 2;
    used[twinGivens] = 1;
  }
  // The rest: most givens first, best first; then the last mask.
  size_t slot = 0;
  for (auto it = need.rbegin(); it != need.rend(); ++it)
    for (int n = 0; n < it->second; ++n) {
      while (placed[slot].share >= 0) ++slot;
      placed[slot] = cands[it->first].at(used[it->first]++);
    }
  placed.back() = cands[rules.lastGivens].at(used[rules.lastGivens]);

  TTable table;
  for (const TRanked& r : placed) {
    table.masks.push_back(r.mask);
    table.shares.push_back(r.share);
  }
  return table;
}

}  // namespace

int main(int argc, char** argv) {
  const TOptions options = ParseOptions(argc, argv);
  std::printf("maskdesign --seed %llu --effort %g (%u threads)\n",
              static_cast<unsigned long long>(options.seed), options.effort, options.threads);
  TShareEvaluator evaluator(4);
  const std::map<int, TMaskPool> pools = SearchAll(evaluator, options);

  std::array<std::string, 3> texts;
  std::array<TTable, 3> tables;
  for (int t = 0; t < 3; ++t) {
    const TTableRules& rules = TableRules()[t];
    tables[t] = Assemble(rules, pools, evaluator);
    texts[t] = FormatTable(tables[t].masks);
    double sum = 0;  // over the pickable masks: all but the last
    for (size_t k = 0; k + 1 < tables[t].shares.size(); ++k) sum += tables[t].shares[k];
    const double level = sum / static_cast<double>(tables[t].shares.size() - 1);
    std::printf("level %d (%s): %.3f%% of deals have one solution\n", rules.level, rules.name,
                100 * level);
    std::map<int, std::pair<int, double>> byGivens;
    for (size_t k = 0; k + 1 < tables[t].masks.size(); ++k) {
      auto& [n, sum] = byGivens[static_cast<int>(tables[t].masks[k].count())];
      ++n;
      sum += tables[t].shares[k];
    }
    for (const auto& [givens, ns] : byGivens)
      std::printf("  %2d givens: %3d pickable masks, mean %.3f%%\n", givens, ns.first,
                  100 * ns.second / ns.first);
  }
  const std::vector<std::string> errors = CheckTables(texts);
  for (const std::string& e : errors) std::printf("broken rule: %s\n", e.c_str());
  if (!errors.empty()) return 1;
  if (options.dryRun) return 0;
  for (int t = 0; t < 3; ++t) {
    const std::string path = options.out + "/" + TableRules()[t].name + ".txt";
    std::ofstream out(path, std::ios::binary);
    out << texts[t];
    if (!out) {
      std::fprintf(stderr, "maskdesign: cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("wrote %s\n", path.c_str());
  }
  return 0;
}
