// The five board starts, the three cell passes and the random cursor. Each
// start puts a new board on the screen and counts its filled cells; none
// touches the play mode, the menu or its flags, which are the callers'
// business.
#pragma once

#include "play/state.h"

void NewGame(TLevel level);  // a generated puzzle
void RestartGame();          // StartBoard again, givens only
void StartEmptyBoard();      // an empty board for typing in a puzzle
void StartLoadedBoard();     // Board as read from a file
void AdoptBoard();           // Board as taken from a bookmark: no pictures, no cursor

// Cell passes, X outer; the starts count the cells they leave filled.
void RedrawKeepGivens();   // givens red, the rest emptied
void RedrawKeepEntries();  // givens red, other Filled cells bronze, the rest emptied
void LockFilledCells();    // every Filled cell becomes a red Given

// A random cell that is not Given gets the cursor and its blue frame. On a
// board of 81 givens there is none: the cursor stays where it was, unframed.
void PlaceCursorRandomly();
// The cursor's cell gets its frame anew if it is not Given; otherwise the
// cursor moves to the open cell nearest to it (ties to the first in reading
// order, row by row) and is framed there. On a board of 81 givens it stays,
// unframed.
void FrameCursorOnOpenCell();
