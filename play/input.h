// Keys and mouse on the board: the cursor and its moves, typing and erasing
// with the immediate rule check and the clash feedback, selecting a cell,
// opening the palette, and the solution overlay behind the hidden corner.
#pragma once

#include <cstdint>

#include "board.h"

// Key codes as the handlers compare them.
enum : int { VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_DELETE = 46 };

void FormKeyDown(uint16_t& key, int shift);
void FormKeyPress(char& key);
void ImPlanszaMouseDown(int shift, int x, int y);
void LPodpowiedzMouseDown(int shift);

void MoveCursor(int key);
void StepCursor(int key);
void PlaceDigit(int digit);
void EraseDigit();
TCellPos CellAtPoint(int x, int y);
void SelectCell(int column, int row);
void ShowSolution();
void HideSolution();
