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
#include "platform/state_store.h"

namespace {

// A game of steps changes after the deal: digits typed and erased, a note
// toggled now and then, three bookmarks, the newest state shown.
TKeptGame Game(int steps) {
  TKeptGame g;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      const int32_t digit = (3 * (y - 1) + (y - 1) / 3 + (x - 1)) % 9 + 1;
      const bool given = (x * 7 + y * 5) % 3 == 0;
      g.StartBoard(x, y) = TCell{digit, uint8_t(given), uint8_t(given), {0, 0}};
      if (given) g.Board(x, y) = g.StartBoard(x, y);
    }
  g.LockedBoard = g.Board;
  g.PlayMode = g.Level = g.MenuMode = 1;
  g.InputEnabled = g.BoardShown = g.MenuFlags[0] = true;
  TSnapshot s{g.Board, {}, {1, 1}};
  g.History.push_back(s);
  for (int step = 0; step < steps; ++step) {
    const int x = step % 9 + 1, y = step * 5 % 9 + 1;
    if (step % 4 == 3) {
      s.Notes[NoteIndex(x, y)] ^= uint16_t(1 << (step % 9 + 1));
    } else if (!s.Board(x, y).Given) {
      s.Board(x, y) =
          s.Board(x, y).Filled ? TCell{} : TCell{g.StartBoard(x, y).Value, 0, 1, {0, 0}};
    }
    s.Cursor = {x, y};
    g.History.push_back(s);
    if (step % 50 == 10 && g.Bookmarks.size() < 3) {
      g.Bookmarks.push_back({s.Board, x, y, {}});
      g.BookmarkNotes.push_back(s.Notes);
    }
  }
  g.BookmarkCount = int32_t(g.Bookmarks.size());
  g.HistoryAt = int32_t(g.History.size()) - 1;
  g.Board = s.Board;
  g.Notes = s.Notes;
  g.Cursor = s.Cursor;
  return g;
}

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
