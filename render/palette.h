// The candidate palette's picture and geometry: nine digits in a 3x3 grid,
// grey where the digit already stands in the cell's column, row or box,
// bronze where it may go; which digit a press names; where the palette opens
// beside a press on the board.
#pragma once

#include <QPoint>

class TImage;

void DrawPaletteBackground(TImage& palette);  // once, at start-up
void DrawPaletteDigit(TImage& palette, bool excluded, int digit);
// Every digit, grey as Excluded says.
void DrawPalette(TImage& palette);
// Top-left pixel of a digit's 30x30 square on the palette.
QPoint PaletteSquare(int digit);
// The digit under (x, y) of the palette, or 0 in the border band 99..101.
int PaletteDigitAt(int x, int y);
// Where the palette's panel goes for a press at (x, y) of the board surface
// whose panel stands at board: beside the press, kept on the window.
QPoint PalettePlace(int x, int y, QPoint board);
