// Storage of the play state and the closing of the two popups.
#include "play/state.h"

#include "ui/UGlowny.h"

TPlayMode PlayMode = pmNone;
TLevel Level = lvEasy;
TMenuMode MenuMode = mmGame;
bool InputEnabled = false;
bool SolutionShown = false;
bool BoardShown = false;
bool RestartEnabled = false;
bool LockEnabled = false;
bool SolveEnabled = false;
bool ShowBookmarksEnabled = false;
bool SaveEnabled = false;
bool BookmarkEnabled = false;
QString StartDir;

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
  if (FGlowny->PHelp->isVisible()) FGlowny->PHelp->hide();
  if (FGlowny->PZakladki->isVisible()) FGlowny->PZakladki->hide();
}

void ResetPlayState() {
  PlayMode = pmNone;
  Level = lvEasy;
  MenuMode = mmGame;
  InputEnabled = false;
  SolutionShown = false;
  BoardShown = false;
  SetMenuFlags(false, false, false, false, false, false);
  StartDir.clear();
}
