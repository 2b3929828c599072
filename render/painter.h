// The board painter: the two board pictures, digit and empty-cell sprites at a
// cell, and the 1-pixel cell frames, all drawn into the board surface (352x387)
// the caller hands it. It never reads the board model; the view decides what
// to draw and in which order. Also the board's geometry: where a cell lies,
// and which cell a press names.
#pragma once

#include <QColor>
#include <QPoint>
#include <cstdint>

#include "board.h"
#include "play/view.h"

class QImage;
class TImage;

// Set once at start-up; cell squares are CellPitch apart plus the box gaps.
extern int32_t CellPitch;  // 33
extern int32_t BoardLeft;  // 27
extern int32_t BoardTop;   // 45

// Frame colours.
inline const QColor FrameCursor{0, 0, 255};
inline const QColor FrameConflict{255, 0, 0};
// Lighter than the cell interior on purpose: an erased frame stays a faint ring.
inline const QColor FrameErase{224, 220, 224};
const QColor& FrameColour(TFrameKind kind);

// Top-left pixel of cell (X, Y)'s 30x30 square: x 27, 60, 93, 129, ... 297.
QPoint CellOrigin(TCellPos pos);
// True when a press at (x, y) of the board surface lands on the grid of cells.
bool OnBoardPoint(int x, int y);
// The cell a press on the grid names; a press in a gap goes to the cell
// before it, and the last column and row take the rest.
TCellPos CellAtPoint(int x, int y);

void DrawStartPicture(TImage& board);
void DrawBoardPicture(TImage& board);
void DrawDigit(TImage& board, TCellPos pos, TDigitStyle style, int32_t digit);
// Copies digit's 30x30 square of the style's strip to (x, y) of a surface;
// a digit outside 1..9 has no glyph and draws nothing.
void DrawDigitAt(TImage& surface, TDigitStyle style, int32_t digit, int32_t x, int32_t y);
void DrawEmptyCell(TImage& board, TCellPos pos);
// The outline of the 28x28 square one pixel inside the cell's square.
void FrameCell(TImage& board, TCellPos pos, const QColor& colour);
// The hint's mark: four corner brackets inside the frame ring, in the
// target's green or the reason's amber. Corners, not a ring, so a mark is
// never taken for the cursor, a clash or an erased frame, and the cursor's
// ring still shows round it.
inline const QColor HintTarget{0, 130, 60};
inline const QColor HintReason{215, 120, 0};
void MarkCell(TImage& board, TCellPos pos, const QColor& colour);

// The strip of a style (nullptr once the sprites are freed).
const QImage* StripOf(TDigitStyle style);
