// What keeping the game costs the game's thread on every change, against the
// length of the undo history: the file image of the game in progress and its
// handing to the store's worker (KeepState). A change appends one state to
// the history, which the game's writer encodes alone (TKeptWriter); a fresh
// WriteKeptGame encodes every state and is timed beside it. The disk and
// fsync are the worker's and run beside the loop, into a folder of its own
// under /tmp, as they would beside the game.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <string>

#include "kept_game.h"
#include "kept_games.h"
#include "platform/state_store.h"

namespace {

void BM_WriteKeptGame(benchmark::State& state) {
  const TKeptGame game = Game(int(state.range(0)));
  size_t size = 0;
  for (auto _ : state) {
    const std::string bytes = WriteKeptGame(game);
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["bytes"] = double(size);
}
BENCHMARK(BM_WriteKeptGame)->Arg(0)->Arg(60)->Arg(200)->Arg(1000)->Arg(kMaxHistory - 1);

// Each round starts from a writer that has written the game a state shorter
// (a copy of it, whose copied bytes the round pays for too), so the write
// encodes the newest state as the change of a key would.
void BM_KeepChange(benchmark::State& state) {
  static const std::string folder = [] {
    char name[] = "/tmp/lomiza-kept-bench-XXXXXX";
    return std::string(mkdtemp(name) ? name : "/tmp");
  }();
  setenv("XDG_STATE_HOME", folder.c_str(), 1);
  ResetStateStore();
  const TKeptGame game = Game(int(state.range(0)));
  TKeptGame before = game;
  before.History.pop_back();
  before.HistoryAt = int32_t(before.History.size()) - 1;
  TKeptWriter base;
  base.Write(before, 1);
  for (auto _ : state) {
    TKeptWriter writer = base;
    KeepState(writer.Write(game, 1));
  }
  WaitStateKept();
}
BENCHMARK(BM_KeepChange)->Arg(0)->Arg(60)->Arg(200)->Arg(1000)->Arg(kMaxHistory - 1);

}  // namespace
