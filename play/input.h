// Keys and presses on the board: the cursor and its moves, typing and erasing
// with the immediate rule check and the clash feedback, selecting a cell,
// the candidate palette, and the solution overlay behind the hidden corner.
// Presses come by cell: where a press lands is the view's to know.
#pragma once

#include <cstdint>

#include "board.h"
#include "input_codes.h"

void FormKeyDown(uint16_t& key, int shift);
void FormKeyPress(char& key);
// A press with a shift state on a cell of the board (a press beside the
// board only closes the popups: HidePopups).
void BoardPress(int shift, TCellPos cell);
void LPodpowiedzMouseDown(int shift);

void MoveCursor(int key);
void StepCursor(int key);
// What became of a digit offered to a cell.
enum TEntry { enPlaced, enRefused, enClash };
// The one way a player's digit goes into a cell, from a key or the palette.
// Refused on a given, or while input is off; a clash when the cell's column,
// row or box holds the digit (ConflictPos names that cell), and the board is
// left as it was. Otherwise the digit shows in bronze and is counted, and the
// 81st cell completes the game.
TEntry EnterDigit(TCellPos pos, int digit);
// The digit typed at the cursor; a clash sounds and rings the clashing cell in
// red for a second.
void PlaceDigit(int digit);
void EraseDigit();
void SelectCell(int column, int row);
void ShowSolution();
void HideSolution();

// The candidate palette for a cell: its digits are Excluded as computed now.
void ShowPalette(TCellPos pos);
// Puts an open digit of the palette into the palette's cell (a note of it in
// note mode): true when it went in; a digit lit then moves to it. A grey
// digit lights instead, showing where it stands. Mouse and keys pick through
// here alike, with the popups closed.
bool PickPaletteDigit(int digit);
