// Board starts. The ones with pictures show the start picture, play a sweep
// and draw the empty board before their cell pass; the cursor comes last.
// Each runs inside the command that asked for it: input that arrives during
// the sweep waits its turn.
#include "play/starts.h"

#include "board.h"
#include "generator.h"
#include "masks.h"
#include "random.h"
#include "render/painter.h"
#include "render/sweeps.h"

namespace {

void IntroducePictures() {
  DrawStartPicture();
  PlayClearAnimation();
  DrawBoardPicture();
  BoardShown = true;
}

// The cell of a counting pass that keeps a digit: drawn, Filled, counted.
void KeepDigit(int x, int y, TDigitStyle style) {
  TCell& c = Board(x, y);
  DrawDigit({x, y}, style, c.Value);
  c.Filled = 1;
  ++FilledCount;
}

void EmptyCell(int x, int y) {
  TCell& c = Board(x, y);
  c.Value = 0;
  c.Filled = 0;
  DrawEmptyCell({x, y});
}

}  // namespace

void NewGame(TLevel level) {
  GenerateSolution();
  ChooseMask(level);
  MarkGivens();
  StartBoard = Board;
  FilledCount = 0;
  IntroducePictures();
  RedrawKeepGivens();
  PlaceCursorRandomly();
  SolutionShown = false;
}

void RestartGame() {
  Board = StartBoard;
  FilledCount = 0;
  IntroducePictures();
  RedrawKeepGivens();
  PlaceCursorRandomly();
  SolutionShown = false;
}

void StartEmptyBoard() {
  ClearBoard();
  FilledCount = 0;
  IntroducePictures();
  PlaceCursorRandomly();
  ClearBookmarks();
  SolutionShown = false;
}

void StartLoadedBoard() {
  StartBoard = Board;
  FilledCount = 0;
  IntroducePictures();
  RedrawKeepEntries();
  PlaceCursorRandomly();
  SolutionShown = false;
}

void AdoptBoard() {
  StartBoard = Board;
  FilledCount = 0;
  RedrawKeepEntries();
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
      DrawDigit({x, y}, dsRed, c.Value);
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
    FrameCell(Cursor, FrameCursor);
    return;
  }
}
