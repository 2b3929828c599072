// Writes the seed corpus that the board file targets start from: board files
// as the game saves them, and as a careless editor or a broken disk leaves
// them; given a second directory, kept games of every kind for the kept
// game's target. The boards come from the base grids and the first mask of
// each level, so the corpus is the same on every run.
// Usage: make_seeds <directory> [<kept games directory>]
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "board.h"
#include "generator.h"
#include "kept_game.h"
#include "masks.h"

namespace {

std::string dir;

void Write(const char* name, const void* bytes, size_t size) {
  std::ofstream out(dir + "/" + name, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
  if (!out) std::fprintf(stderr, "cannot write %s\n", name);
}

void Write(const char* name, const TBoard& b) {
  Write(name, &b, sizeof b);
}

// Level's first mask on base grid g: givens Filled, open cells still holding
// the solution's digit, as StartBoard of a dealt game keeps them.
TBoard Dealt(int level, int g) {
  LoadBaseGrid(g);
  ReadMask(*MaskTableForLevel(level), 1);
  MarkGivens();
  return Board;
}

// The same board as the game saves it mid-play: open cells empty, and the
// first open cell of every column typed in with its solution digit.
TBoard Saved(TBoard b) {
  for (auto& column : b.Cells) {
    bool typed = false;
    for (TCell& c : column) {
      if (c.Given) continue;
      if (!typed) {
        c.Filled = typed = true;
        continue;
      }
      c.Value = 0;
    }
  }
  return b;
}

// A game of level on base grid level just dealt, then played: steps typed
// digits of the solution in column order, a note before every third.
TKeptGame Played(int level, int steps) {
  TKeptGame g;
  g.StartBoard = Dealt(level, level);
  g.Board = g.LockedBoard = Saved(g.StartBoard);
  for (auto& column : g.Board.Cells)
    for (TCell& c : column)
      if (!c.Given) c = TCell{};
  g.Level = level;
  g.PlayMode = 1;
  g.MenuMode = 1;
  g.InputEnabled = g.BoardShown = g.MenuFlags[0] = true;
  g.Cursor = {1, 1};
  g.History.push_back({g.Board, g.Notes, g.Cursor});
  for (int x = 1, taken = 0; x <= 9 && taken < steps; ++x)
    for (int y = 1; y <= 9 && taken < steps; ++y) {
      if (g.Board(x, y).Filled) continue;
      g.Cursor = {x, y};
      if (taken % 3 == 0) {
        g.Notes[NoteIndex(x, y)] = uint16_t(1 << g.StartBoard(x, y).Value | 1 << (y % 9 + 1));
        g.History.push_back({g.Board, g.Notes, g.Cursor});
      }
      g.Board(x, y) = TCell{g.StartBoard(x, y).Value, 0, 1, {0, 0}};
      g.Notes[NoteIndex(x, y)] = 0;
      g.History.push_back({g.Board, g.Notes, g.Cursor});
      ++taken;
    }
  g.HistoryAt = int32_t(g.History.size()) - 1;
  return g;
}

void WriteKept(const std::string& folder, const char* name, const TKeptGame& g) {
  const std::string bytes = WriteKeptGame(g);
  std::ofstream out(folder + "/" + name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) std::fprintf(stderr, "cannot write %s\n", name);
}

void WriteKeptSeeds(const std::string& folder) {
  WriteKept(folder, "fresh.kept", TKeptGame{});
  WriteKept(folder, "dealt.kept", Played(1, 0));
  WriteKept(folder, "midgame.kept", Played(2, 30));

  // Undone steps ahead of the board shown, and the solution on show.
  TKeptGame undone = Played(3, 20);
  undone.HistoryAt = 9;
  undone.Board = undone.History[9].Board;
  undone.Notes = undone.History[9].Notes;
  undone.SolutionShown = true;
  WriteKept(folder, "undone.kept", undone);

  // The assistant with all five bookmarks, a lock, note mode on, and the junk
  // a loaded board file may bring into open cells and alignment bytes.
  TKeptGame assist = Played(1, 12);
  assist.NoteMode = true;
  assist.PlayMode = 3;
  assist.MenuMode = 21;
  assist.Board(2, 2).Align[0] = 0xEE;
  if (!assist.Board(4, 4).Filled) assist.Board(4, 4).Value = -1;
  assist.LockedBoard = assist.Board;
  for (int k = 1; k <= 5; ++k) {
    const TSnapshot& s = assist.History[size_t(2 * k)];
    TBookmark mark{s.Board, s.Cursor.X, s.Cursor.Y, {}};
    mark.Name.Assign("Zrzut [" + std::to_string(k) + "]");
    assist.Bookmarks.push_back(mark);
    assist.BookmarkNotes.push_back(s.Notes);
  }
  assist.BookmarkCount = 5;
  std::fill(std::begin(assist.MenuFlags), std::end(assist.MenuFlags), true);
  WriteKept(folder, "assistant.kept", assist);

  // Paused with a digit lit, notes filled, a digit from the hint and the
  // bests of two levels.
  TKeptGame paused = Played(2, 15);
  paused.Paused = paused.HintPlaced = true;
  paused.LitDigit = 5;
  paused.Bests[0] = 254'000;
  paused.Bests[1] = 731'500;
  paused.PlayedMs = 402'250;
  WriteKept(folder, "paused.kept", paused);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: %s <directory> [<kept games directory>]\n", argv[0]);
    return 2;
  }
  dir = argv[1];

  Write("empty.lmz", TBoard{});
  for (int level = 1; level <= 3; ++level) {
    const std::string n = std::to_string(level);
    Write(("dealt-" + n + ".lmz").c_str(), Dealt(level, level));
    Write(("saved-" + n + ".lmz").c_str(), Saved(Dealt(level, level)));
  }

  TBoard solved = Dealt(1, 2);
  for (auto& column : solved.Cells)
    for (TCell& c : column) c.Filled = 1;
  Write("solved.lmz", solved);
  TBoard locked = solved;
  for (auto& column : locked.Cells)
    for (TCell& c : column) c.Given = 1;
  Write("all-givens.lmz", locked);

  // One open cell left with a single candidate: a solve step ends the game.
  TBoard last = solved;
  last(5, 5) = TCell{0, 0, 0, {0, 0}};
  Write("one-to-go.lmz", last);

  // Junk that loading accepts: odd flag bytes, values in empty cells, alignment.
  TBoard junk = Saved(Dealt(2, 3));
  junk(1, 1).Align[0] = 0xEE;
  junk(9, 9).Align[1] = 0x77;
  for (int y = 1; y <= 9; ++y)
    if (!junk(2, y).Filled) junk(2, y).Value = y % 2 ? -1 : 1000;
  for (int x = 1; x <= 9; ++x)
    if (junk(x, 4).Given) junk(x, 4).Given = 0xFF;
  Write("junk.lmz", junk);

  // A shown clash: two peers with the same digit.
  TBoard clash{};
  clash(1, 1) = TCell{4, 0, 1, {0, 0}};
  clash(1, 9) = TCell{4, 1, 1, {0, 0}};
  Write("clash.lmz", clash);

  // Refused by loading: a filled cell without a digit, a given beyond 9.
  TBoard noDigit = Saved(Dealt(1, 1));
  noDigit(3, 3) = TCell{0, 0, 1, {0, 0}};
  Write("filled-without-digit.lmz", noDigit);
  TBoard tooBig = Dealt(3, 1);
  tooBig(7, 2) = TCell{10, 1, 1, {0, 0}};
  Write("given-ten.lmz", tooBig);

  // The length rule: one byte short, and a board with a tail that is ignored
  // on loading and read as FilledCount and CanPlace probes by the rule target.
  const TBoard saved = Saved(Dealt(1, 3));
  Write("short.lmz", &saved, sizeof saved - 1);
  unsigned char longer[sizeof saved + 12] = {};
  std::memcpy(longer, &saved, sizeof saved);
  const unsigned char tail[] = {40, 0, 17, 5, 0, 0, 0, 80, 0xFF, 0xFF, 0xFF, 0x7F};
  static_assert(sizeof tail == sizeof longer - sizeof saved);
  std::memcpy(longer + sizeof saved, tail, sizeof tail);
  Write("long.lmz", longer, sizeof longer);

  if (argc == 3) WriteKeptSeeds(argv[2]);
  return 0;
}
