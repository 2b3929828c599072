// The board painter: the two board pictures, digit and empty-cell sprites at a
// cell, and the 1-pixel cell frames, all drawn into the board surface
// ImPlansza (352x387). It never reads the board model; callers decide what
// to draw and in which order.
#pragma once

#include <QColor>
#include <QPoint>
#include <cstdint>

#include "board.h"

using TDigitStyle = int32_t;
enum : TDigitStyle { dsBronze = 0, dsRed = 1, dsGrey = 2 };  // any other value draws grey

// Set once at start-up; cell squares are CellPitch apart plus the box gaps.
extern int32_t CellPitch;  // 33
extern int32_t BoardLeft;  // 27
extern int32_t BoardTop;   // 45

// Frame colours.
inline const QColor FrameCursor{0, 0, 255};
inline const QColor FrameConflict{255, 0, 0};
// Lighter than the cell interior on purpose: an erased frame stays a faint ring.
inline const QColor FrameErase{224, 220, 224};

// Top-left pixel of cell (X, Y)'s 30x30 square: x 27, 60, 93, 129, ... 297.
QPoint CellOrigin(TCellPos pos);

void DrawStartPicture();
void DrawBoardPicture();
void DrawDigit(TCellPos pos, TDigitStyle style, int32_t digit);
// Copies digit's 30x30 square of the style's strip to (x, y) of the board;
// a digit outside 1..9 has no glyph and draws nothing.
void DrawDigitAt(TDigitStyle style, int32_t digit, int32_t x, int32_t y);
void DrawEmptyCell(TCellPos pos);
// The outline of the 28x28 square one pixel inside the cell's square.
void FrameCell(TCellPos pos, const QColor& colour);

// The strip of a style (nullptr once the sprites are freed).
const class QImage* StripOf(TDigitStyle style);
