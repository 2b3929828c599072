// The game in progress as it is kept on disk between runs: the record of
// everything a resumed game needs, and its file format.
//
// The file is written whole on every change and read once at start-up, by a
// reader that must refuse anything a crash, a full disk or a stranger left
// behind without trusting a single byte of it. Layout, all integers
// little-endian whatever the machine:
//
//   header   0..7  magic "LomizaK\n"      8..11 version (3; files of
//                                          version 1, written before note
//                                          mode and the clock, and of version
//                                          2, before the pause, the lit digit
//                                          and the bests, are read too)
//            12..15 payload length       16..19 length of the history's states
//   payload  see kept_game.cpp; every count in it is bounded below; the
//            history's states come last
//   trailer  CRC-32C (Castagnoli) of the history's states, then of the
//            header and the payload before them
//
// A board travels as its 648-byte image, cell by cell, so the alignment bytes
// and whatever an open cell held come back exactly as a board file keeps
// them. The history is written as the cells and notes each state changes
// against the one before, so a long game stays a small file. Every byte has
// one meaning and every value one spelling: what the reader accepts, the
// writer gives back byte for byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board.h"

// Bit d (1..9) of a cell's entry: the player noted d. Indexed like the board's
// cells, 9 * (X - 1) + (Y - 1); bits 0 and 10..15 are never set.
using TNotes = std::array<uint16_t, 81>;
constexpr uint16_t kNoteBits = 0x3FE;

constexpr int NoteIndex(int x, int y) {
  return 9 * (x - 1) + (y - 1);
}

// One state of the undo history.
struct TSnapshot {
  TBoard Board;
  TNotes Notes;
  TCellPos Cursor;
};

// Everything a resumed game brings back. Values are those of play/state.h.
struct TKeptGame {
  TBoard Board{}, StartBoard{}, LockedBoard{};
  TNotes Notes{};
  int32_t Level = 1;     // 1..3
  int32_t PlayMode = 0;  // 0..3
  int32_t MenuMode = 1;  // 1, 2, 11 or 21
  bool InputEnabled = false, BoardShown = false, SolutionShown = false, NoteMode = false;
  bool MenuFlags[6] = {};  // restart, lock, solve, showBookmarks, save, bookmark
  TCellPos Cursor{};       // (0, 0) before the first board, else 1..9 each
  // Bookmarks and BookmarkNotes hold BookmarkCount entries each, at most five.
  std::vector<TBookmark> Bookmarks;
  std::vector<TNotes> BookmarkNotes;
  int32_t BookmarkCount = 0;
  // History[HistoryAt] is the state shown; an empty history has HistoryAt 0.
  std::vector<TSnapshot> History;
  int32_t HistoryAt = 0;
  // The board's time in play so far, in milliseconds, and the hints taken.
  int64_t PlayedMs = 0;   // 0..kMaxPlayedMs
  int32_t HintsUsed = 0;  // 0..kMaxHints
  // The board stands hidden behind the start picture, its clock held.
  bool Paused = false;
  // The digit whose cells and notes are lit, 0 for none.
  int32_t LitDigit = 0;  // 0..9
  // A hint put a digit in: the game counts apart from the bests.
  bool HintPlaced = false;
  // The best time of a dealt game at each level, Bests[level - 1], in
  // milliseconds; 0 while the level has none. They outlive the game.
  int64_t Bests[3] = {};  // 0..kMaxPlayedMs each
};

constexpr int kMaxBookmarks = 5;
constexpr int kMaxHistory = 10000;
constexpr int64_t kMaxPlayedMs = int64_t(1) << 42;  // over a century
constexpr int32_t kMaxHints = 1 << 20;

// The longest file the writer can make; a longer one is refused unread.
size_t MaxKeptGameSize();

// The file image of a game. A game that breaks the limits above is written
// all the same, and the reader refuses it.
std::string WriteKeptGame(const TKeptGame& game);

// Writes a game's file as WriteKeptGame does, byte for byte, but encodes each
// state of the history only once: a write encodes just the states appended
// since the write before, so a long game costs no more per change than a
// short one. The caller's historyStart names the history's beginning: change
// it whenever states already written change or go (a board start clears the
// history, a step after an undo drops the states ahead of it), keep it while
// states are only appended and HistoryAt moves. A shorter history than the
// last write's starts afresh by itself.
class TKeptWriter {
 public:
  std::string Write(const TKeptGame& game, uint64_t historyStart);

 private:
  uint64_t start = 0;
  size_t encoded = 0;        // states of the history in states
  std::string states;        // their bytes as the file holds them
  uint32_t statesCrc = ~0u;  // the CRC register after them
};

enum TKeptVerdict {
  kvRead,         // taken whole
  kvNotKept,      // not this file: another magic, or version 0
  kvNewer,        // a version this build does not know
  kvTruncated,    // ends before its header or payload says
  kvBadLength,    // a length or count that does not add up, or bytes left over
  kvBadChecksum,  // the bytes are not those written
  kvBadValue,     // a value outside its range, or a spelling the writer never makes
};

struct TKeptRead {
  TKeptVerdict Verdict = kvNotKept;
  TKeptGame Game;  // the game when read, a default game otherwise
};

// Reads a file image; never reads outside bytes, never allocates more than
// the file's own limits allow.
TKeptRead ReadKeptGame(std::string_view bytes);

// CRC-32C (Castagnoli, as iSCSI and ext4 use it), for the trailer.
uint32_t Crc32c(std::string_view bytes);

bool operator==(const TKeptGame& a, const TKeptGame& b);
