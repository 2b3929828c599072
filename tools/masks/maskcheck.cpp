// maskcheck: verifies the three mask tables against every rule they keep
// and prints each level's share of one-solution deals, averaged over the
// level's pickable masks with every deal grid equally likely; with --dealt,
// also the share of the deals the game really makes (dealt_share.h). Exits 1 on any broken rule
// (or, with
// --require-targets, on a level under its target share), 2 on a usage error.
//
//   maskcheck [--dir DIR] [--sample N | --full] [--threads N] [--per-mask]
//             [--require-targets] [--dealt day | --dealt N]
//
//   --dir DIR          folder with MEasy.txt, MMedium.txt, MHard.txt
//                      (default: the source tree's resources/masks)
//   --sample N         share over N deal grids drawn with a fixed seed
//                      (default 1000; fast, within a point or two)
//   --full             share over all 15,552 deal grids (exact; half a minute)
//   --rules-only       check the rules, skip the shares
//   --threads N        worker threads for the shares (default: all cores)
//   --per-mask         also print every mask's share
//   --require-targets  fail when a level is under 65%, 8% or 0.3%
//   --dealt day        also replay every millisecond of the day through the
//                      game's GenerateSolution and ChooseMask (86,400,000
//                      deals, some minutes) and print the share of those deals
//   --dealt N          the same over N milliseconds spread evenly over the day
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "deal_grids.h"
#include "dealt_share.h"
#include "mask_share.h"
#include "mask_table.h"

namespace {

constexpr double kTargets[3] = {0.65, 0.08, 0.003};
constexpr uint64_t kSampleSeed = 20240601;

struct TOptions {
  std::string dir = LOMIZA_MASK_DIR;
  int sample = 1000;  // 0 = full
  bool shares = true;
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  bool perMask = false;
  bool requireTargets = false;
  int64_t dealt = 0;  // milliseconds of the day to replay, 0 for none
};

constexpr int64_t kDay = 86'400'000;

[[noreturn]] void Usage() {
  std::fprintf(stderr,
               "usage: maskcheck [--dir DIR] [--sample N | --full | --rules-only] "
               "[--threads N] [--per-mask] [--require-targets] [--dealt day|N]\n");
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
    if (arg == "--dir")
      o.dir = value();
    else if (arg == "--sample")
      o.sample = std::max(1, std::atoi(value().c_str()));
    else if (arg == "--full")
      o.sample = 0;
    else if (arg == "--rules-only")
      o.shares = false;
    else if (arg == "--threads")
      o.threads = std::max(1, std::atoi(value().c_str()));
    else if (arg == "--per-mask")
      o.perMask = true;
    else if (arg == "--require-targets")
      o.requireTargets = true;
    else if (arg == "--dealt") {
      const std::string n = value();
      o.dealt = n == "day" ? kDay : std::clamp<int64_t>(std::atoll(n.c_str()), 1, kDay);
    } else
      Usage();
  }
  return o;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "maskcheck: cannot read %s\n", path.c_str());
    std::exit(1);
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Shares of all masks, computed by a few threads taking masks in turn.
std::vector<double> Shares(const std::vector<TMask>& masks, const std::vector<TPuzzle>& grids,
                           const std::vector<int>& sample, unsigned threads) {
  std::vector<double> shares(masks.size());
  std::atomic<size_t> next{0};
  const auto work = [&] {
    for (size_t k; (k = next++) < masks.size();)
      shares[k] =
          sample.empty() ? FullShare(masks[k], grids) : SampledShare(masks[k], grids, sample);
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
  for (std::thread& t : pool) t.join();
  return shares;
}

}  // namespace

int main(int argc, char** argv) {
  const TOptions options = ParseOptions(argc, argv);
  std::array<std::string, 3> texts;
  for (int t = 0; t < 3; ++t)
    texts[t] = ReadFile(options.dir + "/" + TableRules()[t].name + ".txt");

  const std::vector<std::string> errors = CheckTables(texts);
  for (const std::string& e : errors) std::printf("broken rule: %s\n", e.c_str());
  if (errors.empty()) std::printf("all table rules hold\n");
  if (!errors.empty() || !options.shares) return errors.empty() ? 0 : 1;

  const std::vector<TPuzzle> grids = DealGrids();
  const std::vector<int> sample =
      options.sample > 0 ? GridSample(options.sample, kSampleSeed) : std::vector<int>{};
  std::printf("share of one-solution deals over %s\n",
              sample.empty() ? "all 15552 deal grids (exact)"
                             : (std::to_string(sample.size()) + " sampled deal grids").c_str());
  bool underTarget = false;
  for (int t = 0; t < 3; ++t) {
    std::vector<std::string> ignored;
    const std::vector<TMask> table = ParseTable(texts[t], TableRules()[t].name, ignored);
    const std::vector<double> shares = Shares(table, grids, sample, options.threads);
    if (options.perMask)
      for (size_t k = 0; k < table.size(); ++k)
        std::printf("  %s %3zu  %2zu givens  %7.3f%%\n", TableRules()[t].name, k + 1,
                    table[k].count(), 100 * shares[k]);
    double sum = 0;
    for (size_t k = 0; k + 1 < table.size(); ++k) sum += shares[k];
    const double level = sum / static_cast<double>(table.size() - 1);
    underTarget |= level < kTargets[t];
    std::printf("level %d (%s): %.3f%% over %zu pickable masks (target %.1f%%)\n", t + 1,
                TableRules()[t].name, 100 * level, table.size() - 1, 100 * kTargets[t]);
  }
  bool lastDrawn = false;
  if (options.dealt > 0) {
    const int64_t step = kDay / options.dealt;
    const TDealtCounts counts = CountDeals(0, step * options.dealt, step);
    std::printf("share of one-solution deals the game makes, over %s (%lld deals)\n",
                step == 1 ? "every millisecond of the day"
                          : ("every " + std::to_string(step) + "th millisecond of the day").c_str(),
                static_cast<long long>(counts.deals));
    for (int level = 1; level <= 3; ++level) {
      const TDealtShare s = DealtShare(counts, level, grids, options.threads);
      lastDrawn |= s.lastMaskDeals != 0;
      std::printf(
          "level %d (%s): %.3f%% of the deals; %d distinct masks drawn, %d of them only ever on "
          "one "
          "base grid; the last mask drawn %lld times\n",
          level, TableRules()[level - 1].name, 100 * s.share, s.masksDrawn, s.masksOnOneBase,
          static_cast<long long>(s.lastMaskDeals));
    }
  }
  return (options.requireTargets && underTarget) || lastDrawn ? 1 : 0;
}
