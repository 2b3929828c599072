// Puzzles in and out as text: Ctrl+V takes a puzzle from the clipboard, and
// text dropped on the window is taken the same way; Ctrl+C and Ctrl+Shift+C
// put the board on the clipboard as one line of 81 cells (core/puzzle_text.h
// gives the forms).
#pragma once

#include "puzzle_text.h"

class QString;

// A taken puzzle becomes a new board in the assistant, as if typed on
// "Nowa plansza" and locked with "Blokuj wstawione": the sweep, the digits as
// red givens, the cursor on an open cell, the assistant's menu (a game menu
// turns to the assistant's, with EDYCJA still open if it was). Refused text
// changes nothing and says why in the status line. True when taken.
bool TakePuzzleText(const QString& text);

void PasteCommand();  // Ctrl+V: the clipboard's text, as TakePuzzleText

// Ctrl+C (lcGivens) and Ctrl+Shift+C (lcAsItStands): the board's line on the
// clipboard, while a board is shown; otherwise nothing.
void CopyCommand(TLineCells cells);

// The status line's words for a refused text.
QString RefusalText(const TPuzzleText& read);
