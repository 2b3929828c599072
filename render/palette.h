// The candidate palette: nine digits beside a right-pressed cell, grey where
// the digit already stands in the cell's column, row or box, bronze where it
// may go. A press on a bronze digit puts it into that cell.
#pragma once

#include "board.h"

void DrawPaletteBackground();  // once, at start-up
void DrawPaletteDigit(bool excluded, int digit);
void DrawPalette();
// pos is the cell; (x, y) the press point in pixels of the board surface.
void ShowPalette(TCellPos pos, int x, int y);
void ImHelpMouseDown(int x, int y);
// The digit under (x, y) of the palette, or 0 in the border band 99..101.
int PaletteDigitAt(int x, int y);
// Puts the digit under (x, y) into the palette's cell: true when it went in.
bool PickPaletteDigit(int x, int y);
