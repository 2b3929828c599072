// The board model shared by every part of the game: the cell record, the board
// image, positions, the three global boards, the bookmark list and the counters.
//
// Index convention, used everywhere in the game:
//   * positions are 1-based; X is the column counted from the left, Y the row
//     counted from the top; digits are 1..9 and Value 0 is an empty cell;
//   * a board is column-major: Board(X, Y) lives in Cells[X - 1][Y - 1], and
//     every loop over the board runs X outer and Y inner;
//   * the memory image IS the board file format (648 bytes, no header):
//
//        byte offset of cell (X, Y) = 72 * (X - 1) + 8 * (Y - 1)
//
//        cell record: 0..3 Value (int32 little-endian)   4 Given   5 Filled
//                     6..7 alignment (never read; copied with the cell)
//
//     so (1, 1) is bytes 0..7, (1, 2) bytes 8..15, (2, 1) bytes 72..79 and
//     (9, 9) bytes 640..647.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

struct TCell {
  int32_t Value;     // 0 = no digit, 1..9 = the digit
  uint8_t Given;     // belongs to the puzzle (a given or a locked digit)
  uint8_t Filled;    // the cell shows a digit
  uint8_t Align[2];  // travel with the cell through every copy, swap and file
};

struct TBoard {
  TCell Cells[9][9];  // [X - 1][Y - 1]: column-major, see above

  TCell& operator()(int x, int y) { return Cells[x - 1][y - 1]; }
  const TCell& operator()(int x, int y) const { return Cells[x - 1][y - 1]; }
};

static_assert(std::is_trivially_copyable_v<TBoard> && std::is_standard_layout_v<TBoard>);
static_assert(sizeof(TCell) == 8);
static_assert(offsetof(TCell, Value) == 0 && offsetof(TCell, Given) == 4 &&
              offsetof(TCell, Filled) == 5 && offsetof(TCell, Align) == 6);
static_assert(sizeof(TBoard) == 648);
static_assert(offsetof(TBoard, Cells[1][0]) == 72 && offsetof(TBoard, Cells[0][1]) == 8 &&
              offsetof(TBoard, Cells[8][8]) == 640);

struct TCellPos {
  int32_t X;
  int32_t Y;
  friend bool operator==(const TCellPos&, const TCellPos&) = default;
};
static_assert(sizeof(TCellPos) == 8);

// A short string of at most 15 single-byte characters; longer text is cut.
struct TShortName {
  uint8_t Length = 0;
  char Chars[15] = {};

  void Assign(std::string_view text);
  std::string Text() const { return std::string(Chars, Length); }
};

struct TBookmark {
  TBoard Board;
  int32_t CursorX;
  int32_t CursorY;
  TShortName Name;
};

using _KolejneRuchy = std::vector<TBookmark>;  // owns its bookmarks; element 0 is number 1

// Cells of the chosen mask that become givens, indexed like a board.
struct TGivenMask {
  uint8_t Cells[9][9];
  uint8_t& operator()(int x, int y) { return Cells[x - 1][y - 1]; }
  uint8_t operator()(int x, int y) const { return Cells[x - 1][y - 1]; }
};

extern TBoard Board;        // the board on screen
extern TBoard StartBoard;   // the board as the current game or board began
extern TBoard LockedBoard;  // the board as it stood after the last lock
extern TGivenMask GivenMask;
extern uint8_t Excluded[10];  // indexed by digit 1..9; [0] is never used
extern TCellPos ConflictPos;
extern TCellPos Cursor;  // (0, 0) until the first board is started
extern int32_t FilledCount;
extern _KolejneRuchy Bookmarks;
extern int32_t BookmarkCount;

// Empties all 81 cells of Board; alignment bytes and FilledCount are left alone.
void ClearBoard();

// Empties the bookmark list.
void ClearBookmarks();

// Puts every global of this header back to its program-start value (all zero).
void ResetBoardModel();

// The digit range every drawing and every Excluded index relies on.
constexpr bool IsDigit(int32_t v) {
  return v >= 1 && v <= 9;
}

// The limit drawing and the rules rely on, which every board the game takes
// in keeps: a cell that shows a digit holds 1..9.
constexpr bool ShowsADigitItCanDraw(const TCell& c) {
  return !(c.Given || c.Filled) || IsDigit(c.Value);
}
