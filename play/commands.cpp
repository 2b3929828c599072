// Menu commands. The timed pictures stay inside the command that shows them,
// so the window keeps painting while input waits its turn.
#include "play/commands.h"

#include "board.h"
#include "play/bests.h"
#include "play/board_undo.h"
#include "play/clock.h"
#include "play/hint.h"
#include "play/history.h"
#include "play/notes.h"
#include "play/pause.h"
#include "play/placement.h"
#include "play/starts.h"
#include "play/state.h"
#include "play/status.h"
#include "play/view.h"
#include "rules.h"
#include "solver.h"

namespace {

// A picture that stands for ms milliseconds, then goes.
void ShowFor(TPanel picture, int ms, TCue cue = TCue(0)) {
  View->PanelOpened(picture);
  // The default TCue(0) shows the picture without a cue.
  if (cue) View->Cue(cue);
  View->Pause(ms);
  View->PanelClosed(picture);
}

}  // namespace

void StartLevelGame() {
  HidePopups();
  NewGame(Level);
  PlayMode = pmGame;
  InputEnabled = true;
  SetMenuFlags(true, false, false, false, true, false);
  View->Menu(MenuMode, false);
}

void RestartCommand() {
  HidePopups();
  // Outside a game only the popups close.
  if (PlayMode == pmGame) RestartGame();
}

void NewEmptyBoard() {
  HidePopups();
  // A click meant for a command near it must not lose a board: Ctrl+Z brings it back.
  std::optional<TKeptGame> before = BoardBeforeNew();
  PlayMode = pmEntry;
  StartEmptyBoard();
  SetMenuFlags(false, true, false, false, true, false);
  View->Menu(MenuMode, false);
  KeepReplacedBoard(std::move(before));
}

namespace {

// The typed digits become the givens of a new puzzle for the assistant.
void Lock(bool cursorInSight) {
  HidePopups();
  if (FilledCount <= 0) return;
  // The lock draws on the board: a paused one comes back first.
  EndPause();
  LockFilledCells();
  LockedBoard = Board;
  // The red digits cover the cursor's ring, and the cell under it may be a
  // given now, which no arrow lands on.
  if (cursorInSight) FrameCursorOnOpenCell();
  StartHistory();
  // The puzzle starts now: the typing in was no solving.
  StartPlayClock();
  PlayMode = pmAssist;
  InputEnabled = true;
  SolveEnabled = true;
  ShowBookmarksEnabled = true;
  if (BookmarkCount < 5) BookmarkEnabled = true;
  View->Menu(MenuMode, false);
  SayPuzzleCheck();
}

}  // namespace

void LockEntered() {
  Lock(true);
}

void LockPastedDigits() {
  Lock(false);
}

void SolveStep() {
  HidePopups();
  if (PlayMode != pmAssist) return;
  EndPause();
  DropHint();
  // Singles on a board without a solution would fill in digits that cannot
  // all be right; H names the digits in the way instead.
  if (CountSolutions(PuzzleOf(Board), 1) == 0) {
    ShowStatus("Brak rozwiązania: nic nie wstawiono");
    HintOffered = true;
    ShowStandingStatus();
    return;
  }
  const auto filled = FillSingles([](TCellPos pos, int digit) {
    PutDigit(pos, digit, dsBronze);
    NotesMadeWayFor(pos, digit);
  });
  if (!filled.empty()) {
    RecordStep();
    CompleteWhenFull();
    return;
  }
  ShowFor(pnRequest, 3000);
  // The player is stuck: the status line points to the hint.
  HintOffered = true;
  ShowStandingStatus();
}

void CompleteWhenFull() {
  if (BoardCompletes()) CompleteGame();
}

void CompleteGame() {
  // The 81st digit stops the clock; the picture's seconds are not the player's.
  QString solved = SolvedText(PlayedMs(), HintsUsed);
  // The words of the record as far as the status line has room, the first
  // of them always.
  if (PlayMode == pmGame)
    for (const QString& words : RecordWords(Level, PlayedMs(), HintPlaced)) {
      if (words.startsWith(" · rekord") && !View->FitsStatusLine(solved + words)) break;
      solved += words;
    }
  DropHint();  // what a hint or the lock said is past
  SetMenuFlags(false, false, false, false, true, false);
  // Play ends before the picture, so the game as the picture's seconds find
  // it is the ended one, never the board before the last digit; the menu is
  // laid out for the ended game, with no input to take.
  EndPlay();
  View->Menu(MenuMode, false);
  View->GameEnded();
  ShowFor(pnCongratulation, 4000, cuEnd);
  SolvedWords = solved;
  ShowStandingStatus();
}

void EndPlay() {
  PlayMode = pmNone;
  InputEnabled = false;
}

void SelectGameMenu() {
  HidePopups();
  if (MenuMode == mmAssist)
    MenuMode = mmGame;
  else if (MenuMode == mmAssistFile)
    MenuMode = mmGameFile;
  View->Menu(MenuMode, true);
}

void SelectAssistMenu() {
  HidePopups();
  // Only mmGameFile leads to mmAssistFile; any other mode, mmAssistFile included, becomes
  // mmAssist.
  MenuMode = MenuMode == mmGameFile ? mmAssistFile : mmAssist;
  View->Menu(MenuMode, true);
}

// Game or assistant is kept and only the file half flips, so a second call restores the first
// mode.
void ToggleFileMenu() {
  HidePopups();
  switch (MenuMode) {
    case mmGame: MenuMode = mmGameFile; break;
    case mmAssist: MenuMode = mmAssistFile; break;
    case mmGameFile: MenuMode = mmGame; break;
    case mmAssistFile: MenuMode = mmAssist; break;
    default: break;
  }
  View->Menu(MenuMode, true);
}
