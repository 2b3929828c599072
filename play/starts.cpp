// Board starts. The ones with pictures show the start picture, play a sweep
// and draw the empty board before their cell pass; the cursor comes last, and
// the view then learns what kind of board stands. Each runs inside the
// command that asked for it: input that arrives during the sweep waits its
// turn.
#include "play/starts.h"

#include <utility>

#include "board.h"
#include "deal.h"
#include "play/bookmarks.h"
#include "play/clock.h"
#include "play/hint.h"
#include "play/history.h"
#include "play/notes.h"
#include "play/placement.h"
#include "play/status.h"
#include "play/view.h"
#include "random.h"

namespace {

void IntroducePictures() {
  View->StartPicture();
  // The sweep's draw reseeds the random source: the cursor that follows
  // depends on it.
  Randomize();
  View->Sweep(Random(6) + 1);
  View->BoardPicture();
  BoardShown = true;
}

// The steps every start shares, around the pass that puts its cells on.
void StartWith(TBoardStart kind, void (*pass)()) {
  // A new board ends the offer of an interrupted one (the new one is kept
  // now) and the words of the one solved before it.
  const bool offered = std::exchange(ResumeOffered, false);
  if (offered || !std::exchange(SolvedWords, QString()).isEmpty()) ShowStandingStatus();
  // The cells are drawn anew: a hint standing on them, or its offer, goes.
  HintOffered = false;
  DropHint();
  IntroducePictures();
  if (pass) pass();
  RecountFilled();
  DropNotes();
  PlaceCursorRandomly();
  SolutionShown = false;
  StartHistory();
  // The board is the player's once the sweep has run.
  StartPlayClock();
  // A board that starts under the pause's picture shows, and the menu with it.
  if (std::exchange(Paused, false)) View->Menu(MenuMode, false);
  View->BoardStarted(kind);
}

void KeepDigit(int x, int y, TDigitStyle style) {
  TCell& c = Board(x, y);
  View->Digit({x, y}, style, c.Value);
  c.Filled = 1;
}

void EmptyCell(int x, int y) {
  TCell& c = Board(x, y);
  c.Value = 0;
  c.Filled = 0;
  View->Empty({x, y});
}

}  // namespace

void NewGame(TLevel level) {
  DealPuzzle(level);
  StartBoard = Board;
  StartWith(bsDeal, RedrawKeepGivens);
}

void RestartGame() {
  Board = StartBoard;
  StartWith(bsRestart, RedrawKeepGivens);
}

void StartEmptyBoard() {
  ClearBoard();
  StartWith(bsEmpty, nullptr);
  ClearBookmarks();
  BookmarkNotes.clear();
}

void StartLoadedBoard() {
  StartBoard = Board;
  StartWith(bsLoaded, RedrawKeepEntries);
}

void AdoptBoard() {
  StartBoard = Board;
  RedrawKeepEntries();
  RecountFilled();
  SolutionShown = false;
}

void RedrawKeepGivens() {
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y)
      if (Board(x, y).Given)
        KeepDigit(x, y, dsRed);
      else
        EmptyCell(x, y);
}

void RedrawKeepEntries() {
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      const TCell& c = Board(x, y);
      if (c.Given)
        KeepDigit(x, y, dsRed);
      else if (c.Filled)
        KeepDigit(x, y, dsBronze);
      else
        EmptyCell(x, y);
    }
}

void LockFilledCells() {
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      TCell& c = Board(x, y);
      if (!c.Filled) continue;
      View->Digit({x, y}, dsRed, c.Value);
      c.Given = 1;
    }
  SolutionShown = false;
}

void PlaceCursorRandomly() {
  bool open = false;
  for (int x = 1; x <= 9 && !open; ++x)
    for (int y = 1; y <= 9 && !open; ++y) open = !Board(x, y).Given;
  if (!open) return;
  for (;;) {
    const int x = Random(9) + 1;
    const int y = Random(9) + 1;
    if (Board(x, y).Given) continue;
    Cursor = {x, y};
    View->Frame(Cursor, fkCursor);
    return;
  }
}

void FrameCursorOnOpenCell() {
  TCellPos best{0, 0};
  int bestDistance = 0;
  // Rows outer, against the board's rule: a tie goes to the cell a reader
  // meets first.
  for (int y = 1; y <= 9; ++y)
    for (int x = 1; x <= 9; ++x) {
      if (Board(x, y).Given) continue;
      const int dx = x - Cursor.X, dy = y - Cursor.Y;
      const int distance = dx * dx + dy * dy;
      if (best == TCellPos{0, 0} || distance < bestDistance) {
        best = {x, y};
        bestDistance = distance;
      }
    }
  if (best == TCellPos{0, 0}) return;
  Cursor = best;
  View->Frame(Cursor, fkCursor);
}
