// What must hold of the state of play whenever the game awaits input,
// whatever input came before: the board facts, and the play mode against the
// six menu flags. No window needed: the play fuzz target checks these after
// every step, and the window's targets add the screen's facts on top.
#pragma once

#include <string>

#include "board.h"
#include "play/state.h"

namespace invariants {

inline bool InBoardOrUnset(TCellPos p) {
  return p == TCellPos{0, 0} || (IsDigit(p.X) && IsDigit(p.Y));
}

inline std::string At(const char* fact, int x, int y) {
  return std::string(fact) + " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Board, FilledCount, cursor, last clash and the bookmark list.
inline std::string BrokenBoardFact() {
  int filled = 0;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      const TCell& c = Board(x, y);
      if (c.Value < 0 || c.Value > 9) return At("Value outside 0..9", x, y);
      if (c.Given && !c.Filled) return At("Given cell not Filled", x, y);
      if (c.Filled && !IsDigit(c.Value)) return At("Filled cell without a digit", x, y);
      if (!c.Filled && c.Value != 0) return At("empty cell holds a Value", x, y);
      filled += c.Filled != 0;
    }
  if (FilledCount != filled)
    return "FilledCount " + std::to_string(FilledCount) + " but " + std::to_string(filled) +
           " cells Filled";
  if (!InBoardOrUnset(Cursor)) return At("cursor outside the board", Cursor.X, Cursor.Y);
  if (!InBoardOrUnset(ConflictPos))
    return At("clash outside the board", ConflictPos.X, ConflictPos.Y);
  if (BookmarkCount < 0 || BookmarkCount > 5 || size_t(BookmarkCount) != Bookmarks.size())
    return "BookmarkCount " + std::to_string(BookmarkCount) + " with " +
           std::to_string(Bookmarks.size()) + " bookmarks";
  return {};
}

// The play mode against the flags, as every menu command leaves them. The one
// way to a bookmark flag in pmNone: the bookmark list stays open while the
// last digit is typed, an entry chosen afterwards enables "Wstaw zakładkę",
// and a bookmark added then enables "Pokaż zakładki".
inline std::string BrokenFlagFact() {
  const bool none = PlayMode == pmNone, game = PlayMode == pmGame, entry = PlayMode == pmEntry,
             assist = PlayMode == pmAssist;
  if (!(none || game || entry || assist)) return "PlayMode " + std::to_string(PlayMode);
  if (MenuMode != mmGame && MenuMode != mmGameFile && MenuMode != mmAssist &&
      MenuMode != mmAssistFile)
    return "MenuMode " + std::to_string(MenuMode);
  if (none && InputAllowed()) return "input allowed in pmNone";
  if ((game || assist) && !InputEnabled) return "input disabled while playing";
  if (RestartEnabled != game) return "RestartEnabled differs from pmGame";
  if (LockEnabled != (entry || assist)) return "LockEnabled differs from pmEntry or pmAssist";
  if (SolveEnabled != assist) return "SolveEnabled differs from pmAssist";
  if (assist && !ShowBookmarksEnabled) return "ShowBookmarksEnabled off in pmAssist";
  if (ShowBookmarksEnabled && !(assist || none)) return "ShowBookmarksEnabled outside pmAssist";
  if (BookmarkEnabled && BookmarkCount >= 5) return "BookmarkEnabled with five bookmarks";
  if (BookmarkEnabled && !(assist || none)) return "BookmarkEnabled outside pmAssist";
  if (assist && BookmarkEnabled != (BookmarkCount < 5))
    return "BookmarkEnabled in pmAssist differs from a free bookmark";
  if (!none && !SaveEnabled) return "SaveEnabled off while a board is on";
  if (!SaveEnabled && (ShowBookmarksEnabled || BookmarkEnabled || BookmarkCount != 0))
    return "bookmarks before any board start";
  return {};
}

}  // namespace invariants
