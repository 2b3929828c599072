// A hint's chain over the board: each node a small ring round its candidate,
// at the place its digit has among the notes, with the digit in it, green
// where the chain says the digit stands and amber where it says it does not;
// a group of a box's cells in one line inside one outline; each link a thin
// line from node to node in the chain's order with a small arrow at its end,
// solid for a strong link and dashed for a weak one. Vector strokes at the
// board's own device pixels, so every factor draws them sharp; drawn on a
// layer above the board's surface, whose pixels it never touches.
#pragma once

#include <QColor>
#include <vector>

#include "techniques.h"

class QPainter;
class TImage;

// The links' ink: a violet no digit, note, frame or mark of the board wears.
inline const QColor ChainInk{128, 32, 136};

// Paints the chain (or, when it is empty, each branch) with the painter set
// on board's logical pixels.
void PaintChain(QPainter& painter, TImage& board, const TChain& chain,
                const std::vector<TChain>& branches);
