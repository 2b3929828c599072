// Up to five bookmarks of the board while solving with the assistant, the
// list they are chosen from, and the status line that reports a new one (and
// a puzzle or file that was refused).
#pragma once

#include <vector>

#include "play/notes.h"
#include "play/status.h"

// The notes of each bookmark, as Bookmarks holds its board.
extern std::vector<TNotes> BookmarkNotes;

void AddBookmark();
// Bookmark n (LockedBoard for 0) back on the board; the list is cut to n.
void RestoreBookmark(int n);
void ChooseBookmark(int n);

void InsertBookmarkCommand();  // "Wstaw zakładkę"
void OpenBookmarkList();       // "Pokaż zakładki": entries for BookmarkCount bookmarks
