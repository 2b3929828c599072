// The lit digit's look: the cell's own sprite, or the note's own square,
// washed in a highlighter's yellow. A wash, not a ring or a corner, so it is
// never taken for the cursor, a clash or the hint's marks, and whatever ring
// or mark is drawn after it shows on top, at every factor.
#pragma once

#include <QColor>
#include <cstdint>

#include "board.h"
#include "play/view.h"

class QImage;
class TImage;

// What the wash multiplies each pixel by.
inline const QColor LitWash{255, 228, 110};

// The washed strip of a style at a factor, nullptr for grey or once the
// sprites are freed.
const QImage* LitStripOf(TDigitStyle style, double factor);
// The digit's sprite in the style's strip, washed; a grey digit or one
// outside 1..9 draws nothing.
void DrawLitDigit(TImage& board, TCellPos pos, TDigitStyle style, int32_t digit);
// The digit's note square of an empty cell that shows its notes, washed.
void DrawLitNote(TImage& board, TCellPos pos, int32_t digit);
