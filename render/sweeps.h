// The clearing sweeps that introduce every new board: the start picture is
// blanked one or two cells a step, 30 ms a step, in one of six orders.
//
// Each sweep is written as the list of its steps, so its order reads top to
// bottom and can be checked without a screen; PlaySweep plays it.
#pragma once

#include <vector>

#include "board.h"

using TClearStep = std::vector<TCellPos>;  // one or two cells, in drawing order
using TSweep = std::vector<TClearStep>;

class TImage;

// Plays sweep kind (1..6) over the board surface, step by step.
void PlaySweep(TImage& board, int kind);

// Blanks the cells of one step, lets the window repaint, waits 30 ms.
void ClearStep(TImage& board, const TClearStep& cells);

// Sweep k (1..6) as its steps: by columns, by rows, spiral inward, spiral
// outward, from the top-left, from the bottom-right.
TSweep SweepSteps(int k);
TSweep SweepByColumns();
TSweep SweepByRows();
TSweep SpiralInward();
TSweep SpiralOutward();
TSweep SweepFromTopLeft();
TSweep SweepFromBottomRight();

// The runs of the two spirals; an empty range adds nothing.
void BlankRowRightward(TSweep& sweep, int a, int b, int row);
void BlankRowLeftward(TSweep& sweep, int a, int b, int row);
void BlankColumnDownward(TSweep& sweep, int a, int b, int column);
void BlankColumnUpward(TSweep& sweep, int a, int b, int column);
