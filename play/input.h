// Keys and mouse on the board: the cursor and its moves, typing and erasing
// with the immediate rule check and the clash feedback, selecting a cell,
// opening the palette, and the solution overlay behind the hidden corner.
#pragma once

#include <cstdint>

#include "board.h"
#include "platform/keys.h"

void FormKeyDown(uint16_t& key, int shift);
void FormKeyPress(char& key);
void ImPlanszaMouseDown(int shift, int x, int y);
void LPodpowiedzMouseDown(int shift);

void MoveCursor(int key);
void StepCursor(int key);
// What became of a digit offered to a cell.
enum TEntry { enPlaced, enRefused, enClash };
// The one way a player's digit goes into a cell, from a key or the palette.
// Refused on a given, or while input is off; a clash when the cell's column,
// row or box holds the digit (ConflictPos names that cell), and the board is
// left as it was. Otherwise the digit is drawn in bronze and counted, and the
// 81st cell completes the game.
TEntry EnterDigit(TCellPos pos, int digit);
// The digit typed at the cursor; a clash sounds and rings the clashing cell in
// red for a second.
void PlaceDigit(int digit);
void EraseDigit();
TCellPos CellAtPoint(int x, int y);
void SelectCell(int column, int row);
void ShowSolution();
void HideSolution();
