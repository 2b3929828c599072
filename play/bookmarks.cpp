// Bookmarks live in memory for the run only. Restoring one drops every
// bookmark taken after it.
#include "play/bookmarks.h"

#include <algorithm>
#include <string>

#include "board.h"
#include "play/starts.h"
#include "play/state.h"
#include "render/menu.h"
#include "render/painter.h"
#include "ui/UGlowny.h"
#include "ui/speech.h"

// The count is raised first, so the name carries the new bookmark's own number: with two kept, the
// third is named "Zrzut [3]".
void AddBookmark() {
  ++BookmarkCount;
  TBookmark mark{Board, Cursor.X, Cursor.Y, {}};
  mark.Name.Assign("Zrzut [" + std::to_string(BookmarkCount) + "]");
  // Entries past the old count are cut before the push, so bookmark n always lands at index n - 1.
  Bookmarks.resize(BookmarkCount - 1);
  Bookmarks.push_back(mark);
}

void RestoreBookmark(int n) {
  if (n > BookmarkCount) return;  // no such bookmark: its list label is hidden
  // The frame has to go while Cursor still names the old cell, since PlaceCursorRandomly picks
  // another one below.
  FrameCell(Cursor, FrameErase);
  if (n >= 1)
    Board = Bookmarks[n - 1].Board;
  else
    Board = LockedBoard;
  AdoptBoard();
  PlaceCursorRandomly();
  // Bookmark n itself stays: with five kept, n = 2 restores index 1 and leaves two. Zero or a
  // negative n leaves none.
  if (n < BookmarkCount) BookmarkCount = std::max(n, 0);
  Bookmarks.resize(BookmarkCount);
}

void ChooseBookmark(int n) {
  RestoreBookmark(n);
  // Going back to the fifth of five frees no place, so the command stays as it was.
  if (BookmarkCount < 5) BookmarkEnabled = true;
  LayoutMenu(MenuMode);
  FGlowny->PZakladki->hide();
  if (FGlowny->PHelp->isVisible()) FGlowny->PHelp->hide();
}

void UpdateBookmarkLabels() {
  TLabel* labels[] = {FGlowny->LZakladka1, FGlowny->LZakladka2, FGlowny->LZakladka3,
                      FGlowny->LZakladka4, FGlowny->LZakladka5};
  for (TLabel* l : labels) l->hide();
  for (int k = 1; k <= 5; ++k)
    if (k <= BookmarkCount) labels[k - 1]->show();
  FGlowny->LResetuj->show();
}

void InsertBookmarkCommand() {
  HidePopups();
  AddBookmark();
  ShowStatus(QString("Zakładka nr %1 wstawiono").arg(BookmarkCount));
  ShowBookmarksEnabled = true;
  // The fifth bookmark turns the command off, before the menu is laid out again.
  if (BookmarkCount >= 5) BookmarkEnabled = false;
  LayoutMenu(MenuMode);
}

void OpenBookmarkList() {
  if (FGlowny->PHelp->isVisible()) FGlowny->PHelp->hide();
  UpdateBookmarkLabels();
  FGlowny->PZakladki->show();
  FGlowny->PZakladki->raise();
}

void ShowStatus(const QString& text) {
  FGlowny->LStatus->setText(text);
  Speak(text);
  // A running countdown is not restarted: the text goes when the first one ends.
  if (!FGlowny->TZegar->isActive()) FGlowny->TZegar->start();
}

void TZegarTimer() {
  FGlowny->LStatus->setText(QString());
  // Stopping here makes the countdown run once and lets the next ShowStatus start a new one.
  FGlowny->TZegar->stop();
}
