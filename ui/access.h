// What a screen reader gets through Qt's accessibility (AT-SPI on Linux): the
// menu's labels as push buttons or text, the status line, the two pictures,
// and the board as a 9x9 table whose cursor cell holds focus. The painter
// reports what it draws on the board; names and focus are sent from the
// event loop once the command that drew has updated the board, and nothing
// is built or sent unless an assistive client has turned accessibility on.
#pragma once

#include <QColor>
#include <QString>

#include "board.h"

// Puts the game's interfaces in front of Qt's own. Needs the QApplication:
// a factory installed before it answers after Qt's stock ones.
void InstallAccessibility();
// The board surface's interface: the table; the factory's to make.
class QAccessibleInterface* NewBoardAccess(class QWidget* surface);

// The painter's reports: a cell's square drawn, a frame ring drawn, a whole
// board picture shown.
void NoteCellDrawn(TCellPos pos);
void NoteCellFramed(TCellPos pos, const QColor& colour);
void NoteBoardPicture();
// Keyboard focus moved to another command or to the board.
void NoteFocusMoved();

// What holds focus for a screen reader now: the cursor's cell, the board, a
// command or the window; null before the board has an interface.
class QAccessibleInterface* FocusHolder();
// Watches the window for what is said as it shows (the palette's offered
// digits, the pictures' words) and for its activation, after which focus is
// told again. Needs the window's panels.
void WatchWindow();

// The spoken text of a cell, e.g. "Wiersz 3, kolumna 5: 7, podana".
QString CellName(TCellPos pos);
// While a clash's red frame shows: what the cursor cell says about it; empty
// otherwise.
QString ClashDescription();
// The cell whose frame shows the cursor; (0, 0) while none does.
TCellPos FramedCursor();
