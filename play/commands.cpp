// Menu commands. The timed pictures wait inside the command, so the window
// keeps painting while input waits its turn.
#include "play/commands.h"

#include "board.h"
#include "platform/cues.h"
#include "platform/waits.h"
#include "play/starts.h"
#include "play/state.h"
#include "render/menu.h"
#include "render/painter.h"
#include "rules.h"
#include "ui/UGlowny.h"

void StartLevelGame() {
  HidePopups();
  NewGame(Level);
  PlayMode = pmGame;
  InputEnabled = true;
  SetMenuFlags(true, false, false, false, true, false);
  LayoutMenu(MenuMode);
}

void RestartCommand() {
  HidePopups();
  if (PlayMode == pmGame) RestartGame();
}

void NewEmptyBoard() {
  HidePopups();
  PlayMode = pmEntry;
  StartEmptyBoard();
  SetMenuFlags(false, true, false, false, true, false);
  LayoutMenu(MenuMode);
}

void LockEntered() {
  HidePopups();
  if (FilledCount <= 0) return;
  LockFilledCells();
  LockedBoard = Board;
  PlayMode = pmAssist;
  InputEnabled = true;
  SolveEnabled = true;
  ShowBookmarksEnabled = true;
  if (BookmarkCount < 5) BookmarkEnabled = true;
  LayoutMenu(MenuMode);
}

void SolveStep() {
  HidePopups();
  if (PlayMode != pmAssist) return;
  const auto filled = FillSingles();
  for (TCellPos pos : filled) DrawDigit(pos, dsBronze, Board(pos.X, pos.Y).Value);
  if (!filled.empty()) {
    CompleteWhenFull();
    return;
  }
  FGlowny->PProsba->show();
  ProcessMessages();
  Wait(3000);
  FGlowny->PProsba->hide();
}

void CompleteWhenFull() {
  if (FilledCount == 81) CompleteGame();
}

void CompleteGame() {
  SetMenuFlags(false, false, false, false, true, false);
  LayoutMenu(MenuMode);
  FGlowny->PGratulacje->show();
  ProcessMessages();
  PlayCue(2);
  Wait(4000);
  FGlowny->PGratulacje->hide();
  PlayMode = pmNone;
  InputEnabled = false;
}

void SelectGameMenu() {
  HidePopups();
  if (MenuMode == mmAssist)
    MenuMode = mmGame;
  else if (MenuMode == mmAssistFile)
    MenuMode = mmGameFile;
  DrawMenu(MenuMode);
}

void SelectAssistMenu() {
  HidePopups();
  MenuMode = MenuMode == mmGameFile ? mmAssistFile : mmAssist;
  DrawMenu(MenuMode);
}

void ToggleFileMenu() {
  HidePopups();
  switch (MenuMode) {
    case mmGame: MenuMode = mmGameFile; break;
    case mmAssist: MenuMode = mmAssistFile; break;
    case mmGameFile: MenuMode = mmGame; break;
    case mmAssistFile: MenuMode = mmAssist; break;
    default: break;
  }
  DrawMenu(MenuMode);
}
