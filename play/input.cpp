// Play input. Digits and Delete refuse a Given cell: right after a lock the
// cursor may stand on one, and emptying it would leave a Given hole that the
// cursor can never reach again.
#include "play/input.h"

#include "play/commands.h"
#include "play/history.h"
#include "play/lit.h"
#include "play/notes.h"
#include "play/pause.h"
#include "play/placement.h"
#include "play/state.h"
#include "play/status.h"
#include "play/view.h"
#include "rules.h"

namespace {
// Only a board of 81 givens leaves the cursor unplaced, and it takes no input.
bool CursorOnBoard() {
  return IsDigit(Cursor.X) && IsDigit(Cursor.Y);
}
}  // namespace

void FormKeyDown(uint16_t& key, int /*shift: arrows move alike with any modifier*/) {
  if (!InputAllowed() || !CursorOnBoard()) return;
  if (key >= VK_LEFT && key <= VK_DOWN) {
    MoveCursor(key);
    key = 0;
  } else if (key == VK_DELETE) {
    if (NoteMode)
      ClearNotes(Cursor);
    else
      EraseDigit();
    key = 0;
  }
}

void FormKeyPress(char& key) {
  if (!InputAllowed() || !CursorOnBoard()) return;
  if (key >= '1' && key <= '9') {
    if (NoteMode)
      ToggleNote(Cursor, key - '0');
    else
      PlaceDigit(key - '0');
    key = 0;
  }
}

void MoveCursor(int key) {
  // A line of nine givens has no cell to stop on: one lap and the cursor rests.
  for (int step = 0; step < 9; ++step) {
    StepCursor(key);
    if (!Board(Cursor.X, Cursor.Y).Given) return;
  }
}

void StepCursor(int key) {
  const TCellPos old = Cursor;
  auto wrap = [](int v) { return v < 1 ? 9 : v > 9 ? 1 : v; };
  switch (key) {
    case VK_LEFT: Cursor.X = wrap(Cursor.X - 1); break;
    case VK_UP: Cursor.Y = wrap(Cursor.Y - 1); break;
    case VK_RIGHT: Cursor.X = wrap(Cursor.X + 1); break;
    case VK_DOWN: Cursor.Y = wrap(Cursor.Y + 1); break;
    default: return;
  }
  View->Frame(old, fkErase);
  View->Frame(Cursor, fkCursor);
}

TEntry EnterDigit(TCellPos pos, int digit) {
  if (Board(pos.X, pos.Y).Given || !InputAllowed()) return enRefused;
  if (!CanPlace(pos, digit)) return enClash;
  PutDigit(pos, digit, dsBronze);
  NotesMadeWayFor(pos, digit);
  // The digit covered the cursor frame; a cell the cursor has left keeps none.
  if (pos == Cursor) View->Frame(Cursor, fkCursor);
  RecordStep();
  CompleteWhenFull();
  return enPlaced;
}

void PlaceDigit(int digit) {
  if (EnterDigit(Cursor, digit) != enClash) return;
  View->Cue(cuClash);
  View->Frame(ConflictPos, fkClash);
  ClashWords = QString("%1 stoi już w wierszu %2, kolumnie %3")
                   .arg(digit)
                   .arg(ConflictPos.Y)
                   .arg(ConflictPos.X);
  ShowStandingStatus();
  View->Pause(1000);
  View->Frame(ConflictPos, fkErase);
  ClashWords.clear();
  ShowStandingStatus();
}

void EraseDigit() {
  const TCell& cell = Board(Cursor.X, Cursor.Y);
  if (cell.Given) return;
  // An empty cell has only its notes to lose.
  if (!cell.Filled) {
    ClearNotes(Cursor);
    return;
  }
  TakeDigit(Cursor);
  View->Frame(Cursor, fkCursor);
  RecordStep();
}

void BoardPress(int shift, TCellPos cell) {
  HidePopups();
  if (EndPause() || !InputAllowed()) return;
  const bool paletteAllowed =
      (PlayMode == pmGame && (Level == 1 || Level == 2)) || PlayMode == pmAssist;
  if (shift != ssLeft && !(shift == ssRight && paletteAllowed)) return;
  // A given takes no cursor; a left press on one lights its digit, or puts
  // the light out when that digit is lit.
  if (const TCell& given = Board(cell.X, cell.Y); given.Given) {
    if (shift == ssLeft && IsDigit(given.Value))
      LightDigit(given.Value == LitDigit ? 0 : given.Value);
    return;
  }
  SelectCell(cell.X, cell.Y);
  if (shift == ssRight) ShowPalette(Cursor);
}

void SelectCell(int column, int row) {
  const TCellPos old = Cursor;
  Cursor = {column, row};
  View->Frame(old, fkErase);
  View->Frame(Cursor, fkCursor);
}

void LPodpowiedzMouseDown(int shift) {
  HidePopups();
  // The overlay's grey digits belong on the board, not on the start picture.
  EndPause();
  if (SolutionShown && PlayMode == pmGame && shift == (ssShift | ssAlt | ssLeft))
    HideSolution();
  else
    ShowSolution();
}

void ShowSolution() {
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y)
      // A StartBoard cell without a digit has no grey glyph: the cell stays as it is.
      if (!Board(x, y).Filled && IsDigit(StartBoard(x, y).Value))
        View->Digit({x, y}, dsGrey, StartBoard(x, y).Value);
  SolutionShown = true;
}

void HideSolution() {
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y)
      if (!Board(x, y).Filled) View->Empty({x, y});
  SolutionShown = false;
}

void ShowPalette(TCellPos pos) {
  PaletteCell = pos;
  ComputeExcluded(pos);
  PaletteOpen = true;
  View->PanelOpened(pnPalette);
}

bool PickPaletteDigit(int digit) {
  HidePopups();
  if (!IsDigit(digit)) return false;
  // A grey digit already stands in the cell's column, row or box: lit, the
  // player sees where, and so why it cannot go here.
  if (Excluded[digit]) {
    LightDigit(digit);
    return false;
  }
  // Keys do not close the palette: the board may have changed since it opened,
  // and a game the keys finished meanwhile takes no more digits. The
  // placement refuses both, silently: a pick is no typed clash.
  const bool picked =
      NoteMode ? ToggleNote(PaletteCell, digit) : EnterDigit(PaletteCell, digit) == enPlaced;
  // A player following a lit digit goes on with the one just picked.
  if (picked && LitDigit) LightDigit(digit);
  return picked;
}
