// A pause draws the start picture over the board and brings the board back
// by drawing every cell anew, as a resumed game is drawn: the cells keep no
// pixels of their own while hidden.
#include "play/pause.h"

#include "play/clock.h"
#include "play/hint.h"
#include "play/input.h"
#include "play/notes.h"
#include "play/state.h"
#include "play/status.h"
#include "play/view.h"

namespace {

void ShowBoardAsItStands() {
  View->BoardPicture();
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      const TCell& c = Board(x, y);
      if (c.Filled) View->Digit({x, y}, c.Given ? dsRed : dsBronze, c.Value);
    }
  ShowAllNotes();
  if (SolutionShown) ShowSolution();
  if (IsDigit(Cursor.X) && IsDigit(Cursor.Y)) View->Frame(Cursor, fkCursor);
}

}  // namespace

bool PauseGame() {
  if (!InputAllowed() || !BoardShown) return false;
  HidePopups();
  // The hint's marks and words stand on cells that are about to be hidden.
  DropHint();
  Paused = true;
  HoldPlayClock(true);
  // Said while the cursor's cell still holds focus, where the screen reader
  // listens; the picture then takes the cells away.
  ShowStandingStatus();
  View->StartPicture();
  // The commands that want input grey while the board is hidden.
  View->Menu(MenuMode, false);
  return true;
}

bool EndPause() {
  if (!Paused) return false;
  Paused = false;
  HoldPlayClock(false);
  ShowBoardAsItStands();
  ShowStandingStatus();
  View->Menu(MenuMode, false);
  return true;
}

void TogglePause() {
  if (!EndPause()) PauseGame();
}
