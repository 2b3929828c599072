// Up to five bookmarks of the board while solving with the assistant, the
// list they are chosen from, and the status line that reports a new one (and
// a puzzle or file that was refused).
#pragma once

class QString;

void AddBookmark();
// Bookmark n (LockedBoard for 0) back on the board; the list is cut to n.
void RestoreBookmark(int n);
void ChooseBookmark(int n);
// Shows exactly the list labels of the bookmarks that exist.
void UpdateBookmarkLabels();

void InsertBookmarkCommand();  // "Wstaw zakładkę"
void OpenBookmarkList();       // "Pokaż zakładki"
void TZegarTimer();            // clears the status line

// Shows text in the status line for 2 s.
void ShowStatus(const QString& text);
