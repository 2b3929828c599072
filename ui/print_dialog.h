// The window's side of "Drukuj": the game's own small dialog of what to print,
// then Qt's print dialog, then the pages drawn on a thread of their own while
// the window keeps painting and the player's input waits its turn.
#pragma once

#include "play/view.h"

// The game's dialog, opened on choice and in Polish; true when the player
// pressed "Drukuj" (choice then holds what was chosen).
bool AskPrintChoiceWithDialog(TPrintChoice& choice);
// Qt's print dialog for the booklet, then the booklet on the printer or file
// chosen there.
TPrintResult PrintWithDialog(const TBooklet& booklet);
