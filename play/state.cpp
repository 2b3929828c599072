// Storage of the play state and the closing of the two popups.
#include "play/state.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "play/board_undo.h"
#include "play/bests.h"
#include "play/bookmarks.h"
#include "play/clock.h"
#include "play/hint.h"
#include "play/history.h"
#include "play/lit.h"
#include "play/notes.h"
#include "play/status.h"
#include "play/view.h"

// These starting values are repeated by hand in ResetPlayState, so a changed default or a new
// variable has to be entered in both places. With pmNone and InputEnabled false, InputAllowed
// refuses input until a mode or the flag is set.
TPlayMode PlayMode = pmNone;
TLevel Level = lvEasy;
TMenuMode MenuMode = mmGame;
bool InputEnabled = false;
bool SolutionShown = false;
bool BoardShown = false;
bool Paused = false;
bool RestartEnabled = false;
bool LockEnabled = false;
bool SolveEnabled = false;
bool ShowBookmarksEnabled = false;
bool SaveEnabled = false;
bool BookmarkEnabled = false;
QString StartDir;
bool PaletteOpen = false;
TCellPos PaletteCell{0, 0};
bool BookmarkListOpen = false;

// Six bools in a row: two swapped arguments still compile. A caller restates even the flags it
// means to keep.
void SetMenuFlags(bool restart, bool lock, bool solve, bool showBookmarks, bool save,
                  bool bookmark) {
  RestartEnabled = restart;
  LockEnabled = lock;
  SolveEnabled = solve;
  ShowBookmarksEnabled = showBookmarks;
  SaveEnabled = save;
  BookmarkEnabled = bookmark;
}

void HidePopups() {
  // The flag is cleared before the view is told, so PanelClosed already finds the popup closed,
  // and a second call does nothing.
  if (std::exchange(PaletteOpen, false)) View->PanelClosed(pnPalette);
  if (std::exchange(BookmarkListOpen, false)) View->PanelClosed(pnBookmarks);
}

void ResetPlayState() {
  PlayMode = pmNone;
  Level = lvEasy;
  MenuMode = mmGame;
  InputEnabled = false;
  SolutionShown = false;
  BoardShown = false;
  Paused = false;
  LitDigit = 0;
  std::fill(std::begin(Bests), std::end(Bests), 0);
  SetMenuFlags(false, false, false, false, false, false);
  StartDir.clear();
  // Cleared without PanelClosed, unlike in HidePopups: the view is not told here.
  PaletteOpen = false;
  PaletteCell = {0, 0};
  BookmarkListOpen = false;
  Notes.fill(0);
  NoteMode = false;
  History.clear();
  HistoryAt = 0;
  ForgetReplacedBoard();
  BookmarkNotes.clear();
  ResumeOffered = false;
  ResetHint();
  SolvedWords.clear();
  ClashWords.clear();
  StartPlayClock();
}
