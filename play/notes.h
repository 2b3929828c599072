// The player's own notes: small digits kept in open cells, beside the board
// (a board file has no room for them). Bit d (1..9) of a cell's entry: the
// player noted d there. A cell with a digit holds no notes.
#pragma once

#include <cstdint>

#include "board.h"
#include "kept_game.h"  // TNotes

extern TNotes Notes;
// N and Insert toggle it: digits, Delete and palette picks then work on notes.
extern bool NoteMode;

uint16_t& NotesAt(TCellPos pos);
// True when the cell's notes hold digit.
bool Noted(TCellPos pos, int digit);

// The digit's note in the cell on or off; refused (false) on a cell with a
// digit or while input is off. One step of the history.
bool ToggleNote(TCellPos pos, int digit);
// Every note of the cell gone; false when there were none. One step.
bool ClearNotes(TCellPos pos);
// W, or "Wypełnij notatki": every open cell's notes become the digits its
// column, row and box leave open. One step of the history, and the status
// line says how many notes went in; false when no cell's notes changed or
// while input is off.
bool FillNotes();
// A digit put into pos takes that cell's notes and the digit's note in its
// row, column and box; each cell that changed is shown.
void NotesMadeWayFor(TCellPos pos, int digit);
// Shows every cell's notes, after a pass that drew the cells anew.
void ShowAllNotes();
// No notes anywhere (a new board); shows nothing, as the board is drawn anew.
void DropNotes();

void ToggleNoteMode();
