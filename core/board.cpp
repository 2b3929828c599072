// Storage of the board globals and the few operations on the model itself.
#include "board.h"

#include <algorithm>
#include <cstring>

// The one shared copy of the board model lives here, zeroed at program start, with the routines
// that empty parts of it or all of it.
TBoard Board{};
TBoard StartBoard{};
TBoard LockedBoard{};
TGivenMask GivenMask{};
uint8_t Excluded[10]{};
TCellPos ConflictPos{};
TCellPos Cursor{};
int32_t FilledCount = 0;
_KolejneRuchy Bookmarks;
int32_t BookmarkCount = 0;

// Caps the length at the 15 bytes of Chars, so a 20-character text keeps its first 15. The tail is
// zeroed, which leaves equal names equal byte for byte.
void TShortName::Assign(std::string_view text) {
  Length = static_cast<uint8_t>(std::min<size_t>(text.size(), sizeof Chars));
  std::memset(Chars, 0, sizeof Chars);
  std::memcpy(Chars, text.data(), Length);
}

void ClearBoard() {
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      TCell& c = Board(x, y);
      c.Value = 0;
      c.Given = 0;
      c.Filled = 0;
    }
}

void ClearBookmarks() {
  BookmarkCount = 0;
  Bookmarks.clear();
}

void ResetBoardModel() {
  Board = StartBoard = LockedBoard = TBoard{};
  GivenMask = TGivenMask{};
  std::fill(std::begin(Excluded), std::end(Excluded), uint8_t{0});
  ConflictPos = Cursor = TCellPos{};
  FilledCount = 0;
  ClearBookmarks();
}
