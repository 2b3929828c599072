// Cells written and counted in one place.
#include "play/placement.h"

#include "play/state.h"

// FilledCount changes just when a cell's Filled flips, so the count keeps in step with the cells
// and BoardCompletes can compare one number instead of scanning the board.
void PutDigit(TCellPos pos, int digit, TDigitStyle style) {
  TCell& cell = Board(pos.X, pos.Y);
  View->Digit(pos, style, digit);
  // Tested before Filled is set: a 5 put over a 3 adds nothing.
  if (!cell.Filled) ++FilledCount;
  cell.Filled = 1;
  cell.Value = digit;
}

void TakeDigit(TCellPos pos) {
  TCell& cell = Board(pos.X, pos.Y);
  View->Empty(pos);
  if (cell.Filled) --FilledCount;
  cell.Filled = 0;
  cell.Value = 0;
}

void RecountFilled() {
  FilledCount = 0;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) FilledCount += Board(x, y).Filled != 0;
}

bool BoardCompletes() {
  const bool inPlay = PlayMode == pmGame || PlayMode == pmEntry || PlayMode == pmAssist;
  return inPlay && FilledCount == 81;
}
