// What a screen reader gets through Qt's accessibility (AT-SPI on Linux): the
// menu's labels as push buttons or text, the status line, the two pictures,
// and the board as a 9x9 table whose cursor cell holds focus. The screen
// reader hears the game's meanings through its own view; names and focus are
// sent from the event loop once the command that showed them has updated the
// board, and nothing is built or sent unless an assistive client has turned
// accessibility on.
#pragma once

#include <QString>

#include "board.h"

// Puts the game's interfaces in front of Qt's own. Needs the QApplication:
// a factory installed before it answers after Qt's stock ones.
void InstallAccessibility();
// The board surface's interface: the table; the factory's to make.
class QAccessibleInterface* NewBoardAccess(class QWidget* surface);

// The screen reader's view of the game: the window hands it every meaning it
// has shown (see TWindowView).
class TView& AccessView();
// Keyboard focus moved to another command or to the board.
void NoteFocusMoved();

// What holds focus for a screen reader now: the cursor's cell, the board, a
// command or the window; null before the board has an interface.
class QAccessibleInterface* FocusHolder();
// Watches the window for its activation, after which focus is told again.
void WatchWindow();

// The spoken text of a cell, e.g. "Wiersz 3, kolumna 5: 7, podana".
QString CellName(TCellPos pos);
// While a clash's red frame shows: what the cursor cell says about it; empty
// otherwise.
QString ClashDescription();
// The cell whose frame shows the cursor; (0, 0) while none does.
TCellPos FramedCursor();
