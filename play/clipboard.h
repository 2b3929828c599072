// Puzzles in and out through the clipboard and drops: Ctrl+V takes a puzzle
// from the clipboard's text, and text dropped on the window is taken the same
// way; a file dropped on it loads as a board file; Ctrl+C and Ctrl+Shift+C
// put the board on the clipboard as one line of 81 cells (core/puzzle_text.h
// gives the forms).
#pragma once

#include <functional>

#include "puzzle_text.h"

class QMimeData;
class QString;

// A taken puzzle becomes a new board in the assistant, as if typed on
// "Nowa plansza" and locked with "Blokuj wstawione": the sweep, the digits as
// red givens, the cursor on an open cell, the assistant's menu (a game menu
// turns to the assistant's, with EDYCJA still open if it was). A whole grid
// stands finished and out of play, with no congratulation, as the status
// line says. Refused text changes nothing and says why in the status line.
// True when taken. Ctrl+V hands it the clipboard's text.
bool TakePuzzleText(const QString& text);

// What Ctrl+C (lcGivens) and Ctrl+Shift+C (lcAsItStands) put on the
// clipboard: the board's line while a board is shown; otherwise nothing.
QString CopyText(TLineCells cells);

// What a drop of data on the window runs, in its turn: a local file loads as a
// board file (OpenBoardFile, whatever its name, as the open dialog takes any),
// else text is taken as a puzzle. Empty when the data holds neither. The
// command keeps its own copy of what it needs.
std::function<void()> DropCommand(const QMimeData& data);

// The status line's words for a refused text.
QString RefusalText(const TPuzzleText& read);
