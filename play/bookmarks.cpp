// Bookmarks live in memory for the run only. Restoring one drops every
// bookmark taken after it.
#include "play/bookmarks.h"

#include <QString>
#include <algorithm>
#include <string>
#include <utility>

#include "board.h"
#include "play/history.h"
#include "play/pause.h"
#include "play/starts.h"
#include "play/state.h"
#include "play/view.h"

std::vector<TNotes> BookmarkNotes;

void AddBookmark() {
  ++BookmarkCount;
  TBookmark mark{Board, Cursor.X, Cursor.Y, {}};
  mark.Name.Assign("Zrzut [" + std::to_string(BookmarkCount) + "]");
  Bookmarks.resize(BookmarkCount - 1);
  Bookmarks.push_back(mark);
  BookmarkNotes.resize(BookmarkCount - 1);
  BookmarkNotes.push_back(Notes);
}

void RestoreBookmark(int n) {
  if (n > BookmarkCount) return;  // no such bookmark: its list entry is hidden
  View->Frame(Cursor, fkErase);
  if (n >= 1)
    Board = Bookmarks[n - 1].Board;
  else
    Board = LockedBoard;
  const bool noted = n >= 1 && size_t(n) <= BookmarkNotes.size();
  const TNotes notes = noted ? BookmarkNotes[n - 1] : TNotes{};
  AdoptBoard();
  Notes = notes;
  ShowAllNotes();
  PlaceCursorRandomly();
  if (n < BookmarkCount) BookmarkCount = std::max(n, 0);
  Bookmarks.resize(BookmarkCount);
  BookmarkNotes.resize(BookmarkCount);
  StartHistory();
  View->BoardStarted(bsBookmark);
}

void ChooseBookmark(int n) {
  // The bookmark's board is drawn over the board: a paused one comes back first.
  EndPause();
  RestoreBookmark(n);
  if (BookmarkCount < 5) BookmarkEnabled = true;
  View->Menu(MenuMode, false);
  HidePopups();
}

void InsertBookmarkCommand() {
  HidePopups();
  AddBookmark();
  ShowStatus(QString("Zakładka nr %1 wstawiono").arg(BookmarkCount));
  ShowBookmarksEnabled = true;
  if (BookmarkCount >= 5) BookmarkEnabled = false;
  View->Menu(MenuMode, false);
}

void OpenBookmarkList() {
  if (std::exchange(PaletteOpen, false)) View->PanelClosed(pnPalette);
  BookmarkListOpen = true;
  View->PanelOpened(pnBookmarks);
}
