// A game in progress as the kept-game benchmarks and the start-up runs of
// scripts/bench.sh keep it.
#pragma once

#include "kept_game.h"

// A game of steps changes after the deal: digits typed and erased, a note
// toggled now and then, three bookmarks, the newest state shown.
inline TKeptGame Game(int steps) {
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
