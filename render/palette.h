// The candidate palette's picture and geometry: nine digits in a 3x3 grid,
// grey where the digit already stands in the cell's column, row or box,
// bronze where it may go, each with a small count of how many of it are
// still to go on the board; which digit a press names; where the palette
// opens beside a press on the board.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>

class QImage;
class TImage;

// The inks of the counts beside a bronze digit and beside a grey one.
inline const QColor CountInk{120, 84, 40};
inline const QColor CountInkGrey{140, 137, 137};

void DrawPaletteBackground(TImage& palette);  // once, at start-up
void DrawPaletteDigit(TImage& palette, bool excluded, int digit);
// The count beside a digit already drawn: left (1..9) of it still to go on
// the board, in the ink of its kind; 0 or less draws nothing, as nothing of
// that digit is left to place.
void DrawPaletteCount(TImage& palette, bool excluded, int digit, int left);
// Every digit, grey as Excluded says, each with what is left of it.
void DrawPalette(TImage& palette);
// Top-left pixel of a digit's 30x30 square on the palette.
QPoint PaletteSquare(int digit);
// Where the count stands inside a digit's 30x30 square: the top left
// corner, which no digit's glyph or shadow reaches at any factor.
QRect CountSquare();
// The strip of the nine counts in one ink at a factor, made once for the
// run: the n-th cell is the empty cell with the small n in its count square.
const QImage& CountStrip(bool excluded, double factor);
// The digit under (x, y) of the palette, or 0 in the border band 99..101.
int PaletteDigitAt(int x, int y);
// Where the palette's panel goes for a press at (x, y) of the board surface
// whose panel stands at board: beside the press, kept on the window.
QPoint PalettePlace(int x, int y, QPoint board);
