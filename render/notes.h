// The player's notes in a cell: up to nine small digits in a 3x3 layout, each
// in the place its digit always has (1 top left, 9 bottom right), inside the
// frame ring, in a slate blue that no given, typed or solution digit wears.
#pragma once

#include <QColor>
#include <QPoint>
#include <cstdint>
#include <functional>

#include "board.h"

class QFont;
class QImage;
class QRect;
class TImage;

inline const QColor NoteInk{24, 72, 128};

// Nine small digits over the empty cell's pixels, the n-th cell of the strip
// holding n in the device box given for it: the notes' strip and the
// palette's counts are both made so.
QImage SmallDigitStrip(double factor, const QFont& font, const QColor& ink,
                       const std::function<QRect(int digit)>& deviceBox);
// Top-left pixel of digit's 8x8 square inside its cell's 30x30 square.
QPoint NoteSquare(int digit);
// The strip of the nine note squares at a factor, made once for the run: the
// n-th cell is the empty cell with the small n at its place.
const QImage& NoteStrip(double factor);
// The empty cell, then the small digits whose bits are set in notes.
void DrawNotes(TImage& board, TCellPos pos, uint16_t notes);
